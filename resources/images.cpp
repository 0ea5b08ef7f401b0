#include "resources/images.h"

#include "resources/image_data.h"

#include <wx/icon.h>
#include <wx/image.h>

#include <iterator>

namespace
{

static_assert(std::size(COMMAND_BAR_PIXELS) == COMMAND_BAR_IMAGE_COUNT);
static_assert(std::size(COMMAND_BAR_PIXELS_2X) == COMMAND_BAR_IMAGE_COUNT);

// The pictures share one background colour that the tool bar and the window show through.
wxBitmap MaskedBitmap(const unsigned char* pixels, int size)
{
    // Static data: wx neither copies nor frees the pixels, and nothing here writes to them.
    wxImage image(size, size, const_cast<unsigned char*>(pixels), true);
    image.SetMaskColour(236, 233, 216);
    return wxBitmap(image);
}

wxIcon MaskedIcon(const unsigned char* pixels, int size)
{
    wxIcon icon;
    icon.CopyFromBitmap(MaskedBitmap(pixels, size));
    return icon;
}

// wx picks the size that matches the screen's scale; the 1x picture alone would be blown up.
wxBitmapBundle PictureBundle(const unsigned char* pixels, const unsigned char* doubled, int size)
{
    return wxBitmapBundle::FromBitmaps(MaskedBitmap(pixels, size), MaskedBitmap(doubled, 2 * size));
}

} // namespace

wxBitmapBundle CommandBarBitmap(int index)
{
    if (index < 0 || index >= COMMAND_BAR_IMAGE_COUNT)
        return wxBitmapBundle();
    return PictureBundle(COMMAND_BAR_PIXELS[index], COMMAND_BAR_PIXELS_2X[index], 24);
}

wxBitmapBundle LogoBitmap(int index)
{
    if (index != 0)
        return wxBitmapBundle();
    return PictureBundle(LOGO_PIXELS, LOGO_PIXELS_2X, 32);
}

wxIconBundle AppIcons()
{
    wxIconBundle icons;
    icons.AddIcon(MaskedIcon(ICON16_PIXELS, 16));
    icons.AddIcon(MaskedIcon(LOGO_PIXELS, 32));
    icons.AddIcon(MaskedIcon(ICON48_PIXELS, 48));
    icons.AddIcon(MaskedIcon(LOGO_PIXELS_2X, 64));
    icons.AddIcon(MaskedIcon(ICON96_PIXELS, 96));
    return icons;
}
