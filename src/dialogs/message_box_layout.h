// What the message boxes share: the window geometry from the line count and
// width, the lines and the centred row of buttons, and the modal loop.
#pragma once
#include <string>
#include <vector>

#include "dialogs/line_breaking.h"
#include "kit/modal_dialog.h"

namespace dialogs {

struct MessageButton {
  std::string label;
  int command;
};

// The interior of a box of `lineCount` lines and `width` columns, centred on
// the screen.
kit::Rect MessageInterior(int lineCount, int width);

// Lines on rows 2 to n + 1 (a single line always centred, others at column 3
// or each centred), buttons 12 columns apart on row n + 3, centred as a row;
// the first button is the default.
void AddMessageContent(kit::Dialog& dialog, const MessageLines& text, bool centreEach,
                       const std::vector<MessageButton>& buttons);

// Draws the box and runs it until a button, Esc, the close box or a kit error
// ends it; erases it and answers the ending command.
int RunMessageDialog(kit::Dialog& dialog, const std::vector<MessageButton>& buttons);

}  // namespace dialogs
