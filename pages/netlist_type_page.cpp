#include "app/config_frame.h"

#include "app/page_layout.h"
#include "options/ids.h"
#include "pages/page_controls.h"

#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

wxSizer* ConfigFrame::BuildNetlistTypePage(wxWindow* parent, bool callFit, bool setSizer)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    AddCheckBoxGroup(top, parent, wxTRANSLATE("Netlist type"));

    // Items in the order of LANGUAGE_CODES.
    const wxString languages[] = {_("Spice"), _("Verilog"), _("VHDL / VHDL-AMS")};
    top->Add(NewRadioColumn(parent, ID_DEFAULT_LANGUAGE, WXSIZEOF(languages), languages), 0,
             wxGROW | wxALL, 5);

    AddCheckBoxGroup(top, parent, wxTRANSLATE("Netlist options"));

    return InstallPageSizer(parent, top, callFit, setSizer);
}

void ConfigFrame::OnAllowSpice(wxCommandEvent& event)
{
    StoreOption(event);
    RefillChildren(NODE_NETLIST_TYPE);
}

void ConfigFrame::OnAllowVerilog(wxCommandEvent& event)
{
    StoreOption(event);
    RefillChildren(NODE_NETLIST_TYPE);
}

void ConfigFrame::OnAllowVhdl(wxCommandEvent& event)
{
    StoreOption(event);
    RefillChildren(NODE_NETLIST_TYPE);
}

void ConfigFrame::OnDefaultLanguage(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnFlattenNetlist(wxCommandEvent& event) { StoreOption(event); }

void ConfigFrame::OnFlattenBusses(wxCommandEvent& event) { StoreOption(event); }
