// The backend tests drive: a script of events, and the cell screen to read.
#pragma once
#include <deque>
#include <stdexcept>
#include <string_view>

#include "kit/backend.h"

namespace kit {

// Thrown when a modal loop waits on an empty script: the test fails at once.
struct ScriptExhausted : std::logic_error {
  ScriptExhausted() : std::logic_error("headless script exhausted: the screen waited for input") {}
};

class HeadlessBackend : public Backend {
 public:
  bool HasScreen() const override { return true; }
  void Present(const CellScreen&) override { ++presents_; }
  Event WaitEvent() override;
  bool EventWaiting() override { return !script_.empty(); }
  void Sleep(uint16_t ms) override { sleptMs_ += ms; }

  HeadlessBackend& Push(Event e);
  HeadlessBackend& Press(Key k);
  HeadlessBackend& Type(std::string_view cp437Text);  // one kChar event per byte
  HeadlessBackend& Ctrl(char letter);
  HeadlessBackend& Alt(char letter);
  HeadlessBackend& Click(int col, int row);           // press and release
  HeadlessBackend& Drag(int fromCol, int fromRow, int toCol, int toRow);
  HeadlessBackend& RightClick(int col, int row);

  size_t Pending() const { return script_.size(); }
  unsigned long SleptMs() const { return sleptMs_; }  // what the explode steps asked for

 private:
  std::deque<Event> script_;
  unsigned long presents_ = 0;
  unsigned long sleptMs_ = 0;
};

}  // namespace kit
