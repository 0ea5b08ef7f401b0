#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

// Command bar pictures, 24 x 24 and 48 x 48 for a doubled screen scale, by index: new,
// open, save, save as, expand, collapse, generate, review (shown after save as). Any other
// index gives an empty bundle.
constexpr int COMMAND_BAR_IMAGE_COUNT = 8;
wxBitmapBundle CommandBarBitmap(int index);

// The welcome page's logo, 32 x 32 and 64 x 64, for index 0; an empty bundle otherwise.
wxBitmapBundle LogoBitmap(int index);

// The window icon in 16, 32, 48, 64 and 96 pixels.
wxIconBundle AppIcons();
