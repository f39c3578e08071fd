// The merge output: a fixed buffer filled inline, written out when full, to
// a replacement that takes the output's name when it is closed. A failure
// is logged and ends the program; the old output stays as it was.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dos/file.h"
#include "dos/located_file.h"
#include "merge/reporter.h"

namespace merge {

class OutputFile {
 public:
  // 64 KiB: a 200 MB plain template went out faster than with 128 or 256.
  // Handing long plain stretches to copy_file_range instead was slower still
  // (63 ms against 55 ms for 200 MB, cat 53 ms): the bytes are read for the
  // marker scan anyway, and writing them from the buffer is the cheaper copy.
  static constexpr size_t kBufferSize = 64 * 1024;

  explicit OutputFile(size_t bufferSize = kBufferSize);
  // Creates the replacement of the located file (a device or FIFO is
  // written in place); `name` is the name a failure is reported under.
  // A failure is logged through `log` (which may be empty) before it ends the program.
  using Log = std::function<void(const std::string& message)>;
  void Create(const dos::LocatedFile& file, const std::string& name, Log log = {});

  // Whatever fits goes into the buffer; the rest, and every write of the
  // buffer's size or more, takes the slow path. Nothing is checked here:
  // a write error can only come from the slow path.
  void Write(std::string_view text) {
    if (text.size() < static_cast<size_t>(limit_ - next_)) {
      next_ = std::copy(text.begin(), text.end(), next_);  // a memmove; an empty view may have no data
    } else {
      WriteSlowly(text);
    }
  }
  void Repeat(char c, size_t count) {  // count copies of c
    if (count < static_cast<size_t>(limit_ - next_)) {
      std::memset(next_, c, count);
      next_ += count;
    } else {
      RepeatSlowly(c, count);
    }
  }

  // Flushes (a failure ends the program) and closes, telling a close failure.
  [[nodiscard]] bool Close(Reporter& reporter);

 private:
  void WriteSlowly(std::string_view text);
  void RepeatSlowly(char c, size_t count);
  void Flush();
  void Check(int error) const;

  const size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;   // the buffer's first free byte
  char* limit_ = nullptr;  // its end; both null until the file is created
  dos::File file_;
  std::string name_;
  Log log_;
};

}  // namespace merge
