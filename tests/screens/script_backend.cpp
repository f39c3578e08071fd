/*
 * Plays a queued script of events and checks to the screens. The builder calls append to one queue
 * and return the backend for chaining, while WaitEvent takes from its front, running each check it
 * meets until it finds an event to hand over.
 */
#include "script_backend.h"

#include <cctype>

#include "kit/headless_backend.h"

namespace screens_test {

kit::Event ScriptBackend::WaitEvent() {
  while (!script_.empty()) {
    auto next = std::move(script_.front());
    // Taken off before it is used, so a check that reads Pending does not count itself.
    script_.pop_front();
    if (auto* e = std::get_if<kit::Event>(&next)) return *e;
    std::get<Check>(next)();
  }
  // Reached only with the queue empty, so checks at the end of a script still run before the
  // throw.
  throw kit::ScriptExhausted();
}

ScriptBackend& ScriptBackend::Press(kit::Key k) {
  script_.emplace_back(kit::Event::OfKey(k));
  return *this;
}

ScriptBackend& ScriptBackend::Type(std::string_view cp437Text) {
  for (char c : cp437Text) script_.emplace_back(kit::Event::OfChar(static_cast<uint8_t>(c)));
  return *this;
}

ScriptBackend& ScriptBackend::Alt(char letter) {
  script_.emplace_back(kit::Event::OfAlt(static_cast<char>(std::toupper(letter))));
  return *this;
}

ScriptBackend& ScriptBackend::Click(int col, int row) {
  script_.emplace_back(kit::Event::Mouse(kit::EventType::kMouseDown, col, row));
  script_.emplace_back(kit::Event::Mouse(kit::EventType::kMouseUp, col, row));
  return *this;
}

ScriptBackend& ScriptBackend::MouseDown(int col, int row) {
  script_.emplace_back(kit::Event::Mouse(kit::EventType::kMouseDown, col, row));
  return *this;
}

ScriptBackend& ScriptBackend::Then(Check check) {
  script_.emplace_back(std::move(check));
  return *this;
}

}  // namespace screens_test
