/*
 * Paints a button with a half-block shadow and turns Enter or a completed click into its command.
 * A mouse press only arms pressed_; the command goes out on the release, provided that lands on
 * the face.
 */
#include <algorithm>

#include "kit/dialog_controls.h"
#include "kit/window.h"

namespace kit {
namespace {

constexpr uint8_t kLowerHalf = 0xDC;  // ▄ beside the face
constexpr uint8_t kUpperHalf = 0xDF;  // ▀ under it

}  // namespace

PushButton::PushButton(int row, int col, int width, const std::string& label, int command,
                       bool isDefault, int helpIndex)
    : row_(row), col_(col), width_(width), command_(command), default_(isDefault) {
  label_ = ParseHotLabel(label);
  hotLetter_ = label_.hot;
  helpIndex_ = helpIndex;
}

bool PushButton::Hit(int col, int row) const {
  return InCells(col, row, col_, row_, width_);
}

int PushButton::LabelCol() const {
  // A 4-character label on a 10-cell face starts 3 cells in; one wider than the face starts at
  // col_.
  return col_ + std::max(0, (width_ - static_cast<int>(label_.text.size())) / 2);
}

void PushButton::Paint(Window& w, bool focused) const {
  const bool usable = CanFocus();
  const Role face = !usable   ? Role::kProButton
                    : focused ? Role::kSelButton
                    : default_ ? Role::kDefButton
                               : Role::kButton;
  const uint8_t attr = w.Attr(face);
  w.WriteAt(col_, row_, std::string(static_cast<size_t>(width_), ' '), attr);
  WriteHotLabel(w, LabelCol(), row_, label_, attr, usable ? w.Attr(Role::kButtonHot) : attr,
                width_);

  const uint8_t shadow = w.Attr(Role::kButtonShadow);
  w.PutCell(col_ + width_, row_, {kLowerHalf, shadow});
  // As long as the face but shifted right by one, so it ends below the shadow cell at col_ +
  // width_.
  w.WriteAt(col_ + 1, row_ + 1, std::string(static_cast<size_t>(width_), static_cast<char>(kUpperHalf)),
            shadow);
}

ControlResult PushButton::HandleEvent(const Event& e, Dialog&) {
  switch (e.type) {
    case EventType::kKey:
      if (e.key == Key::kEnter) return {true, command_};
      return {};
    case EventType::kMouseDown:
      pressed_ = true;
      return {true, 0};
    case EventType::kMouseUp: {
      // The shadow is outside Hit, so letting go there gives command 0, as does a release without
      // an earlier press.
      const bool push = pressed_ && Hit(e.col, e.row);
      pressed_ = false;
      return {true, push ? command_ : 0};
    }
    default:
      return {};
  }
}

std::optional<Point> PushButton::CursorAt() const {
  return Point{.col = LabelCol(), .row = row_};
}

}  // namespace kit
