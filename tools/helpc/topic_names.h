// The topics a help source declares, for resolving cross-reference targets
// and index entries given by number or by name.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace helpc {

class TopicNames {
 public:
  void Declare(uint16_t number, const std::string& name, bool hasName);
  bool IsDeclared(uint16_t number) const { return names_.count(number) != 0; }
  // The topic's name, "" when it has none (or is not declared).
  std::string NameOf(uint16_t number) const;

  // A target is a topic number (all digits) or a topic name (exact match).
  // False with a message in `error` when it names no topic or more than one.
  [[nodiscard]] bool Resolve(std::string_view target, uint16_t* number, std::string* error) const;

 private:
  std::map<uint16_t, std::string> names_;
  std::multimap<std::string, uint16_t> byName_;
};

}  // namespace helpc
