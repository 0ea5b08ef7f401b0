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

    // A value for the file each, never translated; none: the defined libraries.
    const std::pair<int, wxString> names[] = {
        {ID_NET_TYPE, "std_logic"},          {ID_BUS_TYPE, "std_logic_vector()"},
        {ID_ARCHITECTURE_NAME, "SCHEMATIC"}, {ID_CONFIGURATION_PREFIX, "CFG"},
        {ID_ACTIVE_LIBRARY, wxString()},
    };
    for (const auto& [id, choice] : names)
    {
        AddOptionRow(options, NewOptionLabel(parent, id));
        auto* combo = new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                                     choice.empty() ? 0 : 1, &choice, wxCB_DROPDOWN);
        SetOptionTip(combo);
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

void ConfigFrame::OnNetType(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnBusType(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnArchitectureName(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnConfigurationPrefix(wxCommandEvent& event) { StoreOption(event); }

// A typed name that no library has is kept as typed until a library is saved or removed.
void ConfigFrame::OnActiveLibrary(wxCommandEvent& event) { StoreOption(event); }
