// DOS text files: buffered reading with the line rules, and buffered writing.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "dos/errors.h"
#include "dos/byte_scan.h"
#include "dos/file.h"

namespace dos {

// What an editor or a spreadsheet saving UTF-8 may put before a text file's first byte.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads a DOS text file: a line ends at CR, at CR LF or at a bare LF (files
// made with Linux tools), at most 255 characters of a line are kept (the
// rest of the line is skipped), and Ctrl-Z ends the file. Read errors are
// DOS numbers (100).
class TextReader {
 public:
  static constexpr size_t kMaxLine = 255;
  static constexpr size_t kWholeLines = static_cast<size_t>(-1);  // a reader that cuts no line
  static constexpr size_t kBufferSize = 64 * 1024;

  explicit TextReader(size_t bufferSize = kBufferSize, size_t maxLine = kMaxLine)
      : capacity_(bufferSize > 0 ? bufferSize : 1), maxLine_(maxLine) {}

  [[nodiscard]] ErrorCode Open(const std::string& dosName);
  [[nodiscard]] ErrorCode Open(const LocatedFile& file);  // what was located (File::OpenRead)
  void SetLineLimit(size_t maxLine) { maxLine_ = maxLine; }  // for the lines read from now on
  bool Eof();  // physical end or Ctrl-Z reached
  // The next line as a view that holds until the reader is used again (Eof
  // included): into the buffer, or into a copy when the line crosses its end.
  [[nodiscard]] ErrorCode ReadLine(std::string_view* line) {
    if (pos_ < end_) {  // the usual case: a whole line in the buffer
      const char* start = buffer_.get() + pos_;
      const char* stop = buffer_.get() + end_;
      const char* brk = FindEither(start, stop, '\r', '\n');
      // A CR that ends the buffer may have its LF in the next one.
      if (brk != stop && (*brk == '\n' || brk + 1 != stop)) {
        *line = std::string_view(start, std::min(static_cast<size_t>(brk - start), maxLine_));
        pos_ = static_cast<size_t>(brk + 1 - buffer_.get());
        if (*brk == '\r' && buffer_[pos_] == '\n') ++pos_;
        return error_;
      }
    }
    return ReadLineSlowly(line);
  }
  [[nodiscard]] ErrorCode ReadLine(std::string* line);
  [[nodiscard]] ErrorCode ReadChar(char* c);  // one byte; Eof() must be false

  // Fast path: the unread bytes in the buffer up to the end or the first
  // Ctrl-Z (refilled when empty; empty at the end). Consume() steps over them.
  std::string_view Peek();
  void Consume(size_t n);

  ErrorCode Error() const { return error_; }  // first read error, 0 if none
  [[nodiscard]] ErrorCode Close();
  const std::string& Name() const { return file_.Name(); }

 private:
  void Fill();  // refills when every buffered byte is used
  ErrorCode ReadLineSlowly(std::string_view* line);  // refills; copies a line that crosses
  File file_;
  std::unique_ptr<char[]> buffer_;
  std::string crossing_;  // a line that crossed the buffer's end
  size_t capacity_;
  size_t maxLine_;
  size_t pos_ = 0;
  size_t end_ = 0;      // buffered bytes, up to a Ctrl-Z
  bool eof_ = false;    // nothing more to read from the file
  ErrorCode error_ = kOk;
};

// Buffered writer. Write errors are DOS numbers (101).
class TextWriter {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  TextWriter() = default;
  ~TextWriter();  // closes, so that buffered text is not lost (errors then lost)
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  [[nodiscard]] ErrorCode Create(const std::string& dosName);
  // Opens to write at the end, creating the file when missing (File::OpenAppend).
  [[nodiscard]] ErrorCode OpenAppend(const std::string& dosName);
  [[nodiscard]] ErrorCode Write(std::string_view text);
  [[nodiscard]] ErrorCode Flush();
  [[nodiscard]] ErrorCode Close();  // flushes; answers the first error
  const std::string& Name() const { return file_.Name(); }

 private:
  File file_;
  std::string buffer_;
  ErrorCode error_ = kOk;
};

}  // namespace dos
