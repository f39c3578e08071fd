// The progress window over the install dialog: the file being copied, a bar
// of 50 cells and the percentage of files done.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/window.h"

namespace installer {

// (done * 100) div all without overflow for any count of files a directory
// can hold, never above 100; 0 when all is 0.
unsigned ProgressPercent(size_t done, size_t all);

class ProgressWindow {
 public:
  ProgressWindow();  // set up, not drawn
  // Draws the window with its sunken box, the empty bar and the two labels,
  // and shows it at once; the copying that follows reads no keys.
  void Draw();
  void ShowFile(const std::string& source, const std::string& destination);
  void ShowProgress(size_t done, size_t all);
  // Called while a file is copied: what changed and is not yet on the
  // terminal goes there once the interval has passed, so that a long copy
  // shows its own file name, not the one before it or none.
  void Refresh() { Present(false); }
  void Erase() { window_.Erase(); }

 private:
  // Puts the changes on the terminal, at most once per kPresentInterval
  // unless `now`: a write to the terminal costs more than copying a small file.
  void Present(bool now);
  kit::Window window_;
  std::chrono::steady_clock::time_point presented_{};
};

}  // namespace installer
