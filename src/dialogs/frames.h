// The library's frame decorations. Everything is added as frame pieces, the
// title and hot spots of the window, so it survives redraws and moves.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/palettes.h"
#include "kit/modal_dialog.h"
#include "kit/window.h"

namespace dialogs {

// Single-line frame: top and left edges light, bottom and right edges dark.
void Decorate3D(kit::Window& window, const DialogPalette& palette);
// "[ ]" with the close mark near the top-left corner; clicking the mark is a
// hot spot with the close code (the window ends as if quit).
void AddCloseBox(kit::Window& window, const DialogPalette& palette);
// A divider across the frame at an interior row, in the frame colour (the
// light edge, as Decorate3D leaves it), its right end in the dark edge.
void AddSeparator(kit::Window& window, int row, const DialogPalette& palette);
// Splits the frame into a field panel and a button column `buttonWidth`
// wide on the right, and centres the title over the field panel.
void AddButtonColumn(kit::Dialog& dialog, const std::string& title, int buttonWidth,
                     const DialogPalette& palette);
// The top edge without its corners becomes a move bar; the window may be
// dragged between screen row 2 and the second-last row.
void AddMoveBar(kit::Window& window);

// A filled box with 3-D edges at interior cells (left, top)-(right, bottom)
// of the window; light and dark exchanged draw it sunken.
void Draw3DBox(kit::Window& window, int left, int top, int right, int bottom, uint8_t light,
               uint8_t dark);

}  // namespace dialogs
