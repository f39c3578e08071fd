// The backend tests drive: a script of events and checks, and the cell screen
// to read. Scripted events reach the program only when it waits for one, as
// keys typed at a prompt do; only TypeAhead() events are already waiting when
// a dialog opens (and are what DiscardKey drops).
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/backend/backend.h"

namespace kit {

// Thrown when a modal loop waits on an empty script: the test fails at once.
struct ScriptExhausted : std::logic_error {
  ScriptExhausted() : std::logic_error("headless script exhausted: the screen waited for input") {}
};

class HeadlessBackend : public Backend {
 public:
  using Check = std::function<void()>;

  bool HasScreen() const override { return true; }
  bool Monochrome() const override { return monochrome_; }
  void SetMonochrome(bool on) { monochrome_ = on; }  // a screen without colours
  void Present(const CellScreen&) override {}
  Event WaitEvent() override;
  bool EventWaiting() override;
  void Sleep(uint16_t ms) override { sleeps_.push_back(ms); }
  int Rows() const override { return rows_; }
  // A terminal of 24 or 25 lines; a change is told as a resize would be
  // (from a Then check, it comes while a window waits for input).
  void SetRows(int rows);

  HeadlessBackend& Push(Event e);
  HeadlessBackend& TypeAhead(Event e);  // waiting before the program asks
  HeadlessBackend& Press(Key k, int times = 1);
  HeadlessBackend& Type(std::string_view cp437Text);  // one kChar event per byte
  HeadlessBackend& Ctrl(char letter);
  HeadlessBackend& Alt(char letter);
  HeadlessBackend& Click(int col, int row);  // press and release
  HeadlessBackend& MouseDown(int col, int row);  // a screen that closes on it sees no release
  HeadlessBackend& Drag(int fromCol, int fromRow, int toCol, int toRow);
  HeadlessBackend& RightClick(int col, int row);
  // Runs when the program next waits for input, before the events after it:
  // the screen can be read while a box is open.
  HeadlessBackend& Then(Check check);

  size_t Pending() const { return script_.size(); }
  // The pause of every explode step so far; ForgetSleeps starts afresh.
  const std::vector<uint16_t>& Sleeps() const { return sleeps_; }
  unsigned long SleptMs() const;
  void ForgetSleeps() { sleeps_.clear(); }

 private:
  struct Typed { Event event; bool ahead; };
  std::deque<std::variant<Typed, Check>> script_;
  std::vector<uint16_t> sleeps_;
  bool monochrome_ = false;
  int rows_ = kScreenRows;
};

}  // namespace kit
