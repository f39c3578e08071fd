// A scripted backend for walking the real screens: keys and mouse events
// interleaved with checks that run while a screen waits for its next event.
// Keys reach a screen only when it waits, never as type-ahead, so that the
// boxes that drop one waiting key do not eat the script.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/backend.h"
#include "kit/event.h"

namespace screens_test {

class ScriptBackend : public kit::Backend {
 public:
  using Check = std::function<void()>;

  bool HasScreen() const override { return true; }
  void Present(const kit::CellScreen&) override {}
  kit::Event WaitEvent() override;  // throws kit::ScriptExhausted when nothing is left
  bool EventWaiting() override { return false; }
  void Sleep(uint16_t ms) override { sleeps_.push_back(ms); }

  ScriptBackend& Press(kit::Key k);
  ScriptBackend& Type(std::string_view cp437Text);
  ScriptBackend& Alt(char letter);
  ScriptBackend& Click(int col, int row);
  // The button goes down only: a screen that closes on it leaves no release behind.
  ScriptBackend& MouseDown(int col, int row);
  // Runs when the screen next waits for input, before the events after it.
  ScriptBackend& Then(Check check);

  size_t Pending() const { return script_.size(); }
  // The pause of every explode step so far; ForgetSleeps starts afresh.
  const std::vector<uint16_t>& Sleeps() const { return sleeps_; }
  void ForgetSleeps() { sleeps_.clear(); }

 private:
  std::deque<std::variant<kit::Event, Check>> script_;
  std::vector<uint16_t> sleeps_;
};

}  // namespace screens_test
