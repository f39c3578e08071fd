#include "merge/activity_log.h"

#include <cstdio>

#include "dialogs/file_utils.h"
#include "dos/errors.h"
#include "dos/stamp.h"
#include "dos/textfile.h"
#include "merge/configuration.h"

namespace merge {

namespace {
constexpr size_t kMaxLine = 255;
}  // namespace

void LogActivity(const std::string& message) {
  if (!Configuration.UseActivityLog) return;
  const dos::DateTime now = dos::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d at %02d:%02d:%02d -> ", now.month, now.day,
                now.year, now.hour, now.minute, now.second);
  std::string line = stamp + message;
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  AppendLine(Configuration.LogFileName, line);
}

bool AppendLine(const std::string& fileName, const std::string& line) {
  // Appending drops an end-of-file mark left in the file's last 128 bytes.
  dos::TextWriter file;
  const int opened = dialogs::FileExists(fileName) ? file.OpenAppend(fileName) : file.Create(fileName);
  if (opened != dos::kOk) dos::RuntimeError(opened, fileName);
  file.Write(line);
  file.Write("\r\n");
  if (int error = file.Flush()) dos::RuntimeError(error, fileName);
  return dialogs::CloseWithMessage(file);
}

}  // namespace merge
