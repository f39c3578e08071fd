// Drawing a frame box: the corners and edges of a rectangle in one attribute.
#pragma once
#include <cstdint>

#include "kit/backend/cell_screen.h"
#include "kit/window.h"

namespace kit {

void DrawFrame(CellScreen& s, const Rect& r, const FrameChars& f, uint8_t attr);

}  // namespace kit
