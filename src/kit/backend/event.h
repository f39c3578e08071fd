// Keyboard and mouse events in the kit's own codes.
#pragma once
#include <cstdint>

namespace kit {

enum class Key : uint16_t {
  kNone = 0,
  kChar,  // a printable or other character: Event::ch holds the CP437 byte
  kEnter, kEsc, kTab, kShiftTab, kBackspace, kDelete, kInsert,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn,
  kCtrlHome, kCtrlEnd, kCtrlPgUp, kCtrlPgDn, kCtrlLeft, kCtrlRight,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kAltF1,
  kCtrl,  // Ctrl+letter: Event::ch holds the upper-case letter
  kAlt,   // Alt+letter or digit: Event::ch holds it in upper case
};

enum class EventType : uint8_t {
  kNone,
  kKey,
  kMouseDown,   // left button pressed at (col, row)
  kMouseUp,
  kMouseDrag,   // moved with the left button held
  kMouseRight,  // right button pressed: acts as Esc
  kWheelUp,     // the wheel turned at (col, row): lists and help scroll
  kWheelDown,
};

// Items or lines one turn of the wheel moves.
inline constexpr int kWheelStep = 3;

struct Event {
  EventType type = EventType::kNone;
  Key key = Key::kNone;
  uint8_t ch = 0;
  int col = 0, row = 0;

  static Event OfKey(Key k) { return {EventType::kKey, k, 0, 0, 0}; }
  static Event OfChar(uint8_t c) { return {EventType::kKey, Key::kChar, c, 0, 0}; }
  static Event OfCtrl(char letter) { return {EventType::kKey, Key::kCtrl, static_cast<uint8_t>(letter), 0, 0}; }
  static Event OfAlt(char letter) { return {EventType::kKey, Key::kAlt, static_cast<uint8_t>(letter), 0, 0}; }
  static Event Mouse(EventType t, int col, int row) { return {t, Key::kNone, 0, col, row}; }
  bool IsKey(Key k) const { return type == EventType::kKey && key == k; }
};

}  // namespace kit
