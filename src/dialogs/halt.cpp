#include "dialogs/halt.h"

#include <cstdio>
#include <cstdlib>

namespace dialogs {

void RestoreScreenAndHalt(uint16_t code) {
  // Console only for now: the window kit adds the screen reset here.
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace dialogs
