// The backend without a screen (standard input or output is not a terminal):
// nothing is drawn, and a loop that waits for input ends as if cancelled.
#pragma once
#include "kit/backend/backend.h"

namespace kit {

class ConsoleBackend : public Backend {
 public:
  bool HasScreen() const override { return false; }
  void Present(const CellScreen&) override {}
  Event WaitEvent() override { return Event::OfKey(Key::kEsc); }
  bool EventWaiting() override { return false; }
  void Sleep(uint16_t) override {}
};

}  // namespace kit
