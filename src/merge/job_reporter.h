// The reporter of a running job: what the engine tells goes on to the
// user's reporter, and a runtime error that ends the job is first a line of
// the job's activity log.
#pragma once
#include <string>

#include "merge/configuration.h"
#include "merge/reporter.h"

namespace merge {

class JobReporter final : public Reporter {
 public:
  JobReporter(const ConfigurationRecord& configuration, Reporter& user) : configuration_(configuration), user_(user) {}
  JobReporter(const JobReporter&) = delete;
  JobReporter& operator=(const JobReporter&) = delete;

  // A line of the configuration's activity log, when it is on.
  void Log(const std::string& message);
  void Tell(const std::string& title, const std::string& text) override { user_.Tell(title, text); }
  void Refuse(const std::string& text) override { user_.Refuse(text); }

 protected:
  void EndRun(dos::ErrorCode code, const std::string& dosName) override;

 private:
  const ConfigurationRecord& configuration_;
  Reporter& user_;
  // A failure while a line is written is the log's own: it is not logged,
  // as the lock the log holds would wait for ever.
  bool logging_ = false;
};

}  // namespace merge
