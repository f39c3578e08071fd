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
  int Fill();
  File file_;
  std::string buffer_;
  size_t pos_ = 0;
  bool eof_ = false;
  int error_ = 0;
};

// Buffered writer. Write errors are DOS numbers (101).
class TextWriter {
 public:
  int Create(const std::string& dosName);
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
