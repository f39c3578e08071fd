// A dialog on the headless screen with an error procedure that records what
// it is told. The dialog command table and the help procedures are put back
// afterwards, since they are program-wide.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kit/commands.h"
#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"
#include "role_colors.h"
#include "support/headless_screen.h"

namespace kit_test {

class DialogTest : public testing_support::ScreenTest {
 protected:
  static constexpr kit::Rect kArea{11, 6, 60, 15};

  DialogTest() : dialog_(kArea, DistinctColors()) {
    dialog_.SetErrorProc([this](int code, const std::string& m) { errors_.emplace_back(code, m); });
  }
  ~DialogTest() override {
    kit::Commands(kit::TableKind::kDialog).Bind(kit::Key::kUp, kit::kCmdNone);
    kit::Commands(kit::TableKind::kDialog).Bind(kit::Key::kDown, kit::kCmdNone);
    kit::SetHelpProcEverywhere(nullptr);
  }

  // Screen cell of an interior cell of the dialog where it was opened.
  static int Col(int c) { return kArea.x1 + c - 1; }
  static int Row(int r) { return kArea.y1 + r - 1; }

  kit::Dialog dialog_;
  std::vector<std::pair<int, std::string>> errors_;
};

}  // namespace kit_test
