#include "dos/textfile.h"

#include <algorithm>
#include <cstring>

#include "dos/errors.h"

namespace dos {

namespace {
constexpr char kCtrlZ = 26;
}  // namespace

ErrorCode TextReader::Open(const std::string& dosName) { return Open(Locate(dosName)); }

ErrorCode TextReader::Open(const LocatedFile& file) {
  pos_ = end_ = 0;
  eof_ = false;
  error_ = kOk;
  return file_.OpenRead(file);
}

void TextReader::Fill() {
  if (pos_ < end_ || eof_) return;
  pos_ = end_ = 0;
  if (!file_.IsOpen()) {
    eof_ = true;
    return;
  }
  // Not zeroed: only the pages a read fills are ever touched.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
  size_t got = 0;
  if (file_.Read(buffer_.get(), capacity_, &got) != kOk) {
    error_ = kDiskReadError;
    eof_ = true;
    return;
  }
  end_ = got;
  // Only an empty read is the end: CON (a pipe, a keyboard) gives what is
  // there at each read, and more may follow.
  if (got == 0) eof_ = true;
  if (const void* mark = std::memchr(buffer_.get(), kCtrlZ, got)) {
    end_ = static_cast<size_t>(static_cast<const char*>(mark) - buffer_.get());
    eof_ = true;
  }
}

bool TextReader::Eof() {
  Fill();
  return pos_ >= end_;
}

ErrorCode TextReader::ReadChar(char* c) {
  if (!file_.IsOpen()) return kFileNotOpen;
  Fill();
  if (pos_ >= end_) {
    *c = kCtrlZ;  // what DOS hands out past the end
    return error_;
  }
  *c = buffer_[pos_++];
  return kOk;
}

// The line goes on past the buffered bytes (or none are buffered): what is
// kept of it is copied.
ErrorCode TextReader::ReadLineSlowly(std::string_view* line) {
  *line = {};
  if (!file_.IsOpen()) return kFileNotOpen;
  crossing_.clear();
  for (;;) {
    Fill();
    if (pos_ >= end_) break;
    const char* start = buffer_.get() + pos_;
    const char* stop = buffer_.get() + end_;
    const char* brk = FindEither(start, stop, '\r', '\n');
    const size_t length = static_cast<size_t>(brk - start);
    if (crossing_.size() < maxLine_) crossing_.append(start, std::min(length, maxLine_ - crossing_.size()));
    pos_ += length;
    if (brk != stop) {
      ++pos_;
      if (*brk == '\r') {
        Fill();
        if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
      }
      break;
    }
  }
  *line = crossing_;
  return error_;
}

ErrorCode TextReader::ReadLine(std::string* line) {
  std::string_view view;
  const ErrorCode error = ReadLine(&view);
  line->assign(view);
  return error;
}

std::string_view TextReader::Peek() {
  Fill();
  return std::string_view(buffer_.get() + pos_, end_ - pos_);
}

void TextReader::Consume(size_t n) { pos_ += std::min(n, end_ - pos_); }

ErrorCode TextReader::Close() {
  pos_ = end_ = 0;
  eof_ = true;
  return file_.Close();
}

TextWriter::~TextWriter() {
  if (file_.IsOpen()) (void)Close();  // no one is left to tell
}

ErrorCode TextWriter::Create(const std::string& dosName) {
  if (file_.IsOpen()) (void)Close();  // the file written before is let go of, as by the destructor
  buffer_.clear();
  error_ = kOk;
  return file_.Create(dosName);
}

ErrorCode TextWriter::OpenAppend(const std::string& dosName) {
  if (file_.IsOpen()) (void)Close();  // the file written before is let go of, as by the destructor
  buffer_.clear();
  error_ = kOk;
  return file_.OpenAppend(dosName);
}

ErrorCode TextWriter::Write(std::string_view text) {
  if (!file_.IsOpen()) return kFileNotOpen;
  if (error_ != kOk) return error_;
  if (buffer_.size() + text.size() > kBufferSize && Flush() != kOk) return error_;
  if (text.size() >= kBufferSize) {
    error_ = file_.Write(text.data(), text.size());
    return error_;
  }
  buffer_.append(text);
  return kOk;
}

ErrorCode TextWriter::Flush() {
  if (!file_.IsOpen()) return kFileNotOpen;
  if (error_ != kOk || buffer_.empty()) return error_;
  error_ = file_.Write(buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_;
}

ErrorCode TextWriter::Close() {
  if (!file_.IsOpen()) return kFileNotOpen;
  const ErrorCode flushed = Flush();
  const ErrorCode closed = file_.Close();
  buffer_.clear();
  error_ = kOk;
  return flushed != kOk ? flushed : closed;
}

}  // namespace dos
