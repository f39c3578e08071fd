// The kit's program-wide state: the one cell screen and the active backend.
#pragma once
#include <memory>

#include "kit/backend/backend.h"
#include "kit/backend/cell_screen.h"

namespace kit {

class HeadlessBackend;

// Whether a program can do its work without a screen (batch runs can: their
// boxes then go to standard error).
enum class ScreenNeed { kRequired, kOptional };

// Picks the terminal backend when standard input and output are terminals,
// otherwise the console backend. A terminal smaller than 80 x 24 gets a clear
// message and then, when the screen is required, exit code 1; otherwise the
// console backend.
void InitKit(ScreenNeed need = ScreenNeed::kRequired);
// Tests: a fresh headless backend and a cleared screen.
HeadlessBackend& UseHeadless();
void UseBackend(std::unique_ptr<Backend> backend);
void ShutdownKit();  // restores the terminal; safe to call twice

CellScreen& Screen();
Backend& ActiveBackend();
bool HasScreen();
// The rows of the screen shown: 25, or 24 on a terminal of 24 lines, where
// the last row is left out and the windows that would reach it sit one higher.
int ScreenRows();

// Input through the active backend; the screen is presented before waiting.
Event ReadEvent();
bool KeyWaiting();
void Present();
void Delay(uint16_t ms);

}  // namespace kit
