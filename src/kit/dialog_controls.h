// The dialog controls. Positions are interior-relative (1-based); a prompt's
// '&' marks its hot letter. Fields edit a copy of their bound value: they
// load it when they receive the cursor and store it when they lose it (or
// when the dialog ends while they hold it). A field without the cursor shows
// its bound value, so the program may change bound values between steps and
// redraw; the field holding the cursor needs Reload for that.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/control_base.h"
#include "kit/hot_letter.h"
#include "kit/line_editor.h"
#include "kit/prompt.h"

namespace kit {

// Text in a role of the window; column 0 centres it on its row.
class StaticText : public Control {
 public:
  StaticText(int row, int col, std::string text, Role role = Role::kText);
  bool Hit(int, int) const override { return false; }
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event&, Dialog&) override { return {}; }
  bool CanFocus() const override { return false; }
  void SetText(std::string t) { text_ = std::move(t); }

 private:
  int row_, col_;
  std::string text_;
  Role role_;
};

class PushButton : public Control {
 public:
  // Drawn `width` wide with a one-cell shadow at its right and below. Enter,
  // its hot letter or a click (released over it) push it; Space does not, so
  // a blank typed on its way to a field cannot answer a question.
  PushButton(int row, int col, int width, const std::string& label, int command, bool isDefault,
             int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  bool IsButton() const override { return true; }
  int ButtonCommand() const override { return command_; }
  bool IsDefault() const override { return default_; }
  std::optional<Point> CursorAt() const override;

 private:
  int LabelCol() const;

  int row_, col_, width_;
  HotLabel label_;
  int command_;
  bool default_;
  bool pressed_ = false;  // the mouse went down on it
};

// The look and keys of a field edited by a line editor; the subclasses load
// and store the text.
class LineField : public Control {
 public:
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool TakesText() const override { return true; }
  std::optional<Point> CursorAt() const override;

 protected:
  LineField(Prompt prompt, int row, int col, int width, int maxLength, CharFilter filter,
            int helpIndex);
  LineEditor editor_;

 private:
  PromptLabel prompt_;
  int row_, col_, width_;
};

// Picture 'X' takes any character; '!' turns letters to upper case. A field
// holding only blanks counts as empty for the required check.
class StringField : public LineField {
 public:
  StringField(Prompt prompt, int row, int col, int width, int maxLength, char picture,
              std::string* bound, int helpIndex = 0);
  std::optional<FieldError> OnLeave() override;
  void Reload() override;
  bool IsEmpty() const override;
  const std::string& Text() const { return editor_.Text(); }
  // Sets the text and the bound value (a program fill-in, such as a name
  // picked from a list).
  void SetText(const std::string& t);

 private:
  std::string* bound_;  // may be null: the field keeps its own text
};

// The look and keys of a one-character field: a typed character passes the
// filter and replaces the one shown; Backspace, Delete and Ctrl-Y make it a
// blank. The subclasses load and store it.
class CharCell : public Control {
 public:
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override { Reload(); }
  bool TakesText() const override { return true; }
  std::optional<Point> CursorAt() const override;

 protected:
  CharCell(Prompt prompt, int row, int col, CharFilter filter, int helpIndex);
  uint8_t shown_ = ' ';

 private:
  PromptLabel prompt_;
  int row_, col_;
  CharFilter filter_;
};

// One character; `upper` turns letters to upper case. A cleared field stores
// a blank.
class CharField : public CharCell {
 public:
  CharField(Prompt prompt, int row, int col, bool upper, uint8_t* bound, int helpIndex = 0);
  std::optional<FieldError> OnLeave() override;
  void Reload() override;

 private:
  uint8_t* bound_;
};

// Digits only, `width` of them. On leaving, a text that is no unsigned 16-bit
// number gives "Invalid number" (7001), a number outside [min, max] "Value
// not in valid range" (7002). An empty field counts as 0.
class NumberField : public LineField {
 public:
  NumberField(Prompt prompt, int row, int col, int width, long min, long max, uint16_t* bound,
              int helpIndex = 0);
  std::optional<FieldError> OnLeave() override;
  void Reload() override;

 private:
  long min_, max_;
  uint16_t* bound_;
};

// Shows Y or N; any typed character is shown in upper case, and the option is
// on when the cursor leaves with Y.
class YesNoField : public CharCell {
 public:
  YesNoField(Prompt prompt, int row, int col, bool* bound, int helpIndex = 0);
  std::optional<FieldError> OnLeave() override;
  void Reload() override;

 private:
  bool* bound_;
};

// A group of check boxes, one per row, each " [X] label" in a box `width`
// columns wide. Space or a click toggles a box and stores it in its bound
// value at once. Up and Down move within the group; past its first or last
// box they move to the previous or next control. The labels may carry hot
// letters, which lead to the group as its prompt's does.
class CheckBoxGroup : public Control {
 public:
  CheckBoxGroup(Prompt prompt, int row, int col, int width, std::vector<std::string> labels,
                std::vector<bool*> bound, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  bool MovesWithArrows() const override { return true; }
  std::optional<Point> CursorAt() const override;
  bool HasHotLetter(uint8_t upper) const override;

 private:
  int BoxAt(int col, int row) const;  // -1 when no box is there
  void Toggle(int item);

  PromptLabel prompt_;
  int row_, col_, width_;
  std::vector<HotLabel> labels_;
  std::vector<bool*> bound_;
  int item_ = 0;
};

// A scrolling list of items in an area of the dialog, one per row. Up, Down,
// Home, End, PgUp, PgDn, a click or a typed first letter (the next item
// starting with it; a letter no item starts with is left to the dialog's hot
// letters) move the highlight and call the change notification;
// programmatic changes do not. Enter or a second click on the same item
// answers the select command; Enter on an empty list does nothing.
class PickList : public Control {
 public:
  PickList(Prompt prompt, const Rect& area, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  bool MovesWithArrows() const override { return true; }
  bool Scrolls() const override { return true; }
  std::optional<Point> CursorAt() const override;

  void SetItems(std::vector<std::string> items);  // highlight back to the first
  const std::vector<std::string>& Items() const { return items_; }
  int Highlighted() const { return highlighted_; }  // -1 when empty
  void SetHighlighted(int i);
  using Change = std::function<void(PickList&)>;
  void OnChange(Change c) { change_ = std::move(c); }

 private:
  ControlResult MoveTo(int i);  // user movement: notifies
  int FindByLetter(uint8_t typed) const;
  int ItemAtRow(int row) const;

  PromptLabel prompt_;
  Rect area_;
  std::vector<std::string> items_;
  int highlighted_ = -1, top_ = 0;
  int lastClicked_ = -1;  // item of the previous click, for the second one
  Change change_;
};

}  // namespace kit
