// The activity log's lines without their 26-character date and time prefix.
#pragma once
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> LogMessages(const std::string& log) {
  std::vector<std::string> messages;
  size_t start = 0;
  for (size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    messages.push_back(log.substr(start + 26, end - start - 26));
  }
  return messages;
}

}  // namespace testing_support
