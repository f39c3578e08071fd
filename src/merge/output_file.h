// The merge output: a fixed buffer filled inline, written out when full, to
// a replacement that takes the output's name when it is closed. A failure
// is logged and ends the run; the old output stays as it was.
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

  // A failure ends the run through the reporter.
  explicit OutputFile(Reporter& reporter, size_t bufferSize = kBufferSize);
  // Creates the replacement of the located file (a device or FIFO is
  // written in place); `name` is the name a failure is reported under.
  // A failure is logged through `log` (which may be empty) before it ends the run.
  using Log = std::function<void(const std::string& message)>;
  void Create(const dos::LocatedFile& file, const std::string& name, Log log = {});

  // Whatever fits goes into the buffer; the rest, and every write of the
  // buffer's size or more, takes the slow path. Nothing is checked here:
  // a write error can only come from the slow path.
  void Write(std::string_view text) {
    if (text.size() < static_cast<size_t>(limit_ - next_)) {
      next_ = CopyBytes(next_, text.data(), text.size());
    } else {
      WriteSlowly(text);
    }
  }
  void Repeat(char c, size_t count) {  // count copies of c
    const size_t room = static_cast<size_t>(limit_ - next_);
    if (count <= kShort && room > kShort) {
      // The padding of a short field: one store of kShort, of which what
      // lies past the count is free buffer, overwritten by what follows.
      char run[kShort];
      std::memset(run, c, kShort);
      std::memcpy(next_, run, kShort);
      next_ += count;
    } else if (count < room) {
      std::memset(next_, c, count);
      next_ += count;
    } else {
      RepeatSlowly(c, count);
    }
  }

  // Flushes (a failure ends the run) and closes, telling a close failure.
  [[nodiscard]] bool Close();

 private:
  static constexpr size_t kShort = 16;

  // The text between two fields and most values are a few bytes long: copied
  // here with two moves that may overlap, as a call to memmove cost more than
  // the copy. An empty text may have no data.
  static char* CopyBytes(char* to, const char* from, size_t n) {
    if (n > 2 * kShort) {
      std::memcpy(to, from, n);
    } else if (n > kShort) {
      CopyEnds<kShort>(to, from, n);
    } else if (n >= 8) {
      CopyEnds<8>(to, from, n);
    } else if (n >= 4) {
      CopyEnds<4>(to, from, n);
    } else if (n > 0) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
    return to + n;
  }
  template <size_t kWidth>  // kWidth <= n <= 2 * kWidth
  static void CopyEnds(char* to, const char* from, size_t n) {
    char first[kWidth], last[kWidth];
    std::memcpy(first, from, kWidth);
    std::memcpy(last, from + n - kWidth, kWidth);
    std::memcpy(to, first, kWidth);
    std::memcpy(to + n - kWidth, last, kWidth);
  }
  void WriteSlowly(std::string_view text);
  void RepeatSlowly(char c, size_t count);
  void Flush();
  void Check(dos::ErrorCode error) const;

  Reporter& reporter_;
  const size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;   // the buffer's first free byte
  char* limit_ = nullptr;  // its end; both null until the file is created
  dos::File file_;
  std::string name_;
  Log log_;
};

}  // namespace merge
