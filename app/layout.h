#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class ConfigFrame;

// The window's size, position and sash, kept for the user between runs in one file of their
// configuration folder: $XDG_CONFIG_HOME/zidovade-config/layout.ini, ~/.config when the variable
// is unset. Never in the configuration being edited, which is the netlister's.
wxString LayoutFilePath();

// Puts the window and its sash back as the last run left them, no smaller than the minimum
// and kept on the screen, and has them saved when they are destroyed. False when there is no
// layout to put back: a first start.
bool RestoreLayout(ConfigFrame* frame, const wxSize& minimum, int minimumSash);

// Writes what the destroyed windows left to the layout file.
void SaveLayoutFile();
