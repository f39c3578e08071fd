// Whole-screen routines and the plain-write state (colours and viewport)
// that they share.
#pragma once
#include <cstdint>

#include "kit/backend/geometry.h"

namespace dialogs {

// Every one of the 80 x 25 cells holds `ch`; the screen never scrolls and the
// cursor ends on row 25.
void FillScreen(uint8_t ch, uint8_t foreground, uint8_t background);
// Whole-screen viewport, light grey on black, normal cursor, cleared.
void ResetScreen();
// Foreground 0-15 (16 or more: blinking, low four bits), background 0-7.
void SetTextColours(uint8_t foreground, uint8_t background);
uint8_t TextAttr();  // the current plain-write attribute

// The plain-write viewport (screen coordinates); positions of WriteCharRun
// are relative to it.
void SetTextViewport(const kit::Rect& r);
void ResetTextViewport();  // the whole screen
const kit::Rect& TextViewport();

// `count` copies of `ch` from (col, row) of the viewport in the plain-write
// colours; a run ending in the bottom-right corner does not scroll.
void WriteCharRun(int col, int row, int count, uint8_t ch);

}  // namespace dialogs
