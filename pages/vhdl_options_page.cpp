// Not built yet: the panel stays empty and these events do nothing.
#include "app/config_frame.h"

void ConfigFrame::OnNetType(wxCommandEvent&) {}
void ConfigFrame::OnBusType(wxCommandEvent&) {}
void ConfigFrame::OnArchitectureName(wxCommandEvent&) {}
void ConfigFrame::OnConfigurationPrefix(wxCommandEvent&) {}
void ConfigFrame::OnActiveLibrary(wxCommandEvent&) {}
