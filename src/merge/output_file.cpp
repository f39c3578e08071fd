#include "merge/output_file.h"

#include <algorithm>
#include <utility>

#include "dos/errors.h"

namespace merge {

OutputFile::OutputFile(Reporter& reporter, size_t bufferSize)
    : reporter_(reporter), capacity_(std::max<size_t>(bufferSize, 1)) {}

void OutputFile::Create(const dos::LocatedFile& file, const std::string& name, Log log) {
  name_ = name;
  log_ = std::move(log);
  // Written beside the old output and renamed over it when whole: a run
  // that fails keeps the old one. Not synced first: the inputs make it again.
  if (dos::ErrorCode error = file_.CreateReplacement(file, false); error != dos::kOk) {
    if (log_) log_("The output file " + name_ + " could not be created (" + dos::ErrorText(error) + ")!");
    reporter_.RuntimeError(error, name_);  // file_ still holds the name of the file before, if any
  }
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);  // untouched until used
  next_ = buffer_.get();
  limit_ = next_ + capacity_;
}

void OutputFile::Flush() {
  if (next_ == nullptr) Check(dos::kFileNotOpen);
  const size_t used = static_cast<size_t>(next_ - buffer_.get());
  next_ = buffer_.get();
  if (used > 0) Check(file_.Write(buffer_.get(), used));
}

// The buffer is filled to its end before it is written, so that the file
// grows in whole buffers.
void OutputFile::WriteSlowly(std::string_view text) {
  if (next_ == nullptr) Check(dos::kFileNotOpen);
  if (text.size() >= capacity_) {
    Flush();
    Check(file_.Write(text.data(), text.size()));  // a long plain stretch goes out without a copy
    return;
  }
  const size_t room = static_cast<size_t>(limit_ - next_);
  std::copy_n(text.begin(), room, next_);
  next_ = limit_;
  Flush();
  next_ = std::copy(text.begin() + room, text.end(), next_);
}

void OutputFile::RepeatSlowly(char c, size_t count) {
  if (next_ == nullptr) Check(dos::kFileNotOpen);
  for (;;) {
    const size_t n = std::min(count, static_cast<size_t>(limit_ - next_));
    std::memset(next_, c, n);
    next_ += n;
    count -= n;
    if (count == 0) return;
    Flush();
  }
}

bool OutputFile::Close() {
  Flush();
  return ReportClose(file_.Close(), reporter_);
}

void OutputFile::Check(dos::ErrorCode error) const {
  if (error == dos::kOk) return;
  if (log_) log_("The output file " + name_ + " could not be written (" + dos::ErrorText(error) + ")!");
  reporter_.RuntimeError(error, file_.Name().empty() ? name_ : file_.Name());
}

}  // namespace merge
