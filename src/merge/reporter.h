// What the merge engine tells the user goes through this interface, so that
// the engine never draws: the screens answer with message boxes, batch mode
// with the same boxes (one line on standard error without a terminal) and
// its list of skipped jobs.
#pragma once
#include <string>

namespace merge {

class Reporter {
 public:
  virtual ~Reporter() = default;
  // A message the user reads before the engine goes on; the title is the
  // box's (" Error! ", " Information "), the text complete.
  virtual void Tell(const std::string& title, const std::string& text) = 0;
  // A job refused before anything was opened (a missing file, an output that
  // is one of its inputs). The text has been logged already.
  virtual void Refuse(const std::string& text) = 0;
};

// A close's DOS error: a failure is told as " Error! " "Attempt to close
// file failed!". Answers whether the close succeeded.
[[nodiscard]] bool ReportClose(int error, Reporter& reporter);

}  // namespace merge
