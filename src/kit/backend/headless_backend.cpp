/*
 * Plays a prepared script of input events and checks to the program under test. The chaining
 * methods append to the back of one queue, and WaitEvent takes from its front, running the checks
 * it meets until an event turns up. EventWaiting looks at the front without consuming it.
 */
#include "kit/backend/headless_backend.h"

#include <cctype>
#include <numeric>

namespace kit {
namespace {

// Ctrl and Alt events carry their letter in upper case.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

Event HeadlessBackend::WaitEvent() {
  while (!script_.empty()) {
    auto next = std::move(script_.front());
    // Popped before it runs, so a check may itself append to the script; what it adds lands behind
    // the entries already queued.
    script_.pop_front();
    if (auto* typed = std::get_if<Typed>(&next)) return typed->event;
    std::get<Check>(next)();
  }
  throw ScriptExhausted();
}

bool HeadlessBackend::EventWaiting() {
  if (script_.empty()) return false;
  const auto* typed = std::get_if<Typed>(&script_.front());
  // A check at the front answers false, even with a TypeAhead event right behind it.
  return typed != nullptr && typed->ahead;
}

void HeadlessBackend::SetRows(int rows) {
  if (rows == rows_) return;
  rows_ = rows;
  // Called after rows_ is set, so that whoever reacts reads the new height from Rows().
  RowsChanged();
}

unsigned long HeadlessBackend::SleptMs() const {
  // The 0ul start makes the sum an unsigned long: two sleeps of 40000 give 80000, beyond uint16_t.
  return std::accumulate(sleeps_.begin(), sleeps_.end(), 0ul);
}

HeadlessBackend& HeadlessBackend::Push(Event e) {
  script_.emplace_back(Typed{e, false});
  return *this;
}

HeadlessBackend& HeadlessBackend::TypeAhead(Event e) {
  script_.emplace_back(Typed{e, true});
  return *this;
}

HeadlessBackend& HeadlessBackend::Press(Key k, int times) {
  for (int i = 0; i < times; ++i) Push(Event::OfKey(k));
  return *this;
}

HeadlessBackend& HeadlessBackend::Type(std::string_view cp437Text) {
  for (char c : cp437Text) Push(Event::OfChar(static_cast<uint8_t>(c)));
  return *this;
}

HeadlessBackend& HeadlessBackend::Ctrl(char letter) { return Push(Event::OfCtrl(Upper(letter))); }

HeadlessBackend& HeadlessBackend::Alt(char letter) { return Push(Event::OfAlt(Upper(letter))); }

HeadlessBackend& HeadlessBackend::Click(int col, int row) {
  MouseDown(col, row);
  return Push(Event::Mouse(EventType::kMouseUp, col, row));
}

HeadlessBackend& HeadlessBackend::MouseDown(int col, int row) {
  return Push(Event::Mouse(EventType::kMouseDown, col, row));
}

HeadlessBackend& HeadlessBackend::Drag(int fromCol, int fromRow, int toCol, int toRow) {
  MouseDown(fromCol, fromRow);
  // A single motion event, already at the target; no cell in between is reported.
  Push(Event::Mouse(EventType::kMouseDrag, toCol, toRow));
  return Push(Event::Mouse(EventType::kMouseUp, toCol, toRow));
}

HeadlessBackend& HeadlessBackend::RightClick(int col, int row) {
  return Push(Event::Mouse(EventType::kMouseRight, col, row));
}

HeadlessBackend& HeadlessBackend::Then(Check check) {
  script_.emplace_back(std::move(check));
  return *this;
}

}  // namespace kit
