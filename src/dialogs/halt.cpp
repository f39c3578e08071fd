/*
 * Clears the screen, presents that clean state while the kit still runs, then shuts it down before
 * exiting.
 */
#include "dialogs/halt.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/screen_ops.h"
#include "kit/kit.h"

namespace dialogs {

void RestoreScreen() {
  FillScreen(' ', 7, 0);
  ResetScreen();
  kit::Present();
  kit::ShutdownKit();
}

void RestoreScreenAndHalt(uint16_t code) {
  RestoreScreen();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace dialogs
