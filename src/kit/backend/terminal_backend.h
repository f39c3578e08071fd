// The backend on a real terminal: ncurses on /dev/tty (so that it works while
// standard output is redirected; standard input and output where there is no
// controlling terminal), cells in PC colours as UTF-8, or through the
// terminal's line-drawing set under another locale, keys and mouse reports
// read from the terminal and decoded by DecodeTerminalInput.
#pragma once
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "kit/backend/backend.h"

struct screen;  // ncurses' SCREEN

namespace kit {

class TerminalBackend : public Backend {
 public:
  // Null when there is no usable terminal. When `required`, a terminal type
  // that cannot be used (TERM unset, "dumb", unknown here) or a terminal
  // smaller than 80 x 24 is named on standard error with what to do, and
  // the program ends with exit code 1; otherwise only the size gets a word.
  static std::unique_ptr<TerminalBackend> Open(bool required);
  ~TerminalBackend() override;

  bool HasScreen() const override { return true; }
  bool Monochrome() const override { return colorMode_ == ColorMode::kNone; }
  void Present(const CellScreen& screen) override;
  Event WaitEvent() override;
  bool EventWaiting() override;
  void Sleep(uint16_t ms) override;
  void Shutdown() override;  // the shell's screen comes back; safe twice
  int Rows() const override { return rows_; }  // 24 on a terminal of 24 lines

 private:
  enum class ColorMode { kNone, kEight, kSixteen, kVga };

  TerminalBackend(FILE* in, FILE* out, screen* s);
  // Waits up to `timeoutMs` (-1: for ever) for input and adds what came to
  // pending_; false when nothing came in time. A resize is handled on the
  // way. A terminal that has gone away ends the program as a hang-up does.
  bool ReadMore(int timeoutMs);
  [[noreturn]] void EndAsHangUp();
  // The next event in the bytes read so far (the rest of an unfinished
  // sequence may come within the escape delay); none when they run out.
  std::optional<Event> DecodePending();
  // The character a cell shows; may add the line-drawing attribute.
  wchar_t Glyph(uint8_t ch, unsigned* attrs) const;
  void DrawCell(int index, Cell c);
  short PairFor(int fg, int bg);
  void OnResize();

  FILE* in_;
  FILE* out_;
  screen* screen_;
  bool active_ = true;
  bool utf8_ = true;  // the locale's character set; otherwise line drawing or ASCII
  ColorMode colorMode_ = ColorMode::kNone;
  int vgaBase_ = 0;  // first colour number holding the VGA palette
  std::array<short, 256> pairs_{};  // by fg * 16 + bg; 0 = not made yet
  short nextPair_ = 1;
  std::array<Cell, kScreenCols * kScreenRows> shown_{};
  bool shownValid_ = false;  // false: the terminal's picture is unknown
  bool cursorVisible_ = true;
  bool tooSmall_ = false;
  int rows_ = kScreenRows;
  const CellScreen* last_ = nullptr;  // repainted after a resize
  std::string pending_;               // bytes read but not decoded yet
  std::optional<Event> peeked_;       // decoded by EventWaiting, not yet delivered
};

}  // namespace kit
