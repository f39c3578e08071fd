#define NCURSES_WIDECHAR 1
#include "kit/backend/terminal_backend.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "kit/backend/screen_glyphs.h"
#include "kit/backend/terminal_colors.h"
#include "kit/backend/terminal_glyphs.h"
#include "kit/backend/terminal_keys.h"

namespace kit {
namespace {

// Long enough for the rest of an escape sequence, short enough that Esc
// alone answers at once.
constexpr int kEscDelayMs = 25;

// Button presses, releases and motion with a button held, in SGR form.
constexpr const char* kMouseOn = "\033[?1000h\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l\033[?1000l";

constexpr const char* kKnownType = "TERM=xterm-256color";

// The fewest lines that show the screen: 24 show it without its last row.
constexpr int kMinRows = kScreenRows - 1;

int RowsShown(int lines) { return lines >= kScreenRows ? kScreenRows : kMinRows; }

void ReportTooSmall(int cols, int rows, bool required) {
  std::fprintf(stderr,
               required ? "%s: the terminal has %d x %d characters; this program needs at least %d x %d.\n"
                        : "%s: the terminal has %d x %d characters, fewer than %d x %d; "
                          "messages go to standard error.\n",
               program_invocation_short_name, cols, rows, kScreenCols, kMinRows);
  if (required) std::exit(1);
}

// A terminal type the screens cannot use: said, with the usual fix, when the
// program cannot do without a screen.
void ReportTerminalType(const char* term, bool known, bool required) {
  if (!required) return;
  if (term == nullptr || *term == '\0') {
    std::fprintf(stderr, "%s: TERM is not set; set it to the terminal's type, for example %s\n",
                 program_invocation_short_name, kKnownType);
  } else {
    std::string shown(term);
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    std::fprintf(stderr,
                 known ? "%s: the terminal type TERM=%s cannot show full screens; "
                         "in a terminal that can, run it with %s\n"
                       : "%s: the terminal type TERM=%s is not known on this system "
                         "(no terminfo entry); run it with %s\n",
                 program_invocation_short_name, shown.c_str(), kKnownType);
  }
  std::exit(1);
}

// The controlling terminal, or where there is none (started through su -c or
// setsid) standard input and output, which the caller found to be terminals.
bool OpenTerminal(FILE** in, FILE** out) {
  *out = std::fopen("/dev/tty", "w");
  *in = std::fopen("/dev/tty", "r");
  if (*out == nullptr || *in == nullptr) {
    if (*out != nullptr) std::fclose(*out);
    if (*in != nullptr) std::fclose(*in);
    const int inFd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int outFd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    *in = inFd >= 0 ? fdopen(inFd, "r") : nullptr;
    *out = outFd >= 0 ? fdopen(outFd, "w") : nullptr;
    if (*in == nullptr && inFd >= 0) close(inFd);
    if (*out == nullptr && outFd >= 0) close(outFd);
  }
  if (*in != nullptr && *out != nullptr) return true;
  if (*out != nullptr) std::fclose(*out);
  if (*in != nullptr) std::fclose(*in);
  return false;
}

bool Utf8Locale() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool WantsTrueColor() {
  const char* c = std::getenv("COLORTERM");
  return c != nullptr && (std::strcmp(c, "truecolor") == 0 || std::strcmp(c, "24bit") == 0);
}

bool NoColorWanted() {
  const char* c = std::getenv("NO_COLOR");
  return c != nullptr && *c != '\0';
}

int Scale(uint8_t v) { return v * 1000 / 255; }

// A resize signal wakes the input wait through this pipe.
int gResizePipe[2] = {-1, -1};

void OnWindowChange(int) {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = write(gResizePipe[1], &byte, 1);
  errno = saved;
}

void CatchResizes() {
  if (gResizePipe[0] < 0 && pipe2(gResizePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Installed before the screen is set up, so ncurses keeps its hands off.
  std::signal(SIGWINCH, &OnWindowChange);
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::Open(bool required) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
    ReportTerminalType(term, true, required);
    return nullptr;
  }
  FILE* in = nullptr;
  FILE* out = nullptr;
  if (!OpenTerminal(&in, &out)) return nullptr;
  // Checked before the screen is taken over, so the message lands on the
  // user's own screen.
  winsize ws{};
  if (ioctl(fileno(out), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 &&
      (ws.ws_col < kScreenCols || ws.ws_row < kMinRows)) {
    std::fclose(out);
    std::fclose(in);
    ReportTooSmall(ws.ws_col, ws.ws_row, required);
    return nullptr;
  }
  const bool utf8 = Utf8Locale();
  CatchResizes();
  SCREEN* s = newterm(term, out, in);
  if (s == nullptr) {
    std::signal(SIGWINCH, SIG_DFL);
    std::fclose(out);
    std::fclose(in);
    ReportTerminalType(term, false, required);
    return nullptr;
  }
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend(in, out, s));
  backend->utf8_ = utf8;
  backend->rows_ = RowsShown(LINES);
  if (COLS < kScreenCols || LINES < kMinRows) {
    const int cols = COLS, rows = LINES;
    backend->Shutdown();
    ReportTooSmall(cols, rows, required);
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
  if (has_colors() && !NoColorWanted()) {
    start_color();
    if (COLORS >= 16 && WantsTrueColor() && can_change_color()) {
      // Own colour numbers above the 16 ANSI ones where there is room, so
      // that the user's palette stays as it was.
      colorMode_ = ColorMode::kVga;
      vgaBase_ = COLORS >= 32 ? 16 : 0;
      for (int pc = 0; pc < 16; ++pc) {
        const Rgb c = VgaColor(pc);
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
  std::signal(SIGWINCH, SIG_DFL);
  std::fputs(kMouseOff, out_);
  std::fflush(out_);
  // A terminal without an alternate screen (linux, vt100) keeps what was
  // drawn: however the program ends (a runtime error, a signal), the screen
  // is left empty, so that a last message does not land amid the windows.
  const char* alternate = tigetstr("smcup");
  if (alternate == nullptr || alternate == reinterpret_cast<char*>(-1) || *alternate == '\0') {
    werase(stdscr);
    wrefresh(stdscr);
  }
  endwin();
  delscreen(screen_);
  std::fclose(in_);
  std::fclose(out_);
}

void TerminalBackend::EndAsHangUp() {
  // Whatever can still reach the terminal restores it; then the program ends
  // of the hang-up signal, the end the terminal going away normally brings.
  Shutdown();
  std::signal(SIGHUP, SIG_DFL);
  sigset_t hangUp;
  sigemptyset(&hangUp);
  sigaddset(&hangUp, SIGHUP);
  sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
  std::raise(SIGHUP);
  std::_Exit(128 + SIGHUP);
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

static_assert(std::is_same_v<attr_t, unsigned>, "the header declares Glyph with unsigned");

wchar_t TerminalBackend::Glyph(uint8_t ch, attr_t* attrs) const {
  if (utf8_) return static_cast<wchar_t>(ch == 0 ? U' ' : Cp437ToUnicode(ch));
  const NarrowGlyph g = NarrowGlyphOf(ch);
  if (g.lineDrawing == 0) return static_cast<wchar_t>(g.ascii);
  const chtype acs = NCURSES_ACS(g.lineDrawing);  // the ASCII stand-in where the terminal has no set
  *attrs |= acs & A_ALTCHARSET;
  return static_cast<wchar_t>(acs & A_CHARTEXT);
}

void TerminalBackend::DrawCell(int index, Cell c) {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool hidden = false;
  switch (colorMode_) {
    case ColorMode::kNone: {
      const MonochromeCell m = MonochromeLook(c.attr);
      if (m.reverse) attrs |= A_REVERSE;
      if (m.bold) attrs |= A_BOLD;
      if (m.underline) attrs |= A_UNDERLINE;
      hidden = m.hidden;
      break;
    }
    case ColorMode::kEight: {
      const EightColorCell e = EightColors(c.attr);
      if (e.bold) attrs |= A_BOLD;
      if (e.dim) attrs |= A_DIM;
      pair = PairFor(e.fg, e.bg);
      break;
    }
    case ColorMode::kSixteen:
    case ColorMode::kVga:
      pair = PairFor(c.attr & 0x0F, c.attr >> 4);  // bit 7: bright background
      break;
  }
  const wchar_t glyph[2] = {hidden ? L' ' : Glyph(c.ch, &attrs), 0};
  cchar_t cc;
  setcchar(&cc, glyph, attrs, pair, nullptr);
  // The bottom-right cell answers ERR on a full-size terminal but is drawn.
  mvwadd_wch(stdscr, index / kScreenCols, index % kScreenCols, &cc);
}

void TerminalBackend::Present(const CellScreen& screen) {
  last_ = &screen;
  if (!active_ || tooSmall_) return;
  for (int row = 1; row <= rows_; ++row) {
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
                       col <= kScreenCols && row >= 1 && row <= rows_;
  if (visible != cursorVisible_) {
    curs_set(visible ? 1 : 0);
    cursorVisible_ = visible;
  }
  if (visible) wmove(stdscr, row - 1, col - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalBackend::OnResize() {
  winsize ws{};
  if (ioctl(fileno(out_), TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return;
  resize_term(ws.ws_row, ws.ws_col);
  tooSmall_ = COLS < kScreenCols || LINES < kMinRows;
  werase(stdscr);
  clearok(curscr, TRUE);
  shownValid_ = false;
  if (!tooSmall_ && RowsShown(LINES) != rows_) {
    rows_ = RowsShown(LINES);
    RowsChanged();  // the windows take their places for the new height
  }
  if (tooSmall_) {
    // Instead of a garbled screen: a notice until the terminal grows again.
    mvwaddstr(stdscr, 0, 0, "Please make the terminal at least 80 x 24.");
    curs_set(0);
    cursorVisible_ = false;
    wrefresh(stdscr);
  } else if (last_ != nullptr) {
    Present(*last_);
  }
}

bool TerminalBackend::ReadMore(int timeoutMs) {
  pollfd fds[2] = {{fileno(in_), POLLIN, 0}, {gResizePipe[0], POLLIN, 0}};
  const int ready = poll(fds, gResizePipe[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) return false;  // a signal came: the caller looks again
  if (fds[1].revents != 0) {
    char drain[16];
    while (read(gResizePipe[0], drain, sizeof drain) > 0) {
    }
    OnResize();
  }
  if (fds[0].revents == 0) return false;
  char bytes[256];
  const ssize_t n = read(fds[0].fd, bytes, sizeof bytes);
  if (n > 0) {
    pending_.append(bytes, static_cast<size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  // End of file or an error such as EIO: the terminal has gone away.
  EndAsHangUp();
}

std::optional<Event> TerminalBackend::DecodePending() {
  while (!pending_.empty()) {
    DecodedInput d = DecodeTerminalInput(pending_, false);
    if (d.used == 0) {
      if (ReadMore(kEscDelayMs)) continue;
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
    ReadMore(-1);
  }
}

// Only a whole event counts: a sequence the kit does not know waiting here
// would make DiscardKey block and then drop the next real key.
bool TerminalBackend::EventWaiting() {
  if (!active_) return false;
  if (!peeked_) {
    while (ReadMore(0)) {
    }
    peeked_ = DecodePending();
  }
  return peeked_.has_value();
}

void TerminalBackend::Sleep(uint16_t ms) { napms(ms); }

}  // namespace kit
