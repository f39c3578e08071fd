#include "kit/kit.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "dos/devices.h"
#include "dos/errors.h"
#include "dos/replace_host_file.h"
#include "kit/backend/console_backend.h"
#include "kit/backend/headless_backend.h"
#include "kit/backend/terminal_backend.h"
#include "kit/kit_state.h"
#include "kit/window.h"

namespace kit {
namespace {

CellScreen& TheScreen() { return Kit().screen; }

std::unique_ptr<Backend>& TheBackend() { return Kit().backend; }

// A program stopped from outside (kill, a closed terminal) leaves no
// half-written file behind and the terminal usable: remove the unfinished
// temporaries, leave the screen, then die of the signal as usual.
void LeaveScreenOnSignal(int sig) {
  dos::RemoveUnfinishedTemporaries();
  TheBackend()->Shutdown();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

KitState& Kit() {
  // Until InitKit runs there is no screen: the console backend stands in.
  static auto* state = new KitState{CellScreen(), std::make_unique<ConsoleBackend>(), {}};
  return *state;
}

void InitKit(ScreenNeed need) {
  std::unique_ptr<TerminalBackend> terminal;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    terminal = TerminalBackend::Open(need == ScreenNeed::kRequired);
  }
  if (terminal) {
    UseBackend(std::move(terminal));
    // However the program ends, the user gets the shell's screen back.
    static bool registered = false;
    if (!registered) registered = std::atexit(&ShutdownKit) == 0;
    // SIGINT too: the keyboard cannot send it in raw mode, but kill can, and
    // ncurses' own handler would leave the mouse reports on.
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(sig, &LeaveScreenOnSignal);
  } else {
    UseBackend(std::make_unique<ConsoleBackend>());
  }
  dos::SetFatalHook(&ShutdownKit);
  // A write into a pipe or FIFO whose reader has gone fails like any other
  // write (a disk write error, the screen given back) instead of killing
  // the program with the screen still up and nothing said.
  std::signal(SIGPIPE, SIG_IGN);
}

HeadlessBackend& UseHeadless() {
  auto headless = std::make_unique<HeadlessBackend>();
  HeadlessBackend& ref = *headless;
  UseBackend(std::move(headless));
  TheScreen() = CellScreen();
  return ref;
}

void UseBackend(std::unique_ptr<Backend> backend) {
  if (TheBackend()) TheBackend()->Shutdown();
  TheBackend() = std::move(backend);
  TheBackend()->OnRowsChanged(&FitWindowsToScreen);
  // A screen on the terminal owns standard input and output: CON is not the program's then.
  dos::SetConsoleHeld(TheBackend()->HasScreen());
}

void ShutdownKit() {
  // Whatever is drawn afterwards has no screen to go to.
  UseBackend(std::make_unique<ConsoleBackend>());
}

bool MonochromeScheme() { return ActiveBackend().Monochrome(); }

CellScreen& Screen() { return TheScreen(); }
Backend& ActiveBackend() { return *TheBackend(); }
bool HasScreen() { return ActiveBackend().HasScreen(); }
int ScreenRows() { return ActiveBackend().Rows(); }

Event ReadEvent() {
  Present();
  return ActiveBackend().WaitEvent();
}

bool KeyWaiting() { return ActiveBackend().EventWaiting(); }

void Present() { ActiveBackend().Present(TheScreen()); }

void Delay(uint16_t ms) {
  if (ms == 0) return;
  Present();
  ActiveBackend().Sleep(ms);
}

}  // namespace kit
