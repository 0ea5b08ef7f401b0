#pragma once

class wxFileDialog;
class wxString;

// The full path of the file chosen. GTK's dialog reports a full path only for a file picked in
// its own chooser; a path given to it beforehand (SetPath) comes back as folder and name alone.
wxString ChosenPath(const wxFileDialog& dialog);
