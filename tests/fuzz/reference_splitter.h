// The splitting rules of delimited records written out plainly, one step per
// rule, for the fuzz targets to hold the real splitter and the merge against.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz_reference {

struct Splitter {
  char quote = '"';
  char separator = ',';
  bool trim = false;
  uint8_t next = 0;  // the stored position after the separator, 8 bits

  // One field from index i: whether there is one, its text, and the index
  // after the separator that follows it (npos when none follows).
  struct Scan {
    bool found = false;
    std::string text;
    size_t after = std::string::npos;
  };

  static void DropTrailingBlanks(std::string* s) {
    while (!s->empty() && s->back() == ' ') s->pop_back();
  }

  Scan ScanField(std::string_view r, size_t i) const {
    const size_t npos = std::string::npos;
    if (i >= r.size()) return {true, "", npos};
    if (separator != ' ') {
      while (i < r.size() && r[i] == ' ') ++i;
      if (i == r.size()) return {};
    }
    Scan scan;
    size_t end;
    if (quote != 0 && r[i] == quote) {
      if (++i == r.size()) return {};
      if (trim) {
        while (i < r.size() && r[i] == ' ') ++i;
        if (i == r.size()) return {};
      }
      const size_t close = r.find(quote, i);
      if (close == npos) return {};
      scan.text = std::string(r.substr(i, close - i));
      end = r.find(separator, close + 1);
    } else {
      end = r.find(separator, i);
      scan.text = std::string(r.substr(i, end == npos ? npos : end - i));
    }
    if (trim) DropTrailingBlanks(&scan.text);
    scan.found = true;
    scan.after = end == npos ? npos : end + 1;
    return scan;
  }

  std::string Deliver(const Scan& scan, size_t maxLength) {
    if (!scan.found) {
      next = 0;
      return "";
    }
    const size_t position = scan.after == std::string::npos ? 0 : scan.after + 1;
    next = position > 255 ? 0 : static_cast<uint8_t>(position);
    return scan.text.substr(0, maxLength);
  }

  std::string Extract(std::string_view r, unsigned n, size_t maxLength) {
    size_t at = 0;
    for (unsigned k = 1; k < n; ++k) {
      const Scan scan = ScanField(r, at);
      if (!scan.found || scan.after == std::string::npos) return Deliver({}, maxLength);
      at = scan.after;
    }
    return Deliver(ScanField(r, at), maxLength);
  }

  std::string Next(std::string_view r, size_t maxLength) {
    const size_t start = next == 0 ? 1 : next;
    if (start > r.size() + 1) return Deliver({}, maxLength);
    return Deliver(ScanField(r, start - 1), maxLength);
  }
};

}  // namespace fuzz_reference
