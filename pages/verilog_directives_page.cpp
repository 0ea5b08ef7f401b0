#include "app/config_frame.h"

#include "app/page_layout.h"
#include "config/named_options.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

wxTextCtrl* NewValueField(wxWindow* parent, int id, int width)
{
    auto* text = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0);
    SetOptionTip(text);
    return text;
}

wxStaticText* NewLabel(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, ID_LABEL, text);
}

// A directive's node tells whether it is defined, and its children show its values.
void RefreshDirective(ConfigFrame& frame, int pageId)
{
    frame.RefreshNodeLabel(pageId);
    frame.RefillChildren(pageId);
}

} // namespace

wxSizer* ConfigFrame::BuildVerilogDirectivesPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxFlexGridSizer(1, 0, 0);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);
    auto* directives = AddOptionBox(top, parent, _("Directives"));

    auto* timescale = new wxFlexGridSizer(3, 0, 0);
    timescale->Add(NewCheckBox(parent, ID_TIMESCALE_DEFINE), 0, wxALIGN_CENTER, 5);
    timescale->Add(20, 20, 0, wxALIGN_CENTER, 5);
    timescale->Add(NewLabel(parent, _("Default")), 0, wxALIGN_CENTER | wxALL, 5);
    // The default shown is what the netlister takes when the file lacks the value.
    for (const int id : {ID_TIMESCALE_UNIT, ID_TIMESCALE_PRECISION})
    {
        timescale->Add(NewOptionLabel(parent, id), 0,
                       wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
        timescale->Add(NewValueField(parent, id, 80), 0, wxALIGN_CENTER | wxALL, 5);
        timescale->Add(NewLabel(parent, MissingValueOf(OptionControlOf(id)->field)), 0,
                       wxALIGN_CENTER | wxALL, 5);
    }
    directives->Add(timescale, 0, wxGROW | wxALL, 5);

    auto* capacitor = new wxBoxSizer(wxVERTICAL);
    AddOptionRow(capacitor, NewCheckBox(parent, ID_CAPACITOR_DEFINE));
    // The spacers of the first column indent each label and field under the check box; the
    // taller one opens a gap before the second label.
    auto* values = new wxFlexGridSizer(2, 0, 0);
    values->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
    values->Add(NewOptionLabel(parent, ID_CAPACITOR_SCALE), 0, wxALIGN_BOTTOM, 5);
    values->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
    values->Add(NewValueField(parent, ID_CAPACITOR_SCALE, 120), 0, wxALIGN_CENTER_VERTICAL, 5);
    values->Add(20, 30, 0, wxALIGN_CENTER, 5);
    values->Add(NewOptionLabel(parent, ID_CAPACITOR_DELAY), 0, wxALIGN_BOTTOM, 5);
    values->Add(20, 20, 0, wxALIGN_CENTER, 5);
    values->Add(NewValueField(parent, ID_CAPACITOR_DELAY, 120), 0, wxALIGN_CENTER_VERTICAL, 5);
    capacitor->Add(values, 0, wxGROW | wxALL, 5);
    directives->Add(capacitor, 0, wxGROW | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

// A directive's values can be edited only while it is defined; they keep their texts meanwhile.
void ConfigFrame::LoadVerilogDirectivesPage()
{
    for (const int id : {ID_TIMESCALE_UNIT, ID_TIMESCALE_PRECISION})
        EnableCtrl(*this, id, m_config->use_define_timescale);
    for (const int id : {ID_CAPACITOR_SCALE, ID_CAPACITOR_DELAY})
        EnableCtrl(*this, id, m_config->use_define_capacitor);
}

void ConfigFrame::OnTimescaleDefine(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshPageKeepingFocus(*this);
    RefreshDirective(*this, NODE_TIMESCALE);
}

void ConfigFrame::OnTimescaleUnit(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshDirective(*this, NODE_TIMESCALE);
}

void ConfigFrame::OnTimescalePrecision(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshDirective(*this, NODE_TIMESCALE);
}

void ConfigFrame::OnCapacitorDefine(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshPageKeepingFocus(*this);
    RefreshDirective(*this, NODE_CAPACITOR);
}

void ConfigFrame::OnCapacitorScale(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshDirective(*this, NODE_CAPACITOR);
}

void ConfigFrame::OnCapacitorDelay(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshDirective(*this, NODE_CAPACITOR);
}
