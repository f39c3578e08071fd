// The backend on a real terminal: ncurses on /dev/tty (so that it works while
// standard output is redirected), cells as UTF-8 in PC colours, keys and
// mouse reports decoded by DecodeTerminalInput.
#pragma once
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "kit/backend.h"

struct screen;  // ncurses' SCREEN

namespace kit {

class TerminalBackend : public Backend {
 public:
  // Null when there is no usable terminal (no /dev/tty, TERM unknown or
  // "dumb"). A terminal smaller than 80 x 25 gets a message on standard
  // error and, when `mustFit`, ends the program with exit code 1; otherwise
  // the answer is null too.
  static std::unique_ptr<TerminalBackend> Open(bool mustFit);
  ~TerminalBackend() override;

  bool HasScreen() const override { return true; }
  void Present(const CellScreen& screen) override;
  Event WaitEvent() override;
  bool EventWaiting() override;
  void Sleep(uint16_t ms) override;
  void Shutdown() override;  // the shell's screen comes back; safe twice

 private:
  enum class ColorMode { kNone, kEight, kSixteen, kVga };

  TerminalBackend(FILE* in, FILE* out, screen* s);
  int ReadByte(int timeoutMs);  // ERR when nothing came in time
  void Take(int code);          // a byte for the decoder, or a resize
  // The next event in the bytes read so far (the rest of an unfinished
  // sequence may come within the escape delay); none when they run out.
  std::optional<Event> DecodePending();
  void DrawCell(int index, Cell c);
  short PairFor(int fg, int bg);
  void OnResize();

  FILE* in_;
  FILE* out_;
  screen* screen_;
  bool active_ = true;
  ColorMode colorMode_ = ColorMode::kNone;
  int vgaBase_ = 0;  // first colour number holding the VGA palette
  std::array<short, 256> pairs_{};  // by fg * 16 + bg; 0 = not made yet
  short nextPair_ = 1;
  std::array<Cell, kScreenCols * kScreenRows> shown_{};
  bool shownValid_ = false;  // false: the terminal's picture is unknown
  bool cursorVisible_ = true;
  bool tooSmall_ = false;
  const CellScreen* last_ = nullptr;  // repainted after a resize
  std::string pending_;               // bytes read but not decoded yet
  std::optional<Event> peeked_;       // decoded by EventWaiting, not yet delivered
};

}  // namespace kit
