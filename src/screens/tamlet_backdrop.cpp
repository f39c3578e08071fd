/*
 * Creates the background window, has it patterned and sets one centred line into the bottom of its
 * frame.
 */
#include "screens/tamlet_backdrop.h"

#include <memory>
#include <string>

#include "dialogs/backdrop.h"
#include "kit/colors.h"

namespace screens {
namespace {

constexpr const char* kBackdropText = "Tamlet  ";
constexpr const char* kMakerLine = " Tamlet Template Merge  -  KORA Software ";
constexpr uint8_t kLightGrey = 0x07;  // on black

}  // namespace

void ShowBackdrop() {
  // Lives for the whole run: every other window opens over it.
  static std::unique_ptr<kit::Window> backdrop;
  kit::ColorSet plain;
  plain.Set(kit::Role::kText, kLightGrey, kLightGrey);
  backdrop = std::make_unique<kit::Window>(dialogs::kBackdropInterior, plain);
  dialogs::InitBackdrop(*backdrop, kBackdropText, true);
  const int frameWidth = backdrop->FrameRect().Width();
  const int frameHeight = backdrop->FrameRect().Height();
  const std::string line = kMakerLine;
  // In a frame 80 wide, for example, the 41 characters start at column (80 - 41) / 2 = 19.
  backdrop->AddFramePiece((frameWidth - static_cast<int>(line.size())) / 2, frameHeight - 1, line,
                          kLightGrey);
  // The piece was added after InitBackdrop, so the window is drawn again with it.
  backdrop->Redraw();
}

}  // namespace screens
