// A headless backend that keeps a copy of the screen each time the program
// waits for an event, so that a box can be inspected while it is open.
#pragma once
#include <vector>

#include "kit/backend/cell_screen.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"
#include "support/headless_screen.h"

namespace dialogs_test {

class ScreenProbe : public kit::HeadlessBackend {
 public:
  void Present(const kit::CellScreen& s) override {
    HeadlessBackend::Present(s);
    presented_.push_back(s);
  }
  // Every screen shown so far, in order.
  const std::vector<kit::CellScreen>& Presented() const { return presented_; }
  kit::Event WaitEvent() override {
    seen_.push_back(kit::Screen());
    if (print_) Print(seen_.back());
    return HeadlessBackend::WaitEvent();
  }
  // The screen as it was when the n-th event (from 0) was read.
  const kit::CellScreen& AtEvent(size_t n) const { return seen_.at(n); }
  const kit::CellScreen& AtLastEvent() const { return seen_.back(); }
  size_t EventsRead() const { return seen_.size(); }
  // Death tests: each screen also goes to standard error, where the test
  // can match the text of the box shown before the program ended.
  void PrintScreens() { print_ = true; }

 private:
  static void Print(const kit::CellScreen& s);
  std::vector<kit::CellScreen> seen_, presented_;
  bool print_ = false;
};

// A fresh cleared screen driven by a probe.
ScreenProbe& UseProbe();

}  // namespace dialogs_test
