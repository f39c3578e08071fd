/*
 * Places a message's lines and buttons in a dialog and runs it until a command ends it. The dialog
 * has to be built on MessageInterior's rectangle for the same line count and width, because
 * AddMessageContent works out its positions from those two values. RunMessageDialog then needs the
 * same button list, whose commands help decide when its loop stops.
 */
#include "dialogs/message_box_layout.h"

#include <algorithm>

#include "kit/dialog_controls.h"

namespace dialogs {
namespace {

constexpr int kButtonWidth = 8;
constexpr int kButtonStep = 12;
// Width of a centred row of one, two or three buttons.
constexpr int kRowSpan[] = {9, 20, 32};

bool EndsBox(int command, const std::vector<MessageButton>& buttons) {
  if (command == kit::kCmdQuit || command == kit::kCmdError || command == kit::kCmdClose) {
    return true;
  }
  return std::any_of(buttons.begin(), buttons.end(),
                     [command](const MessageButton& b) { return b.command == command; });
}

}  // namespace

kit::Rect MessageInterior(int lineCount, int width) {
  const int height = lineCount + 4;
  // One line at width 34 on an 80 x 25 screen has height 5 and gives {24, 11, 57, 15}.
  const int x1 = (kit::kScreenCols - width) / 2 + 1, y1 = (kit::kScreenRows - height) / 2 + 1;
  return {x1, y1, x1 + width - 1, y1 + height - 1};
}

void AddMessageContent(kit::Dialog& dialog, const MessageLines& text, bool centreEach,
                       const std::vector<MessageButton>& buttons) {
  const int n = static_cast<int>(text.lines.size());
  const bool centred = centreEach || n == 1;
  for (int i = 0; i < n; ++i) {
    const std::string& line = text.lines[static_cast<size_t>(i)];
    const int col = centred ? (text.width - static_cast<int>(line.size())) / 2 + 1 : 3;
    dialog.Emplace<kit::StaticText>(i + 2, col, line);
  }
  // Keeps the index inside kRowSpan even for an empty list.
  const size_t count = std::clamp<size_t>(buttons.size(), 1, 3);
  // Three buttons at width 38 start at (38 - 32) / 2 + 1 = 4, then 16 and 28.
  int col = (text.width - kRowSpan[count - 1]) / 2 + 1;
  for (size_t i = 0; i < buttons.size(); ++i, col += kButtonStep) {
    dialog.Emplace<kit::PushButton>(n + 3, col, kButtonWidth, buttons[i].label,
                                    buttons[i].command, i == 0, 0);
  }
}

int RunMessageDialog(kit::Dialog& dialog, const std::vector<MessageButton>& buttons) {
  dialog.Draw();
  int command;
  do {
    command = dialog.Process();
  } while (!EndsBox(command, buttons));
  dialog.Erase();
  return command;
}

}  // namespace dialogs
