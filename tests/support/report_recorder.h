// Records what the merge engine tells: each message as the console box line
// ("<title>: <text>", the title trimmed), each refused job as
// "refused: <text>". A runtime error ends the program as batch mode's does
// (tests expect its exit). Header only, on the merge engine alone.
#pragma once
#include <string>
#include <utility>

#include "dos/errors.h"
#include "dos/text_utils.h"
#include "merge/reporter.h"

namespace testing_support {

class ReportRecorder : public merge::Reporter {
 public:
  void Tell(const std::string& title, const std::string& text) override {
    lines_ += dos::TrimBlanks(title) + ": " + text + '\n';
  }
  void Refuse(const std::string& text) override { lines_ += "refused: " + text + '\n'; }

  // What was told since the last Take, one line each, and forgets it.
  std::string Take() { return std::exchange(lines_, {}); }

 protected:
  void EndRun(dos::ErrorCode code, const std::string& dosName) override { dos::RuntimeError(code, dosName); }

 private:
  std::string lines_;
};

}  // namespace testing_support
