// Not built yet: the panel stays empty and these events do nothing.
#include "app/config_frame.h"

void ConfigFrame::OnVerilogConnectivity(wxCommandEvent&) {}
void ConfigFrame::OnVerilogCase(wxCommandEvent&) {}
void ConfigFrame::OnVerilogGlobalNet(wxCommandEvent&) {}
void ConfigFrame::OnVerilogSupply1(wxCommandEvent&) {}
void ConfigFrame::OnVerilogSupply0(wxCommandEvent&) {}
