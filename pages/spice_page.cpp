#include "app/config_frame.h"

#include "app/page_layout.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>

wxSizer* ConfigFrame::BuildSpicePage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxFlexGridSizer(1, 0, 0);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    AddCheckBoxGroup(top, parent, wxTRANSLATE("Spice Options"));

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::OnSpiceAddPrefix(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnSpiceAddUnit(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnSpiceAddMosFactor(wxCommandEvent& event) { StoreOption(event); }
