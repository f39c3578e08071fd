// The kit's program-wide state: the one cell screen and the active backend.
#pragma once
#include <memory>

#include "kit/backend.h"
#include "kit/cell_screen.h"

namespace kit {

class HeadlessBackend;

// Picks the terminal backend when standard input and output are terminals,
// otherwise the console backend. A terminal smaller than 80 x 25 gets a clear
// message and exit code 1.
void InitKit();
// Tests: a fresh headless backend and a cleared screen.
HeadlessBackend& UseHeadless();
void UseBackend(std::unique_ptr<Backend> backend);
void ShutdownKit();  // restores the terminal; safe to call twice

CellScreen& Screen();
Backend& ActiveBackend();
bool HasScreen();

// Input through the active backend; the screen is presented before waiting.
Event ReadEvent();
bool KeyWaiting();
void Present();
void Delay(uint16_t ms);

}  // namespace kit
