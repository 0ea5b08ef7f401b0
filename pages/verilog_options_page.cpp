#include "app/config_frame.h"

#include "app/page_layout.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

wxRadioBox* NewRadioColumn(wxWindow* parent, int id, const wxString& title, int count,
                           const wxString choices[], const wxString& tip)
{
    auto* radio = new wxRadioBox(parent, id, title, wxDefaultPosition, wxDefaultSize, count,
                                 choices, 1, wxRA_SPECIFY_COLS);
    radio->SetToolTip(tip);
    return radio;
}

} // namespace

wxSizer* ConfigFrame::BuildVerilogOptionsPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Item 0 is a named port, as LoadVerilogOptionsPage and OnVerilogConnectivity read it.
    const wxString ports[] = {_("Use Named Port"), _("Use Ordered Port")};
    top->Add(NewRadioColumn(parent, ID_VERILOG_CONNECTIVITY, _("Connectivity"), WXSIZEOF(ports),
                            ports, _("Generate model instance with named port/ordered connection")),
             0, wxGROW | wxALL, 5);
    // Items in the order of CASE_CODES.
    const wxString cases[] = {_("Upper Case (Mixed)"), _("Lower Case"), _("No change")};
    top->Add(NewRadioColumn(parent, ID_VERILOG_CASE, _("Lexical"), WXSIZEOF(cases), cases,
                            _("Generate identifier names in upper/lower/without change case "
                              "(mandatory for mixed language interfaces nodes)")),
             0, wxGROW | wxALL, 5);

    auto* globalNet = AddOptionBox(top, parent, _("Global net"));
    AddOptionRow(globalNet,
                 NewCheckBox(parent, ID_VERILOG_GLOBAL_NET, _("Generate global nets as supply"),
                             _("Generate global nets as supplies in module descriptions "
                               "if they match with the following names")));
    // The spacers of the first column indent the names under the check box.
    auto* supplies = new wxFlexGridSizer(2, 0, 0);
    const struct
    {
        int id;
        wxString label, tip;
    } fields[] = {
        {ID_VERILOG_SUPPLY1, _("Supply 1 names"),
         _("List of global nets witch must be declared as supply 1")},
        {ID_VERILOG_SUPPLY0, _("Supply 0 names"),
         _("List of global nets witch must be declared as supply 0")},
    };
    for (const auto& field : fields)
    {
        supplies->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
        supplies->Add(new wxStaticText(parent, ID_LABEL, field.label), 0, wxALIGN_CENTER_VERTICAL,
                      5);
        supplies->Add(20, 20, 0, wxALIGN_CENTER_VERTICAL, 5);
        auto* text =
            new wxTextCtrl(parent, field.id, wxEmptyString, wxDefaultPosition, wxSize(150, -1), 0);
        text->SetToolTip(field.tip);
        supplies->Add(text, 0, wxALIGN_CENTER_VERTICAL, 5);
    }
    globalNet->Add(supplies, 0, wxGROW | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::LoadVerilogOptionsPage()
{
    LoadRadio(*this, ID_VERILOG_CONNECTIVITY, m_config->use_named_port ? 0 : 1);
    LoadRadio(*this, ID_VERILOG_CASE, CASE_CODES.ItemOf(m_config->case_));
    ShowGlobalNetBox();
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

void ConfigFrame::OnVerilogConnectivity(wxCommandEvent& event)
{
    m_config->use_named_port = event.GetInt() == 0;
    m_config->saved = false;
    RefreshNodeLabel(NODE_CONNECTIVITY);
}

void ConfigFrame::OnVerilogCase(wxCommandEvent& event)
{
    m_config->case_ = CASE_CODES.LetterOf(event.GetInt());
    m_config->saved = false;
    RefreshNodeLabel(NODE_LEXICAL);
}

void ConfigFrame::OnVerilogGlobalNet(wxCommandEvent& event)
{
    StoreYesNo(event);
    RefreshPageKeepingFocus(*this);
}

void ConfigFrame::OnVerilogSupply1(wxCommandEvent& event)
{
    StoreText(event);
    ApplyRulesAfterEdit();
    ShowGlobalNetBox();
}

void ConfigFrame::OnVerilogSupply0(wxCommandEvent& event)
{
    StoreText(event);
    ApplyRulesAfterEdit();
    ShowGlobalNetBox();
}
