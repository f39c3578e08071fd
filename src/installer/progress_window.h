// The progress window over the install dialog: the file being copied, a bar
// of 50 cells and the percentage of files done.
#pragma once
#include <cstdint>
#include <string>

#include "kit/window.h"

namespace installer {

// (done * 100) div all without overflow, never above 100; 0 when all is 0.
unsigned ProgressPercent(uint16_t done, uint16_t all);

class ProgressWindow {
 public:
  ProgressWindow();  // set up, not drawn
  // Draws the window with its sunken box, the empty bar and the two labels.
  void Draw();
  void ShowFile(const std::string& source, const std::string& destination);
  void ShowProgress(uint16_t done, uint16_t all);
  void Erase() { window_.Erase(); }

 private:
  kit::Window window_;
};

}  // namespace installer
