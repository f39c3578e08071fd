/*
 * Splits a label at its first '&' into the text to show and the position of its hot letter, then
 * draws the text and repaints that one cell.
 */
#include "kit/hot_letter.h"

#include <algorithm>
#include <string_view>

#include "dos/path.h"
#include "kit/window.h"

namespace kit {

HotLabel ParseHotLabel(const std::string& label) {
  HotLabel out;
  const size_t amp = label.find('&');
  if (amp == std::string::npos) {
    out.text = label;
    return out;
  }
  out.text = label.substr(0, amp) + label.substr(amp + 1);
  // In "E&xit" the '&' sits at 1, which is the x once it is gone; in "Exit&" it equals the text's
  // size.
  if (amp < out.text.size()) {
    out.hotPos = static_cast<int>(amp);
    out.hot = HotKeyOf(static_cast<uint8_t>(out.text[amp]));
  }
  return out;
}

uint8_t HotKeyOf(uint8_t typed) { return dos::UpCase(typed); }

void WriteHotLabel(Window& w, int col, int row, const HotLabel& label, uint8_t attr,
                   uint8_t hotAttr, int room) {
  const std::string_view text = std::string_view(label.text).substr(0, std::max(0, room));
  w.WriteAt(col, row, text, attr);
  if (label.hotPos >= 0 && label.hotPos < static_cast<int>(text.size())) {
    w.PutCell(col + label.hotPos, row, {static_cast<uint8_t>(label.text[label.hotPos]), hotAttr});
  }
}

}  // namespace kit
