/*
 * Keeps two maps, number to name and name to numbers, both filled by Declare, from which Resolve
 * turns a target into one declared number or an error message.
 */
#include "helpc/topic_names.h"

#include <algorithm>

namespace helpc {

void TopicNames::Declare(uint16_t number, const std::string& name, bool hasName) {
  names_[number] = name;
  if (hasName) byName_.emplace(name, number);
}

std::string TopicNames::NameOf(uint16_t number) const {
  auto it = names_.find(number);
  return it == names_.end() ? "" : it->second;
}

bool TopicNames::Resolve(std::string_view target, uint16_t* number, std::string* error) const {
  std::string text(target);
  // Must come first: all_of is true for an empty string, and std::stoul would throw on it.
  if (text.empty()) {
    *error = "empty topic target";
    return false;
  }
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // More than five digits become 0, which is refused below, so std::stoul cannot overflow; 65536
    // is refused before the cast would wrap it to 0.
    unsigned long value = text.size() <= 5 ? std::stoul(text) : 0;
    if (value == 0 || value > 0xFFFF || !IsDeclared(static_cast<uint16_t>(value))) {
      *error = "topic " + text + " is not defined";
      return false;
    }
    *number = static_cast<uint16_t>(value);
    return true;
  }
  auto [first, last] = byName_.equal_range(text);
  if (first == last) {
    *error = "no topic is named \"" + text + "\"";
    return false;
  }
  // Equal names sit side by side in the multimap, so a second entry before `last` means the name
  // is ambiguous.
  if (std::next(first) != last) {
    *error = "topics " + std::to_string(first->second) + " and " +
             std::to_string(std::next(first)->second) + " are both named \"" + text +
             "\": refer to one by number";
    return false;
  }
  *number = first->second;
  return true;
}

}  // namespace helpc
