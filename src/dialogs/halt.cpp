#include "dialogs/halt.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/screen_ops.h"
#include "kit/kit.h"

namespace dialogs {

void RestoreScreenAndHalt(uint16_t code) {
  FillScreen(' ', 7, 0);
  ResetScreen();
  kit::Present();
  kit::ShutdownKit();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace dialogs
