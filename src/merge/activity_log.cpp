#include "merge/activity_log.h"

#include <cstdio>
#include <cstring>

#include "dialogs/file_utils.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/stamp.h"
#include "merge/configuration.h"

namespace merge {

namespace {

constexpr size_t kMaxLine = 255;
constexpr uint64_t kEofMarkWindow = 128;
constexpr char kCtrlZ = 26;

void Check(int error, const dos::File& file, const std::string& fileName) {
  if (error != dos::kOk) dos::RuntimeError(error, file.Name().empty() ? fileName : file.Name());
}

// Opens an existing file for appending, cut at the first Ctrl-Z of its tail.
void OpenForAppend(dos::File* file, const std::string& fileName) {
  Check(file->OpenReadWrite(fileName), *file, fileName);
  uint64_t size = 0;
  Check(file->Size(&size), *file, fileName);
  const uint64_t tail = size < kEofMarkWindow ? size : kEofMarkWindow;
  char buffer[kEofMarkWindow];
  size_t got = 0;
  Check(file->Seek(size - tail), *file, fileName);
  Check(file->Read(buffer, tail, &got), *file, fileName);
  if (const void* mark = std::memchr(buffer, kCtrlZ, got)) {
    size = size - tail + (static_cast<const char*>(mark) - buffer);
    Check(file->Truncate(size), *file, fileName);
  }
  Check(file->Seek(size), *file, fileName);
}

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
  dos::File file;
  if (dialogs::FileExists(fileName)) {
    OpenForAppend(&file, fileName);
  } else {
    Check(file.Create(fileName), file, fileName);
  }
  const std::string text = line + "\r\n";
  Check(file.Write(text.data(), text.size()), file, fileName);
  return dialogs::CloseWithMessage(file);
}

}  // namespace merge
