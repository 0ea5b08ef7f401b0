#include "app/config_frame.h"

#include "app/page_layout.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxSizer* ConfigFrame::BuildVhdlOptionsPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxFlexGridSizer(1, 0, 0);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);
    auto* options = AddOptionBox(top, parent, _("VHDL Options"));

    const struct
    {
        wxString label;
        int id;
        wxString choice; // a value for the file, never translated; empty: the defined libraries
        wxString tip;
    } names[] = {
        {_("Net type"), ID_NET_TYPE, "std_logic", _("Define the default signal declaration type")},
        {_("Bus type"), ID_BUS_TYPE, "std_logic_vector()",
         _("Define the default bus declaration type")},
        {_("Architecture name"), ID_ARCHITECTURE_NAME, "SCHEMATIC",
         _("Define the default architecture name")},
        {_("Configuration prefix name"), ID_CONFIGURATION_PREFIX, "CFG",
         _("Define the default configuration prefix")},
        {_("Select library definition"), ID_ACTIVE_LIBRARY, wxString(),
         _("Choose the library definition whose lines are the use clauses")},
    };
    for (const auto& name : names)
    {
        AddOptionRow(options, new wxStaticText(parent, ID_LABEL, name.label));
        auto* combo =
            new wxComboBox(parent, name.id, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                           name.choice.empty() ? 0 : 1, &name.choice, wxCB_DROPDOWN);
        combo->SetToolTip(name.tip);
        AddOptionRow(options, combo);
    }

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::FillActiveLibraryChoice()
{
    auto* combo = FindCtrl<wxComboBox>(ID_ACTIVE_LIBRARY);
    if (!combo)
        return;
    // Only the list: wxComboBox::Clear would also empty the text and raise a text event.
    combo->wxItemContainer::Clear();
    ForEachLibrary(m_config->library_definitions,
                   [combo](const std::string& name, auto, auto) { combo->Append(ToWx(name)); });
    combo->ChangeValue(ToWx(m_config->use_lib_section.value_or("")));
}

void ConfigFrame::OnNetType(wxCommandEvent& event) { StoreText(event); }

void ConfigFrame::OnBusType(wxCommandEvent& event) { StoreText(event); }

void ConfigFrame::OnArchitectureName(wxCommandEvent& event) { StoreText(event); }

void ConfigFrame::OnConfigurationPrefix(wxCommandEvent& event) { StoreText(event); }

// A typed name that no library has is kept as typed until a library is saved or removed.
void ConfigFrame::OnActiveLibrary(wxCommandEvent& event) { StoreText(event); }
