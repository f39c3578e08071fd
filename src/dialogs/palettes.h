// The library's palettes: the kit's 42 colour roles plus four frame roles.
#pragma once
#include <cstdint>

#include "kit/colors.h"

namespace dialogs {

struct ColorPair {
  uint8_t color = 0;
  uint8_t mono = 0;  // for a screen without colours
  uint8_t Attr() const { return kit::MonochromeScheme() ? mono : color; }
};

// 46 pairs: 1-42 are the kit's window and dialog-control roles, 43-46 the
// library's frame roles.
struct DialogPalette {
  kit::ColorSet colors;  // pairs 1-42
  ColorPair spare;       // pair 43: part of the palette, never read
  ColorPair closeBox;    // pair 44: the mark inside the close box
  ColorPair darkEdge;    // pair 45: bottom and right edges
  ColorPair lightEdge;   // pair 46: top and left edges

  uint8_t Attr(kit::Role r) const { return colors[r]; }
};

// The monochrome attribute that stands in for a colour attribute: normal or
// bright on black for the plain surfaces, reverse for the accents.
uint8_t MonoAttr(uint8_t color);

extern const DialogPalette GreyPalette;
extern const DialogPalette SunkenGreyPalette;  // GreyPalette with the edges exchanged
extern const DialogPalette BluePalette;
extern const DialogPalette BackdropPalette;    // only its edge roles are read
// The kit roles of the plain message boxes and the help window.
extern const kit::ColorSet MessageColours;

}  // namespace dialogs
