// Terminal input: whatever bytes a terminal (or a paste, or a forged report)
// sends, decoding as the backend does it always makes progress, never uses
// more than it was given, and gives no mouse event outside the screen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "kit/backend/event.h"
#include "kit/backend/geometry.h"
#include "kit/backend/terminal_keys.h"

namespace {

bool IsMouse(kit::EventType type) {
  switch (type) {
    case kit::EventType::kMouseDown:
    case kit::EventType::kMouseUp:
    case kit::EventType::kMouseDrag:
    case kit::EventType::kMouseRight:
    case kit::EventType::kWheelUp:
    case kit::EventType::kWheelDown: return true;
    default: return false;
  }
}

void Check(const kit::DecodedInput& d, size_t available, bool final) {
  if (d.used > available) std::abort();
  if (final && d.used == 0) std::abort();
  if (d.used == 0 && d.event.type != kit::EventType::kNone) std::abort();
  if (IsMouse(d.event.type) &&
      (d.event.col < 1 || d.event.col > kit::kScreenCols || d.event.row < 1 || d.event.row > kit::kScreenRows)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte splits the input into two reads, as bytes come from a terminal.
  if (size == 0) return 0;
  const size_t split = 1 + data[0] % size;
  std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string_view pending = all.substr(0, std::min(split, all.size()));
  std::string_view later = all.substr(pending.size());
  while (!pending.empty()) {
    // What is there is decoded; a sequence left unfinished waits for the
    // next read, and gives way when none comes.
    kit::DecodedInput d = kit::DecodeTerminalInput(pending, false);
    Check(d, pending.size(), false);
    if (d.used == 0 && !later.empty()) {
      pending = std::string_view(pending.data(), pending.size() + later.size());
      later = {};
      continue;
    }
    if (d.used == 0) {
      d = kit::DecodeTerminalInput(pending, true);
      Check(d, pending.size(), true);
    }
    pending.remove_prefix(d.used);
    if (pending.empty() && !later.empty()) std::swap(pending, later);
  }
  return 0;
}
