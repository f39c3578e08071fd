// A backend presents the cell screen and delivers events.
#pragma once
#include <cstdint>

#include "kit/cell_screen.h"
#include "kit/event.h"

namespace kit {

class Backend {
 public:
  virtual ~Backend() = default;
  // False for the console backend: there is no screen, boxes go to stderr.
  virtual bool HasScreen() const = 0;
  // Shows the current cells (only what changed) and the cursor.
  virtual void Present(const CellScreen& screen) = 0;
  // Blocks until an event arrives. The headless backend fails the test at
  // once when its script is empty (throws ScriptExhausted).
  virtual Event WaitEvent() = 0;
  virtual bool EventWaiting() = 0;
  virtual void Sleep(uint16_t ms) = 0;  // explode steps; headless never sleeps
  // Leaves the screen: the terminal's own screen comes back.
  virtual void Shutdown() {}
};

}  // namespace kit
