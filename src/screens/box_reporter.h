// The merge engine's messages as the library's message boxes.
#pragma once
#include <string>

#include "merge/reporter.h"

namespace screens {

class BoxReporter : public merge::Reporter {
 public:
  void Tell(const std::string& title, const std::string& text) override;
  // A refused job in the menus: " Error! " and the reason.
  void Refuse(const std::string& text) override;

 protected:
  // The screen is given back (the kit's fatal hook), then the DOS end:
  // the line on standard error and the exit code N.
  void EndRun(dos::ErrorCode code, const std::string& dosName) override;
};

}  // namespace screens
