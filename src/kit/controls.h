// The dialog controls. Positions are interior-relative (1-based); a prompt's
// '&' marks its hot letter. Fields edit a copy of their bound value and store
// it when the cursor leaves them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/control.h"

namespace kit {

struct Prompt {
  std::string text;  // may hold '&'
  int row = 0, col = 0;  // row 0: no prompt
};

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
  // Drawn `width` wide with a one-cell shadow at its right and below.
  PushButton(int row, int col, int width, const std::string& label, int command, bool isDefault,
             int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  bool IsButton() const override { return true; }
  int ButtonCommand() const override { return command_; }
  bool IsDefault() const override { return default_; }

 private:
  int row_, col_, width_;
  std::string label_;
  int hotPos_ = -1;
  int command_;
  bool default_;
};

// Picture 'X' takes any character; '!' turns letters to upper case.
class StringField : public Control {
 public:
  StringField(Prompt prompt, int row, int col, int width, int maxLength, char picture,
              std::string* bound, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool OnLeave(int* code, std::string* message) override;
  void Reload() override;
  bool IsEmpty() const override;
  bool TakesText() const override { return true; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  int row_, col_, width_, maxLength_;
  char picture_;
  std::string* bound_;
  std::string text_;
  int cursor_ = 0, scroll_ = 0;
  bool insert_ = true;
};

// One character; `upper` turns letters to upper case.
class CharField : public Control {
 public:
  CharField(Prompt prompt, int row, int col, bool upper, uint8_t* bound, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool OnLeave(int* code, std::string* message) override;
  void Reload() override;
  bool TakesText() const override { return true; }

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  int row_, col_;
  bool upper_;
  uint8_t* bound_;
  uint8_t value_ = ' ';
};

// Digits only; "Invalid number" (7001) and "Value not in valid range" (7002).
class NumberField : public Control {
 public:
  NumberField(Prompt prompt, int row, int col, int width, long min, long max, uint16_t* bound,
              int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool OnLeave(int* code, std::string* message) override;
  void Reload() override;
  bool TakesText() const override { return true; }

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  int row_, col_, width_;
  long min_, max_;
  uint16_t* bound_;
  std::string text_;
  int cursor_ = 0;
};

// Shows Y or N; any typed character is shown in upper case, and the option is
// on when the cursor leaves with Y.
class YesNoField : public Control {
 public:
  YesNoField(Prompt prompt, int row, int col, bool* bound, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool OnLeave(int* code, std::string* message) override;
  void Reload() override;
  bool TakesText() const override { return true; }

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  int row_, col_;
  bool* bound_;
  uint8_t shown_ = 'N';
};

// A group of check boxes, one per row, in a box `width` columns wide. Space
// or a click toggles; Up and Down move within the group.
class CheckBoxGroup : public Control {
 public:
  CheckBoxGroup(Prompt prompt, int row, int col, int width, std::vector<std::string> labels,
                std::vector<bool*> bound, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;
  void OnEnter() override;
  bool OnLeave(int* code, std::string* message) override;
  void Reload() override;
  bool IsGroup() const override { return true; }

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  int row_, col_, width_;
  std::vector<std::string> labels_;
  std::vector<bool*> bound_;
  std::vector<bool> checked_;
  int item_ = 0;
};

// A scrolling list of items in an area of the dialog. Moving the highlight
// calls the change notification; Enter or a double click selects.
class PickList : public Control {
 public:
  PickList(Prompt prompt, const Rect& area, int helpIndex = 0);
  bool Hit(int col, int row) const override;
  void Paint(Window& w, bool focused) const override;
  ControlResult HandleEvent(const Event& e, Dialog& d) override;

  void SetItems(std::vector<std::string> items);  // highlight back to the first
  const std::vector<std::string>& Items() const { return items_; }
  int Highlighted() const { return highlighted_; }  // -1 when empty
  void SetHighlighted(int i);
  using Change = std::function<void(PickList&)>;
  void OnChange(Change c) { change_ = std::move(c); }

 private:
  Prompt prompt_;
  int promptHot_ = -1;
  Rect area_;
  std::vector<std::string> items_;
  int highlighted_ = -1, top_ = 0;
  Change change_;
};

}  // namespace kit
