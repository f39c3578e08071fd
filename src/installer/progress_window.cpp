/*
 * Shows the progress of a copy as file names, a bar and a percentage. Draw paints the empty bar;
 * ShowFile and ShowProgress then rewrite their own rows and leave it to Present to limit how often
 * the terminal is written. The bar is only ever extended, so going back to a lower count needs a
 * new Draw.
 */
#include "installer/progress_window.h"

#include <algorithm>

#include "dialogs/dialog_setup.h"
#include "dialogs/frames.h"
#include "dialogs/palettes.h"
#include "kit/kit.h"

namespace installer {

namespace {

constexpr int kWidth = 72;
constexpr int kBarColumn = 11;
constexpr int kBarCells = 50;
constexpr uint8_t kText = 0x70;       // black on light grey
constexpr uint8_t kFileText = 0x71;   // blue on light grey
constexpr uint8_t kBarFilled = 0x7E;  // yellow on light grey
constexpr uint8_t kEmptyCell = 177;   // ▒
constexpr uint8_t kFullCell = 219;    // █
constexpr auto kPresentInterval = std::chrono::milliseconds(40);

}  // namespace

unsigned ProgressPercent(size_t done, size_t all) {
  if (all == 0) return 0;
  // Clamped first, so 9 of 8 gives 100, and widened to 64 bits before the multiplication. 3 of 7
  // gives 300 / 7 = 42.
  const uint64_t part = std::min(done, all);
  return static_cast<unsigned>(part * 100u / all);
}

ProgressWindow::ProgressWindow() : window_({4, 18, 75, 23}, dialogs::GreyPalette.colors) {
  dialogs::InitRawWindow(window_, kText, true, dialogs::GreyPalette);
}

void ProgressWindow::Draw() {
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  window_.Clear(kText);
  dialogs::Draw3DBox(window_, 9, 3, 62, 5, kText, 0x7F);
  window_.WriteAt(6, 4, "0%", kText);
  window_.WriteAt(kBarColumn, 4, std::string(kBarCells, static_cast<char>(kEmptyCell)), kText);
  window_.WriteAt(64, 4, "100%", kText);
  window_.Draw();
  Present(true);
}

void ProgressWindow::Present(bool now) {
  const auto time = std::chrono::steady_clock::now();
  // Leaves presented_ alone, so the interval still runs from the last real write.
  if (!now && time - presented_ < kPresentInterval) return;
  presented_ = time;
  kit::Present();
}

void ProgressWindow::ShowFile(const std::string& source, const std::string& destination) {
  // Grey on grey: the box wipes both rows, so a shorter name leaves no rest of a longer one.
  dialogs::Draw3DBox(window_, 1, 1, kWidth, 2, 0x77, 0x77);
  window_.WriteCentred(1, "Copying file " + source, kFileText);
  window_.WriteCentred(2, "To " + destination, kFileText);
  Present(false);
}

void ProgressWindow::ShowProgress(size_t done, size_t all) {
  kit::Screen().SetCursorShape(kit::CursorShape::kHidden);
  const unsigned percent = ProgressPercent(done, all);
  // One cell stands for 2 percent: 47 fills 23 cells, 1 fills none.
  if (percent >= 2) {
    window_.WriteAt(kBarColumn, 4, std::string(percent / 2, static_cast<char>(kFullCell)),
                    kBarFilled);
  }
  window_.WriteCentred(6, "Percent Complete = " + std::to_string(percent) + "%", kText);
  Present(done >= all);
}

}  // namespace installer
