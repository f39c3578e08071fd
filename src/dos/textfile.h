// DOS text files: buffered reading with the line rules, and buffered writing.
#pragma once
#include <string>
#include <string_view>

#include "dos/file.h"

namespace dos {

// Reads a DOS text file: a line ends at CR (an LF right after it is skipped,
// any other LF is an ordinary character), at most 255 characters of a line are
// kept, and Ctrl-Z ends the file. Read errors are DOS numbers (100).
class TextReader {
 public:
  static constexpr size_t kMaxLine = 255;
  static constexpr size_t kBufferSize = 64 * 1024;

  explicit TextReader(size_t bufferSize = kBufferSize) : capacity_(bufferSize > 0 ? bufferSize : 1) {}

  int Open(const std::string& dosName);
  bool Eof();                         // physical end or Ctrl-Z reached
  int ReadLine(std::string* line);
  int ReadChar(char* c);              // one byte; Eof() must be false

  // Fast path: the unread bytes in the buffer up to the end or the first
  // Ctrl-Z (refilled when empty; empty at the end). Consume() steps over them.
  std::string_view Peek();
  void Consume(size_t n);

  int Error() const { return error_; }  // first read error, 0 if none
  int Close();
  const std::string& Name() const { return file_.Name(); }

 private:
  void Fill();  // refills when every buffered byte is used
  File file_;
  std::string buffer_;
  size_t capacity_;
  size_t pos_ = 0;
  size_t end_ = 0;      // buffered bytes, up to a Ctrl-Z
  bool eof_ = false;    // nothing more to read from the file
  int error_ = 0;
};

// Buffered writer. Write errors are DOS numbers (101).
class TextWriter {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  TextWriter() = default;
  ~TextWriter();  // closes, so that buffered text is not lost (errors then lost)
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  int Create(const std::string& dosName);
  // Opens an existing file to write at its end; a Ctrl-Z that ends it is overwritten.
  int OpenAppend(const std::string& dosName);
  int Write(std::string_view text);
  int Flush();
  int Close();  // flushes; answers the first error
  const std::string& Name() const { return file_.Name(); }

 private:
  File file_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace dos
