#include "app/config_frame.h"

#include "app/page_layout.h"
#include "config/text_conv.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// A small grid that indents a control under the check box it depends on.
wxFlexGridSizer* NewIndentGrid()
{
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    return grid;
}

} // namespace

wxSizer* ConfigFrame::BuildCommonPage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* before = AddCheckBoxGroup(top, parent, wxTRANSLATE("Before netlisting"));

    auto* extension = NewIndentGrid();
    before->Add(extension, 0, 0, 5); // no centring: meaningless in a vertical sizer
    extension->Add(5, 5, 0, wxALIGN_CENTER | wxALL, 5);
    extension->Add(NewOptionLabel(parent, ID_BACKUP_EXTENSION), 0, wxALIGN_CENTER_VERTICAL, 5);
    extension->Add(4, 10, 0, wxALIGN_CENTER | wxALL, 5);
    const wxString extensions[] = {".bak"}; // a value for the file, never translated
    extension->Add(new wxComboBox(parent, ID_BACKUP_EXTENSION, wxEmptyString, wxDefaultPosition,
                                  wxSize(100, -1), WXSIZEOF(extensions), extensions, wxCB_DROPDOWN),
                   0, wxALIGN_CENTER, 5);

    auto* after = AddCheckBoxGroup(top, parent, wxTRANSLATE("After netlisting"));

    auto* circuit = NewIndentGrid();
    after->Add(circuit, 0, 0, 5); // no centring: meaningless in a vertical sizer
    circuit->Add(5, 5, 0, wxALIGN_CENTER | wxALL, 5);
    circuit->Add(NewCheckBox(parent, ID_LOAD_CIRCUIT), 0, wxALIGN_CENTER | wxALL, 5);

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::LoadCommonPage()
{
    EnableCtrl(*this, ID_BACKUP_EXTENSION, m_config->create_backup_file);
    EnableCtrl(*this, ID_LOAD_CIRCUIT, m_config->run_orvik);
}

void ConfigFrame::OnOpenConfigDialog(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnBackupNetlist(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshPageKeepingFocus(*this); // the extension box follows the flag
}

void ConfigFrame::OnBackupExtension(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnShowNetlist(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnShowPattern(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnRunOrvik(wxCommandEvent& event)
{
    StoreOption(event);
    RefreshPageKeepingFocus(*this); // "Load circuit" follows the flag; its value stays
}

void ConfigFrame::OnLoadCircuit(wxCommandEvent& event) { StoreOption(event); }
