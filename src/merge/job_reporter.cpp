#include "merge/job_reporter.h"

#include "merge/activity_log.h"

namespace merge {

void JobReporter::Log(const std::string& message) {
  logging_ = true;  // left set by a failure: the job ends with it
  LogActivity(configuration_, message, *this);
  logging_ = false;
}

void JobReporter::EndRun(dos::ErrorCode code, const std::string& dosName) {
  if (!logging_) Log(dos::RuntimeErrorText(code, dosName));
  user_.RuntimeError(code, dosName);
}

}  // namespace merge
