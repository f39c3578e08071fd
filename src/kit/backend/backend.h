// A backend presents the cell screen and delivers events.
//
// src/kit/backend is its own library (tamlet_kit_backend), the only one that
// links the curses library: the backend interface, the terminal, headless and
// console backends, terminal key decoding, colours and glyph fallbacks, and
// the small core that both the backends and the window kit speak: the cell
// screen, its geometry and code page 437 glyphs, and the event types. It uses
// the DOS layer only; the window kit above it (src/kit) includes these headers
// but nothing here includes the window kit, so there is no cycle.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "kit/backend/cell_screen.h"
#include "kit/backend/event.h"

namespace kit {

class Backend {
 public:
  virtual ~Backend() = default;
  // False for the console backend: there is no screen, boxes go to stderr.
  virtual bool HasScreen() const = 0;
  // True where colours cannot be shown or are not wanted: the kit then draws
  // with the monochrome attribute of every colour role.
  virtual bool Monochrome() const { return false; }
  // Shows the current cells (only what changed) and the cursor.
  virtual void Present(const CellScreen& screen) = 0;
  // Blocks until an event arrives. The headless backend fails the test at
  // once when its script is empty (throws ScriptExhausted).
  virtual Event WaitEvent() = 0;
  virtual bool EventWaiting() = 0;
  virtual void Sleep(uint16_t ms) = 0;  // explode steps; headless never sleeps
  // Leaves the screen: the terminal's own screen comes back.
  virtual void Shutdown() {}

  // The rows of the cell screen that are shown: all 25, or 24 on a terminal
  // of 24 lines, which shows the screen without its last row.
  virtual int Rows() const { return kScreenRows; }
  // Called when Rows() changes (a terminal resized while a window is open),
  // before the screen is shown again.
  void OnRowsChanged(std::function<void()> f) { rowsChanged_ = std::move(f); }

 protected:
  void RowsChanged() const {
    if (rowsChanged_) rowsChanged_();
  }

 private:
  std::function<void()> rowsChanged_;
};

}  // namespace kit
