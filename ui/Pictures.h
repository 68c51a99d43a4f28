#pragma once

#include "platform/Toolkit.h"

#include <string_view>

// The program's own pictures, as SVG drawings that live as long as the program.
// The toolbar's 26 pictures, 16x16; the toolbar picks them by index.
platform::ImageList toolbarPictures();
// The tree's pictures, 16x15: 0 a note, 1 a category.
platform::ImageList treePictures();
// The windows' icon, drawn on 32x32; the desktop entry shows the same drawing.
std::string_view programIcon();
