// A framed window in a real terminal that names every event it receives, for
// the terminal smoke test. Ctrl-W pauses, then tells whether an event waits.
// Esc ends it.
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/window.h"

namespace {

// The key's number is the index, so the names must stand in the order of kit::Key. There is no
// range check: a key added there needs its name at the same place here.
const char* KeyName(kit::Key k) {
  static const char* const kNames[] = {
      "None", "Char", "Enter", "Esc", "Tab", "ShiftTab", "Backspace", "Delete", "Insert",
      "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn",
      "CtrlHome", "CtrlEnd", "CtrlPgUp", "CtrlPgDn", "CtrlLeft", "CtrlRight",
      "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
      "AltF1", "Ctrl", "Alt",
  };
  return kNames[static_cast<int>(k)];
}

// For Char, Ctrl and Alt the character is in e.ch, so these are handled before the table of names
// is used.
std::string Describe(const kit::Event& e) {
  const std::string at = " " + std::to_string(e.col) + "," + std::to_string(e.row);
  switch (e.type) {
    case kit::EventType::kKey:
      if (e.key == kit::Key::kChar) return std::string("Char ") + static_cast<char>(e.ch);
      if (e.key == kit::Key::kCtrl) return std::string("Ctrl+") + static_cast<char>(e.ch);
      if (e.key == kit::Key::kAlt) return std::string("Alt+") + static_cast<char>(e.ch);
      return std::string("Key ") + KeyName(e.key);
    case kit::EventType::kMouseDown: return "Mouse down" + at;
    case kit::EventType::kMouseUp: return "Mouse up" + at;
    case kit::EventType::kMouseDrag: return "Mouse drag" + at;
    case kit::EventType::kMouseRight: return "Mouse right" + at;
    case kit::EventType::kWheelUp: return "Wheel up" + at;
    case kit::EventType::kWheelDown: return "Wheel down" + at;
    default: return "None";
  }
}

}  // namespace

int main() {
  kit::InitKit();
  if (!kit::HasScreen()) {
    std::fprintf(stderr, "kit demo: no terminal\n");
    return 1;
  }
  kit::CellScreen& s = kit::Screen();
  s.Clear(0x17);
  s.Write(1, 1, "Glyphs: \x01\x02\x03\x0E\x7F \xB0\xB1\xB2\xDB \xC9\xCD\xBB \xFE \x82\xE1", 0x1F);
  // The background goes in the high four bits and the foreground in the low four: pc 3 gives 0x3F
  // at column 10.
  for (int pc = 0; pc < 16; ++pc) s.Write(1 + pc * 3, 25, " " + std::to_string(pc % 10) + " ", pc << 4 | 0x0F);

  kit::ColorSet colors;
  colors.Set(kit::Role::kText, 0x70, 0x07);
  colors.Set(kit::Role::kFrame, 0x7F, 0x0F);
  kit::Window w({20, 6, 59, 15}, colors);
  w.SetFrameChars(kit::kSingleFrame);
  w.SetTitle(" Smoke ", 0x7E);
  w.SetShadow(true, 0x08);
  w.SetExplode(true, 5);
  // Leaves out both corners: a frame 40 wide gets 38 cells, from column 1 to 38.
  w.AddHotSpot(1, 0, w.FrameRect().Width() - 2, kit::kHotMove);
  w.SetMoveLimits(2, 24);
  w.Draw();
  w.WriteAt(2, 1, "Esc ends; drag the top edge", 0x70);

  for (;;) {
    const kit::Event e = kit::ReadEvent();
    if (e.IsKey(kit::Key::kEsc)) break;
    if (e.type == kit::EventType::kKey && e.key == kit::Key::kCtrl && e.ch == 'W') {
      // Gives input time to arrive before KeyWaiting is asked.
      kit::Delay(300);
      // The blank after "no" covers the last letter of an earlier "yes".
      w.WriteAt(2, 5, kit::KeyWaiting() ? "Waiting yes" : "Waiting no ", 0x70);
      continue;
    }
    // The frame is offered each event first; one that it handles shows the window's new position
    // instead of the event's name.
    std::string text = w.HandleFrameMouse(e).has_value()
                           ? "Window at " + std::to_string(w.Interior().x1) + "," + std::to_string(w.Interior().y1)
                           : Describe(e);
    // Padding to a fixed width wipes what a longer text left on the line.
    text.resize(36, ' ');
    w.WriteAt(2, 3, text, 0x70);
  }
  w.Erase();
  kit::ShutdownKit();
  // Printed after the shutdown, so that it goes to the ordinary terminal and not onto the kit's
  // screen.
  std::printf("kit demo ended\n");
  return 0;
}
