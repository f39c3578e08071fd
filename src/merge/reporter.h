// What the merge engine tells the user goes through this interface, so that
// the engine never draws nor ends the program itself: the screens answer
// with message boxes, batch mode with the same boxes (one line on standard
// error without a terminal) and its list of skipped jobs.
#pragma once
#include <cstdlib>
#include <string>

#include "dos/errors.h"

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

  // A DOS error the run cannot go on from: "Runtime error N: ..." for the
  // file of that DOS name (dos::RuntimeErrorText), logged already where a
  // job's log was in use. Never returns: the program ends, or (batch mode's
  // -k) the job ends by an exception its caller catches.
  [[noreturn]] void RuntimeError(dos::ErrorCode code, const std::string& dosName) {
    EndRun(code, dosName);
    std::abort();  // an EndRun that returns is a programming error
  }

 protected:
  // Ends the run as RuntimeError says; must not return.
  virtual void EndRun(dos::ErrorCode code, const std::string& dosName) = 0;
};

// A close's DOS error: a failure is told as " Error! " "Attempt to close
// file failed!". Answers whether the close succeeded.
[[nodiscard]] bool ReportClose(dos::ErrorCode error, Reporter& reporter);

}  // namespace merge
