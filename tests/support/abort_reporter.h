// For the fuzz targets: anything the merge engine tells ends the run, as a
// box on an empty headless script would. Header only, on the merge engine alone.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dos/errors.h"
#include "merge/reporter.h"

namespace testing_support {

class AbortReporter : public merge::Reporter {
 public:
  void Tell(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "told: %s%s\n", title.c_str(), text.c_str());
    std::abort();
  }
  void Refuse(const std::string& text) override { Tell("refused: ", text); }

 protected:
  void EndRun(dos::ErrorCode code, const std::string& dosName) override {
    Tell("", dos::RuntimeErrorText(code, dosName));
  }
};

}  // namespace testing_support
