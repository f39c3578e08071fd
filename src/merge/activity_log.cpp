#include "merge/activity_log.h"

#include <cstdio>

#include "dos/errors.h"
#include "dos/located_file.h"
#include "dos/stamp.h"
#include "dos/textfile.h"

namespace merge {

namespace {
constexpr size_t kMaxLine = 255;
}  // namespace

void LogActivity(const ConfigurationRecord& configuration, const std::string& message, Reporter& reporter) {
  if (!configuration.UseActivityLog) return;
  const dos::DateTime now = dos::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d at %02d:%02d:%02d -> ", now.month, now.day,
                now.year, now.hour, now.minute, now.second);
  std::string line = stamp + message;
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  (void)AppendLine(configuration.LogFileName, line, reporter);  // a failed close has been shown; the merge goes on
}

bool LogIsConfigurationFile(const ConfigurationRecord& configuration, const ProgramPaths& paths) {
  return configuration.UseActivityLog &&
         dos::SameHostEntry(dos::Locate(configuration.LogFileName), dos::Locate(paths.ConfigFileName));
}

ConfigurationRecord RunConfiguration(const ConfigurationRecord& configuration, const ProgramPaths& paths) {
  ConfigurationRecord run = configuration;
  if (LogIsConfigurationFile(configuration, paths)) run.UseActivityLog = false;
  return run;
}

bool AppendLine(const std::string& fileName, const std::string& line, Reporter& reporter) {
  // Runs sharing the log append in turns, each line with its CR LF in one
  // write; an end-of-file mark left in the file's last 128 bytes is dropped.
  dos::TextWriter file;
  if (dos::ErrorCode opened = file.OpenAppend(fileName)) reporter.RuntimeError(opened, fileName);
  dos::ErrorCode error = file.Write(line + "\r\n");
  if (error == dos::kOk) error = file.Flush();
  if (error != dos::kOk) reporter.RuntimeError(error, fileName);
  return ReportClose(file.Close(), reporter);
}

}  // namespace merge
