#include "app/config_frame.h"

#include "app/page_layout.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxSizer* ConfigFrame::BuildVerilogOptionsPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Item 0 is a named port: a flag's radio box lists yes first.
    const wxString ports[] = {_("Use Named Port"), _("Use Ordered Port")};
    top->Add(NewRadioColumn(parent, ID_VERILOG_CONNECTIVITY, WXSIZEOF(ports), ports), 0,
             wxGROW | wxALL, 5);
    // Items in the order of CASE_CODES.
    const wxString cases[] = {_("Upper Case (Mixed)"), _("Lower Case"), _("No change")};
    top->Add(NewRadioColumn(parent, ID_VERILOG_CASE, WXSIZEOF(cases), cases), 0, wxGROW | wxALL, 5);

    auto* globalNet = AddCheckBoxGroup(top, parent, wxTRANSLATE("Global net"));
    // The spacers of the first column indent the names under the check box.
    auto* supplies = new wxFlexGridSizer(2, 0, 0);
    for (const int id : {ID_VERILOG_SUPPLY1, ID_VERILOG_SUPPLY0})
    {
        supplies->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
        supplies->Add(NewOptionLabel(parent, id), 0, wxALIGN_CENTER_VERTICAL, 5);
        supplies->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
        auto* text =
            new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(150, -1), 0);
        SetOptionTip(text);
        supplies->Add(text, 0, wxALIGN_CENTER_VERTICAL, 5);
    }
    globalNet->Add(supplies, 0, wxGROW | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

// Global nets can be declared as supplies only under both supply names.
void ConfigFrame::ShowGlobalNetBox()
{
    if (auto* box = FindCtrl<wxCheckBox>(ID_VERILOG_GLOBAL_NET))
    {
        box->Enable(HasText(m_config->supply1) && HasText(m_config->supply0));
        box->SetValue(m_config->global_net_as_supply);
    }
}

void ConfigFrame::OnVerilogConnectivity(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnVerilogCase(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnVerilogGlobalNet(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshPageKeepingFocus(*this);
}

void ConfigFrame::OnVerilogSupply1(wxCommandEvent& event)
{
    StoreOption(event);
    ApplyRulesAfterEdit();
    ShowGlobalNetBox();
}

void ConfigFrame::OnVerilogSupply0(wxCommandEvent& event)
{
    StoreOption(event);
    ApplyRulesAfterEdit();
    ShowGlobalNetBox();
}
