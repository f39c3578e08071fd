/*
 * Breaks a message into lines, sizes a kit dialog to them, runs it modally and turns the command
 * that ended it into an Answer. Short texts go through ShortBox, while LongMessageBox builds its
 * dialog from the caller's options; both take geometry, content and loop from the shared layout
 * helpers. Without a screen the text goes to ConsoleBox and the answer is fixed. LongMessageBox
 * also reports its fatal errors through OkBox before it halts the program.
 */
#include "dialogs/message_box.h"

#include "dialogs/console_message.h"
#include "dialogs/dialog_setup.h"
#include "dialogs/discard_key.h"
#include "dialogs/frames.h"
#include "dialogs/halt.h"
#include "dialogs/line_breaking.h"
#include "dialogs/message_box_layout.h"
#include "kit/kit.h"

namespace dialogs {
namespace {

// Kept apart from kCmdQuit so that a long box can tell No from a cancel; EndsBox accepts it only
// through the button list.
constexpr int kCmdNo = kit::kCmdUser + 1;  // the "&No" of a Yes/No/Cancel box

// OkBox and TwoButtonBox: the message colours, dressed in the grey 3-D frame.
// Answers the command that ended the box.
int ShortBox(const std::string& title, const std::string& text,
             const std::vector<MessageButton>& buttons) {
  DiscardKey();
  const MessageLines lines = BreakShortText(text);
  kit::Dialog dialog(MessageInterior(static_cast<int>(lines.lines.size()), lines.width),
                     MessageColours);
  dialog.SetErrorProc(ShowDialogError);
  dialog.SetShadow(true, MessageColours[kit::Role::kShadow]);
  Decorate3D(dialog, GreyPalette);
  dialog.SetTitle(title, MessageColours[kit::Role::kTitle]);
  AddCloseBox(dialog, GreyPalette);
  AddMoveBar(dialog);
  AddMessageContent(dialog, lines, false, buttons);
  return RunMessageDialog(dialog, buttons);
}

// The whole long text on one console line.
std::string Flattened(const LongText& text) {
  std::string s;
  for (uint16_t i = 0; i < text.Length(); ++i) {
    const char c = text.buffer[i];
    // A carriage return becomes one blank and a line feed vanishes, so "a\r\nb" prints as "a b".
    if (c == '\r') {
      s += ' ';
    } else if (c != '\n') {
      s += c;
    }
  }
  return s;
}

std::vector<MessageButton> LongBoxButtons(LongBoxKind kind) {
  switch (kind) {
    case LongBoxKind::kYesNoCancel:
      return {{"&Yes", kit::kCmdSelect}, {"&No", kCmdNo}, {"&Cancel", kit::kCmdQuit}};
    case LongBoxKind::kYesNo:
      return {{"&Yes", kit::kCmdSelect}, {"&No", kCmdNo}};
    case LongBoxKind::kOk:
      break;
  }
  return {{"O&k", kit::kCmdSelect}};
}

}  // namespace

void OkBox(const std::string& title, const std::string& text) {
  if (!kit::HasScreen()) {
    ConsoleBox(title, text);
    return;
  }
  ShortBox(title, text, {{"O&k", kit::kCmdSelect}});
}

Answer TwoButtonBox(const std::string& title, const std::string& text, const std::string& first,
                    const std::string& second) {
  if (!kit::HasScreen()) {
    ConsoleBox(title, text);
    return Answer::kNo;
  }
  // The second button shares kCmdQuit with a cancel, so the two cannot be told apart here; an
  // error command also ends as kNo.
  const int command = ShortBox(title, text, {{first, kit::kCmdSelect}, {second, kit::kCmdQuit}});
  return command == kit::kCmdSelect ? Answer::kYes : Answer::kNo;
}

Answer YesNoBox(const std::string& title, const std::string& text) {
  return TwoButtonBox(title, text, "&Yes", "&No");
}

Answer LongMessageBox(const std::string& title, const LongText& text, const LongBoxOptions& options) {
  DiscardKey();
  // Broken before the screen test, so too many lines end the program on the console too, where
  // OkBox prints the error.
  const MessageLines lines = BreakLongText(text, title);
  if (lines.tooMany) {
    OkBox(" Error! ", "Attempted to display too many lines.");
    RestoreScreenAndHalt(1);
  }
  const std::vector<MessageButton> buttons = LongBoxButtons(options.kind);
  if (!kit::HasScreen()) {
    ConsoleBox(title, Flattened(text));
    return buttons.size() == 1 ? Answer::kYes : Answer::kCancel;
  }
  const DialogPalette& palette = *options.palette;
  kit::Dialog dialog(MessageInterior(static_cast<int>(lines.lines.size()), lines.width),
                     palette.colors);
  InitDialog(dialog, palette, title, options.explode, options.explodeDelay, options.moveBar, options.closeBox);
  AddMessageContent(dialog, lines, options.alignment == 'C', buttons);
  if (dialog.Status() != kit::kStatusOk) {
    OkBox(" Error! ",
          "Could not initialize dialog box!  Error=" + std::to_string(dialog.Status()));
    RestoreScreenAndHalt(1);
  }
  const int command = RunMessageDialog(dialog, buttons);
  if (command == kit::kCmdSelect) return Answer::kYes;
  // Esc or the close box gives kCancel even in a kYesNo box, so callers must expect it there.
  return command == kCmdNo ? Answer::kNo : Answer::kCancel;
}

}  // namespace dialogs
