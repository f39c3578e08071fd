// Labels whose '&' marks a hot letter, drawn with that letter in a role of
// its own. Prompts, push buttons, check boxes and menu entries share these.
#pragma once
#include <cstdint>
#include <string>

namespace kit {

class Window;

struct HotLabel {
  std::string text;  // without the '&'
  int hotPos = -1;   // index of the hot letter in text, -1 when none
  uint8_t hot = 0;   // the hot letter in upper case, 0 when none
};

// The first '&' marks the character after it; a trailing '&' is dropped.
HotLabel ParseHotLabel(const std::string& label);

// The letter a typed character selects, in the case hot letters are kept.
uint8_t HotKeyOf(uint8_t typed);

// Writes the label at interior (col, row), cut to `room` cells: the text in
// `attr`, its hot letter in `hotAttr`.
void WriteHotLabel(Window& w, int col, int row, const HotLabel& label, uint8_t attr,
                   uint8_t hotAttr, int room = 255);

}  // namespace kit
