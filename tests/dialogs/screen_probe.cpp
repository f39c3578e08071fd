/*
 * Puts a fresh probe in charge of the kit's screen and prints screen copies row by row.
 */
#include "screen_probe.h"

#include <cstdio>
#include <memory>

#include "kit/kit.h"

namespace dialogs_test {

ScreenProbe& UseProbe() {
  kit::UseHeadless();  // clears the screen
  auto probe = std::make_unique<ScreenProbe>();
  // Taken before the move, after which the kit owns the probe.
  ScreenProbe& ref = *probe;
  kit::UseBackend(std::move(probe));
  return ref;
}

void ScreenProbe::Print(const kit::CellScreen& s) {
  for (int row = 1; row <= kit::kScreenRows; ++row) std::fprintf(stderr, "%s\n", s.Text(row).c_str());
}

}  // namespace dialogs_test
