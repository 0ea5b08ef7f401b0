#pragma once

#include <wx/arrstr.h>

class wxListBox;

// Replaces every row of the list. On GTK a list of many rows is otherwise measured row by row
// in idle time (a second for 30,000): rows of printable ASCII all have one height, so they are
// given it without measuring, and the column is made as wide as GTK would make it, which is
// never narrower than before.
void FillPathList(wxListBox* list, const wxArrayString& rows);
