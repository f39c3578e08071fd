// Records the message boxes shown without a screen (the console form) for its
// lifetime, in place of their lines on stderr. Header only: the support
// library itself does not link the dialogs.
#pragma once
#include <string>
#include <vector>

#include "dialogs/console_message.h"

namespace testing_support {

class BoxRecorder {
 public:
  BoxRecorder() {
    dialogs::SetConsoleBoxSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~BoxRecorder() { dialogs::SetConsoleBoxSink(nullptr); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  // The boxes shown since the last Take, one "<title>: <text>\n" line each
  // (as stderr would have them, without the program's name), and forgets them.
  std::string Take() {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    lines_.clear();
    return text;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace testing_support
