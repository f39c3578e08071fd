// How a job ended, for its callers to act on: batch mode lists a job that did
// not complete as skipped, the screens have shown its message already.
#pragma once
#include <string>
#include <utility>

namespace merge {

enum class JobEnd {
  kCompleted,  // the job ran (a check: every check passed)
  kRefused,    // stopped by a rule before an output was made (a missing file, an output that is an input...)
  kFailed,     // an output could not be closed
};

struct JobOutcome {
  JobEnd end = JobEnd::kCompleted;
  std::string message;  // told and logged already; empty when completed

  static JobOutcome Refused(std::string text) { return {JobEnd::kRefused, std::move(text)}; }
  static JobOutcome Failed(std::string text) { return {JobEnd::kFailed, std::move(text)}; }
  bool completed() const { return end == JobEnd::kCompleted; }
  bool operator==(const JobOutcome&) const = default;
};

}  // namespace merge
