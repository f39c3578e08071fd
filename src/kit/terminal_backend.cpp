#define NCURSES_WIDECHAR 1
#include "kit/terminal_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "kit/terminal_colors.h"
#include "kit/terminal_keys.h"

namespace kit {
namespace {

// Long enough for the rest of an escape sequence, short enough that Esc
// alone answers at once.
constexpr int kEscDelayMs = 25;

// Button presses, releases and motion with a button held, in SGR form.
constexpr const char* kMouseOn = "\033[?1000h\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l\033[?1000l";

void ReportTooSmall(int cols, int rows, bool mustFit) {
  std::fprintf(stderr,
               mustFit ? "%s: the terminal has %d x %d characters; this program needs at least %d x %d.\n"
                       : "%s: the terminal has %d x %d characters, fewer than %d x %d; "
                         "messages go to standard error.\n",
               program_invocation_short_name, cols, rows, kScreenCols, kScreenRows);
  if (mustFit) std::exit(1);
}

// The cells go out as UTF-8 whatever the user's locale says.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

bool WantsTrueColour() {
  const char* c = std::getenv("COLORTERM");
  return c != nullptr && (std::strcmp(c, "truecolor") == 0 || std::strcmp(c, "24bit") == 0);
}

int Scale(uint8_t v) { return v * 1000 / 255; }

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::Open(bool mustFit) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return nullptr;
  FILE* out = std::fopen("/dev/tty", "w");
  FILE* in = std::fopen("/dev/tty", "r");
  if (out == nullptr || in == nullptr) {
    if (out != nullptr) std::fclose(out);
    if (in != nullptr) std::fclose(in);
    return nullptr;
  }
  // Checked before the screen is taken over, so the message lands on the
  // user's own screen.
  winsize ws{};
  if (ioctl(fileno(out), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 &&
      (ws.ws_col < kScreenCols || ws.ws_row < kScreenRows)) {
    std::fclose(out);
    std::fclose(in);
    ReportTooSmall(ws.ws_col, ws.ws_row, mustFit);
    return nullptr;
  }
  UseUtf8Locale();
  SCREEN* s = newterm(term, out, in);
  if (s == nullptr) {
    std::fclose(out);
    std::fclose(in);
    return nullptr;
  }
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend(in, out, s));
  if (COLS < kScreenCols || LINES < kScreenRows) {
    const int cols = COLS, rows = LINES;
    backend->Shutdown();
    ReportTooSmall(cols, rows, mustFit);
    return nullptr;
  }
  return backend;
}

TerminalBackend::TerminalBackend(FILE* in, FILE* out, screen* s) : in_(in), out_(out), screen_(s) {
  set_term(screen_);
  raw();  // Ctrl-letters are keys of the programs
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // sequences are decoded by DecodeTerminalInput
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    if (COLORS >= 16 && WantsTrueColour() && can_change_color()) {
      // Own colour numbers above the 16 ANSI ones where there is room, so
      // that the user's palette stays as it was.
      colorMode_ = ColorMode::kVga;
      vgaBase_ = COLORS >= 32 ? 16 : 0;
      for (int pc = 0; pc < 16; ++pc) {
        const Rgb c = VgaColour(pc);
        init_extended_color(vgaBase_ + pc, Scale(c.r), Scale(c.g), Scale(c.b));
      }
    } else {
      colorMode_ = COLORS >= 16 ? ColorMode::kSixteen : ColorMode::kEight;
    }
  }
  std::fputs(kMouseOn, out_);
  std::fflush(out_);
}

TerminalBackend::~TerminalBackend() { Shutdown(); }

void TerminalBackend::Shutdown() {
  if (!active_) return;
  active_ = false;
  std::fputs(kMouseOff, out_);
  std::fflush(out_);
  endwin();
  delscreen(screen_);
  std::fclose(in_);
  std::fclose(out_);
}

short TerminalBackend::PairFor(int fg, int bg) {
  short& pair = pairs_[fg * 16 + bg];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    const auto number = [this](int pc) {
      return static_cast<short>(colorMode_ == ColorMode::kVga ? vgaBase_ + pc : PcToAnsi(pc));
    };
    init_pair(nextPair_, number(fg), number(bg));
    pair = nextPair_++;
  }
  return pair;
}

void TerminalBackend::DrawCell(int index, Cell c) {
  int fg = c.attr & 0x0F, bg = c.attr >> 4;  // bit 7: bright background
  attr_t attrs = A_NORMAL;
  short pair = 0;
  switch (colorMode_) {
    case ColorMode::kNone:
      if (bg != 0) attrs = A_REVERSE;
      break;
    case ColorMode::kEight:
      if (fg >= 8) attrs = A_BOLD;
      fg &= 7;
      bg &= 7;
      pair = PairFor(fg, bg);
      break;
    case ColorMode::kSixteen:
    case ColorMode::kVga:
      pair = PairFor(fg, bg);
      break;
  }
  const wchar_t glyph[2] = {static_cast<wchar_t>(c.ch == 0 ? U' ' : Cp437ToUnicode(c.ch)), 0};
  cchar_t cc;
  setcchar(&cc, glyph, attrs, pair, nullptr);
  // The bottom-right cell answers ERR on a full-size terminal but is drawn.
  mvwadd_wch(stdscr, index / kScreenCols, index % kScreenCols, &cc);
}

void TerminalBackend::Present(const CellScreen& screen) {
  last_ = &screen;
  if (!active_ || tooSmall_) return;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const int i = (row - 1) * kScreenCols + (col - 1);
      const Cell c = screen.At(col, row);
      if (shownValid_ && shown_[i] == c) continue;
      DrawCell(i, c);
      shown_[i] = c;
    }
  }
  shownValid_ = true;
  const int col = screen.CursorCol(), row = screen.CursorRow();
  const bool visible = screen.GetCursorShape() == CursorShape::kNormal && col >= 1 &&
                       col <= kScreenCols && row >= 1 && row <= kScreenRows;
  if (visible != cursorVisible_) {
    curs_set(visible ? 1 : 0);
    cursorVisible_ = visible;
  }
  if (visible) wmove(stdscr, row - 1, col - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalBackend::OnResize() {
  tooSmall_ = COLS < kScreenCols || LINES < kScreenRows;
  werase(stdscr);
  clearok(curscr, TRUE);
  shownValid_ = false;
  if (tooSmall_) {
    // Instead of a garbled screen: a notice until the terminal grows again.
    mvwaddstr(stdscr, 0, 0, "Please make the terminal at least 80 x 25.");
    curs_set(0);
    cursorVisible_ = false;
    wrefresh(stdscr);
  } else if (last_ != nullptr) {
    Present(*last_);
  }
}

int TerminalBackend::ReadByte(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  return wgetch(stdscr);
}

void TerminalBackend::Take(int code) {
  if (code == KEY_RESIZE) {
    OnResize();
  } else if (code >= 0 && code < 256) {
    pending_ += static_cast<char>(code);
  }
}

std::optional<Event> TerminalBackend::DecodePending() {
  while (!pending_.empty()) {
    DecodedInput d = DecodeTerminalInput(pending_, false);
    if (d.used == 0) {
      const int code = ReadByte(kEscDelayMs);
      if (code != ERR) {
        Take(code);
        continue;
      }
      d = DecodeTerminalInput(pending_, true);
    }
    pending_.erase(0, d.used);
    // Nothing typed while the screen cannot be seen counts.
    if (d.event.type != EventType::kNone && !tooSmall_) return d.event;
  }
  return std::nullopt;
}

Event TerminalBackend::WaitEvent() {
  if (!active_) return Event::OfKey(Key::kEsc);
  for (;;) {
    if (!peeked_) peeked_ = DecodePending();
    if (peeked_) return *std::exchange(peeked_, std::nullopt);
    const int code = ReadByte(-1);
    if (code != ERR) Take(code);
  }
}

// Only a whole event counts: a wheel turn or a sequence the kit does not know
// waiting here would make DiscardKey block and then drop the next real key.
bool TerminalBackend::EventWaiting() {
  if (!active_) return false;
  if (!peeked_) {
    for (int code = ReadByte(0); code != ERR; code = ReadByte(0)) Take(code);
    peeked_ = DecodePending();
  }
  return peeked_.has_value();
}

void TerminalBackend::Sleep(uint16_t ms) { napms(ms); }

}  // namespace kit
