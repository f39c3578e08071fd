/*
 * Plays a prepared queue of events to the code under test. The builder methods append at the back
 * through Push and return the backend, so calls chain; WaitEvent takes from the front, which keeps
 * the order of the script.
 */
#include "kit/headless_backend.h"

#include <cctype>

namespace kit {
namespace {

// Ctrl and Alt events carry their letter in upper case.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

Event HeadlessBackend::WaitEvent() {
  // Checked first, since front() on an empty deque is undefined; no further input can arrive.
  if (script_.empty()) throw ScriptExhausted();
  Event e = script_.front();
  script_.pop_front();
  return e;
}

HeadlessBackend& HeadlessBackend::Push(Event e) {
  script_.push_back(e);
  return *this;
}

HeadlessBackend& HeadlessBackend::Press(Key k) { return Push(Event::OfKey(k)); }

HeadlessBackend& HeadlessBackend::Type(std::string_view cp437Text) {
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (char c : cp437Text) Push(Event::OfChar(static_cast<uint8_t>(c)));
  return *this;
}

HeadlessBackend& HeadlessBackend::Ctrl(char letter) { return Push(Event::OfCtrl(Upper(letter))); }

HeadlessBackend& HeadlessBackend::Alt(char letter) { return Push(Event::OfAlt(Upper(letter))); }

HeadlessBackend& HeadlessBackend::Click(int col, int row) {
  Push(Event::Mouse(EventType::kMouseDown, col, row));
  return Push(Event::Mouse(EventType::kMouseUp, col, row));
}

// One drag event at the target stands for the whole movement; no cells between are reported.
HeadlessBackend& HeadlessBackend::Drag(int fromCol, int fromRow, int toCol, int toRow) {
  Push(Event::Mouse(EventType::kMouseDown, fromCol, fromRow));
  Push(Event::Mouse(EventType::kMouseDrag, toCol, toRow));
  return Push(Event::Mouse(EventType::kMouseUp, toCol, toRow));
}

HeadlessBackend& HeadlessBackend::RightClick(int col, int row) {
  return Push(Event::Mouse(EventType::kMouseRight, col, row));
}

}  // namespace kit
