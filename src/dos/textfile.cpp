#include "dos/textfile.h"

#include <algorithm>
#include <cstring>

#include "dos/errors.h"

namespace dos {

namespace {
constexpr char kCtrlZ = 26;
constexpr size_t kAppendScan = 128;  // DOS looks for the end-of-file mark in the last record only
}  // namespace

int TextReader::Open(const std::string& dosName) {
  pos_ = end_ = 0;
  eof_ = false;
  error_ = kOk;
  return file_.OpenRead(dosName);
}

void TextReader::Fill() {
  if (pos_ < end_ || eof_) return;
  pos_ = end_ = 0;
  if (!file_.IsOpen()) {
    eof_ = true;
    return;
  }
  buffer_.resize(capacity_);
  size_t got = 0;
  if (file_.Read(buffer_.data(), capacity_, &got) != kOk) {
    error_ = kDiskReadError;
    eof_ = true;
    return;
  }
  end_ = got;
  if (got == 0) eof_ = true;
  if (const void* mark = std::memchr(buffer_.data(), kCtrlZ, got)) {
    end_ = static_cast<size_t>(static_cast<const char*>(mark) - buffer_.data());
    eof_ = true;
  }
}

bool TextReader::Eof() {
  Fill();
  return pos_ >= end_;
}

int TextReader::ReadChar(char* c) {
  if (!file_.IsOpen()) return kFileNotOpen;
  Fill();
  if (pos_ >= end_) {
    *c = kCtrlZ;  // what DOS hands out past the end
    return error_;
  }
  *c = buffer_[pos_++];
  return kOk;
}

int TextReader::ReadLine(std::string* line) {
  line->clear();
  if (!file_.IsOpen()) return kFileNotOpen;
  for (;;) {
    Fill();
    if (pos_ >= end_) return error_;
    const char* start = buffer_.data() + pos_;
    const size_t available = end_ - pos_;
    const void* cr = std::memchr(start, '\r', available);
    const size_t length = cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - start) : available;
    if (line->size() < kMaxLine) line->append(start, std::min(length, kMaxLine - line->size()));
    pos_ += length;
    if (cr != nullptr) {
      ++pos_;
      Fill();  // the LF may come with the next buffer
      if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
      return error_;
    }
  }
}

std::string_view TextReader::Peek() {
  Fill();
  return std::string_view(buffer_.data() + pos_, end_ - pos_);
}

void TextReader::Consume(size_t n) { pos_ += std::min(n, end_ - pos_); }

int TextReader::Close() {
  pos_ = end_ = 0;
  eof_ = true;
  return file_.Close();
}

TextWriter::~TextWriter() {
  if (file_.IsOpen()) Close();
}

int TextWriter::Create(const std::string& dosName) {
  if (file_.IsOpen()) Close();
  buffer_.clear();
  error_ = kOk;
  return file_.Create(dosName);
}

int TextWriter::OpenAppend(const std::string& dosName) {
  if (file_.IsOpen()) Close();
  buffer_.clear();
  error_ = kOk;
  if (int error = file_.OpenReadWrite(dosName); error != kOk) return error;
  uint64_t size = 0;
  int error = file_.Size(&size);
  const uint64_t tail = size - std::min<uint64_t>(size, kAppendScan);
  char last[kAppendScan];
  size_t got = 0;
  if (error == kOk) error = file_.Seek(tail);
  if (error == kOk) error = file_.Read(last, sizeof last, &got);
  if (error == kOk) {
    const void* mark = std::memchr(last, kCtrlZ, got);
    const uint64_t end = mark != nullptr ? tail + static_cast<uint64_t>(static_cast<const char*>(mark) - last) : size;
    // Text after the mark would stay hidden from every DOS reader; cut it off.
    if (end < size) error = file_.Truncate(end);
    if (error == kOk) error = file_.Seek(end);
  }
  if (error != kOk) file_.Close();
  return error;
}

int TextWriter::Write(std::string_view text) {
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

int TextWriter::Flush() {
  if (!file_.IsOpen()) return kFileNotOpen;
  if (error_ != kOk || buffer_.empty()) return error_;
  error_ = file_.Write(buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_;
}

int TextWriter::Close() {
  if (!file_.IsOpen()) return kFileNotOpen;
  const int flushed = Flush();
  const int closed = file_.Close();
  buffer_.clear();
  error_ = kOk;
  return flushed != kOk ? flushed : closed;
}

}  // namespace dos
