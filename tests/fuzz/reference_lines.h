// The text-file line rules written out plainly, for the fuzz targets: a line
// ends at a CR, a CR LF or a bare LF, 255 characters of it are kept (or the
// limit given), a Ctrl-Z ends the file.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>

namespace fuzz_reference {

inline std::string UpToCtrlZ(const std::string& s) { return s.substr(0, s.find('\x1a')); }

class Lines {
 public:
  explicit Lines(const std::string& bytes, size_t limit = 255) : text_(UpToCtrlZ(bytes)), limit_(limit) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  // The next line; empty at the end.
  std::string Next() {
    if (AtEnd()) return "";
    size_t end = text_.find_first_of("\r\n", at_);
    if (end == std::string::npos) end = text_.size();
    std::string line = text_.substr(at_, std::min<size_t>(end - at_, limit_));
    at_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
    return line;
  }

 private:
  std::string text_;
  size_t limit_;
  size_t at_ = 0;
};

}  // namespace fuzz_reference
