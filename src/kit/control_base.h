// The base of every dialog control.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/kit_status.h"
#include "kit/backend/event.h"
#include "kit/backend/geometry.h"

namespace kit {

class Dialog;
class Window;

// A value a control refused, as the dialog reports it.
struct FieldError {
  KitStatus code = kStatusOk;  // kErrInvalidNumber, kErrNotInRange or kErrFieldRequired
  std::string message;
};

// What a control answers to an event.
struct ControlResult {
  bool handled = false;  // the event was used
  int command = 0;       // a command for the dialog (kCmdSelect, kCmdNextField, 201 ...)
};

class Control {
 public:
  virtual ~Control() = default;

  // Interior-relative cells the control occupies, prompt included (mouse hits).
  // Mouse events reach HandleEvent with interior-relative col and row too.
  virtual bool Hit(int col, int row) const = 0;
  virtual void Paint(Window& w, bool focused) const = 0;
  virtual ControlResult HandleEvent(const Event& e, Dialog& d) = 0;

  // Focus life: OnEnter loads the bound value into the editor; OnLeave
  // validates and stores it, answering nothing. A refused value keeps the
  // focus: OnLeave answers the kit error that the dialog reports.
  virtual void OnEnter() {}
  [[nodiscard]] virtual std::optional<FieldError> OnLeave() { return std::nullopt; }
  // Re-reads the bound value (the program changed it while the dialog runs).
  virtual void Reload() {}
  // Required fields refuse to let the dialog end on select while empty.
  virtual bool IsEmpty() const { return false; }

  virtual bool CanFocus() const { return enabled_ && !protected_; }
  virtual bool IsButton() const { return false; }
  virtual bool MovesWithArrows() const { return false; }  // a group or a list
  virtual bool Scrolls() const { return false; }  // the wheel over it moves it (a list)
  virtual bool TakesText() const { return false; }  // plain letters are typed, not hot keys
  virtual int ButtonCommand() const { return 0; }
  virtual bool IsDefault() const { return false; }
  // Where the cursor stands while the control has the focus (interior cell).
  virtual std::optional<Point> CursorAt() const { return std::nullopt; }

  uint8_t HotLetter() const { return hotLetter_; }  // upper case, 0 when none
  // A group also answers to the hot letters of its boxes.
  virtual bool HasHotLetter(uint8_t upper) const { return hotLetter_ != 0 && hotLetter_ == upper; }
  int HelpIndex() const { return helpIndex_; }
  void SetHelpIndex(int h) { helpIndex_ = h; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool Protected() const { return protected_; }
  void SetProtected(bool on) { protected_ = on; }
  bool Required() const { return required_; }
  void SetRequired(bool on) { required_ = on; }

 protected:
  uint8_t hotLetter_ = 0;
  int helpIndex_ = 0;
  bool enabled_ = true;
  bool protected_ = false;
  bool required_ = false;
};

}  // namespace kit
