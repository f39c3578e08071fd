#include "kit/modal_dialog.h"

#include "kit/hot_letter.h"
#include "kit/kit.h"

namespace kit {
namespace {

// Commands the dialog carries out and goes on with; every other one ends it.
bool GoesOn(int command) {
  return command == kCmdNone || command == kCmdNextField || command == kCmdPrevField ||
         command == kCmdArrowUp || command == kCmdArrowDown || command == kCmdMove;
}

Event ToInterior(const Event& e, const Rect& interior) {
  Event local = e;
  local.col = e.col - interior.x1 + 1;
  local.row = e.row - interior.y1 + 1;
  return local;
}

}  // namespace

Dialog::Dialog(const Rect& interior, const ColorSet& colors) : Window(interior, colors, true) {}

int Dialog::Add(std::unique_ptr<Control> c) {
  controls_.push_back(std::move(c));
  return Count() - 1;
}

Control* Dialog::CurrentControl() {
  return started_ && current_ >= 0 ? controls_[current_].get() : nullptr;
}

int Dialog::FindFocusable(int from, int step) const {
  const int n = Count();
  if (from < 0) from = step > 0 ? -1 : n;
  for (int k = 1; k <= n; ++k) {
    const int i = ((from + step * k) % n + n) % n;
    if (controls_[i]->CanFocus()) return i;
  }
  return -1;
}

void Dialog::SetCurrent(int index) {
  if (index < 0 || index >= Count() || !controls_[index]->CanFocus()) return;
  if (!started_) {
    current_ = index;
  } else if (index != current_) {
    (void)FocusTo(index);  // a refused value keeps the focus; leaving has reported it
  }
}

bool Dialog::FocusTo(int index) {
  if (!LeaveCurrent()) return false;
  // The post-edit may have taken the focus away from the target.
  if (!controls_[index]->CanFocus()) index = FindFocusable(current_, +1);
  current_ = index;
  EnterCurrent();
  return true;
}

void Dialog::Cycle(int step) {
  if (!started_) {
    current_ = FindFocusable(current_, step);
    return;
  }
  if (!LeaveCurrent()) return;
  current_ = FindFocusable(current_, step);
  EnterCurrent();
}

void Dialog::NextControl() { Cycle(+1); }
void Dialog::PrevControl() { Cycle(-1); }

bool Dialog::LeaveCurrent() {
  Control* c = CurrentControl();
  if (c == nullptr) return true;
  if (const std::optional<FieldError> refused = c->OnLeave()) {
    ReportError(refused->code, refused->message);
    return false;
  }
  if (postEdit_) postEdit_(*this, current_);
  return true;
}

void Dialog::EnterCurrent() {
  if (current_ < 0) return;
  if (preEdit_) preEdit_(*this, current_);
  controls_[current_]->OnEnter();
}

void Dialog::SendToCurrent(const Event& e) {
  Control* c = CurrentControl();
  if (c == nullptr) return;
  if (const int end = Dispatch(c->HandleEvent(e, *this).command); end != kCmdNone) {
    pendingEnd_ = end;
  }
}

bool Dialog::ApplyArrowCommand(int command) {
  const bool up = command == kCmdArrowUp;
  if (!up && command != kCmdArrowDown) return false;
  const Control* c = CurrentControl();
  if (c != nullptr && c->MovesWithArrows()) {
    SendToCurrent(Event::OfKey(up ? Key::kUp : Key::kDown));
  } else if (up) {
    PrevControl();
  } else {
    NextControl();
  }
  return true;
}

void Dialog::ReloadAll() {
  for (auto& c : controls_) c->Reload();
}

int Dialog::Process() {
  if (Status() != kStatusOk) return lastCommand_ = kCmdError;
  if (!IsShown()) Draw();
  if (!started_) {
    started_ = true;
    if (current_ < 0 || !controls_[current_]->CanFocus()) current_ = FindFocusable(-1, +1);
    EnterCurrent();
  }
  Paint();
  for (;;) {
    const int command = Step(ReadEvent());
    Paint();
    if (command != kCmdNone) return lastCommand_ = command;
    if (Status() != kStatusOk) return lastCommand_ = kCmdError;
  }
}

int Dialog::Step(const Event& e) {
  int command = e.type == EventType::kKey ? KeyStep(e) : MouseStep(e);
  if (command == kCmdNone) command = pendingEnd_;
  pendingEnd_ = kCmdNone;
  return command;
}

int Dialog::KeyStep(const Event& e) {
  // Keys that carry their own character are never looked up: a binding of
  // kChar would take every letter.
  if (e.key != Key::kChar && e.key != Key::kCtrl && e.key != Key::kAlt) {
    if (const auto own = keys_.find(e.key); own != keys_.end()) return Dispatch(own->second);
    if (const int bound = Commands(TableKind::kDialog).Lookup(e.key); bound != kCmdNone) {
      return Dispatch(bound);
    }
  }
  Control* c = CurrentControl();
  switch (e.key) {
    case Key::kF1:
      CallHelp(TableKind::kDialog, c != nullptr ? c->HelpIndex() : 0);
      return kCmdNone;
    case Key::kEsc: return Dispatch(kCmdQuit);
    case Key::kTab: return Dispatch(kCmdNextField);
    case Key::kShiftTab: return Dispatch(kCmdPrevField);
    case Key::kAlt: return HotLetter(e.ch);
    default: break;
  }
  if (c != nullptr) {
    const ControlResult r = c->HandleEvent(e, *this);
    if (r.handled) return Dispatch(r.command);
  }
  if (e.key == Key::kEnter) return EnterInField();
  if (e.key == Key::kChar && (c == nullptr || !c->TakesText())) return HotLetter(e.ch);
  return kCmdNone;
}

int Dialog::MouseStep(const Event& e) {
  if (e.type == EventType::kMouseRight) return Dispatch(kCmdQuit);
  const Event local = ToInterior(e, Interior());
  if (e.type == EventType::kWheelUp || e.type == EventType::kWheelDown) return WheelStep(local);
  // Drag and release belong to the control the button went down on.
  if (mouseOwner_ >= 0 && e.type != EventType::kMouseDown) {
    const int owner = mouseOwner_;
    if (e.type == EventType::kMouseUp) mouseOwner_ = -1;
    return Dispatch(controls_[owner]->HandleEvent(local, *this).command);
  }
  if (const std::optional<int> hot = HandleFrameMouse(e)) {
    return Dispatch(*hot == kHotClose ? kCmdQuit : *hot);
  }
  if (e.type != EventType::kMouseDown || !Interior().Contains(e.col, e.row)) return kCmdNone;
  for (int i = 0; i < Count(); ++i) {
    Control& c = *controls_[i];
    if (!c.CanFocus() || !c.Hit(local.col, local.row)) continue;
    if (i != current_ && !FocusTo(i)) return kCmdNone;
    if (i != current_) return kCmdNone;
    mouseOwner_ = i;
    return Dispatch(c.HandleEvent(local, *this).command);
  }
  return kCmdNone;
}

// The wheel over a list takes the focus there, as a click does, and moves it.
int Dialog::WheelStep(const Event& local) {
  for (int i = 0; i < Count(); ++i) {
    Control& c = *controls_[i];
    if (!c.Scrolls() || !c.CanFocus() || !c.Hit(local.col, local.row)) continue;
    if (i != current_ && (!FocusTo(i) || i != current_)) return kCmdNone;
    return Dispatch(c.HandleEvent(local, *this).command);
  }
  return kCmdNone;
}

int Dialog::Dispatch(int command) {
  if (!GoesOn(command)) return EndingCommand(command);
  if (command == kCmdNone || (hook_ && hook_(*this, command))) return kCmdNone;
  if (command == kCmdNextField) NextControl();
  if (command == kCmdPrevField) PrevControl();
  return kCmdNone;
}

// 7003 "Field is required" is the kit's code for an empty required field.
int Dialog::EndingCommand(int command) {
  if (command == kCmdClose) command = kCmdQuit;
  const bool discards = command == kCmdQuit || command == kCmdError;
  if (Control* c = CurrentControl()) {
    // Quit and error end the dialog whatever the field holds: a refused value is not reported.
    if (const std::optional<FieldError> refused = c->OnLeave(); refused && !discards) {
      ReportError(refused->code, refused->message);
      return kCmdNone;
    }
  }
  if (command != kCmdSelect) return command;
  for (int i = 0; i < Count(); ++i) {
    Control& c = *controls_[i];
    if (i != current_) c.Reload();
    if (c.Required() && c.CanFocus() && c.IsEmpty()) {
      if (i != current_) (void)FocusTo(i);  // the current value was stored above: leaving succeeds
      ReportError(kErrFieldRequired, "Field is required");
      return kCmdNone;
    }
  }
  return command;
}

int Dialog::HotLetter(uint8_t typed) {
  const uint8_t letter = HotKeyOf(typed);
  const int n = Count();
  for (int k = 1; k <= n; ++k) {
    const int i = (current_ + k + n) % n;
    Control& c = *controls_[i];
    if (!c.CanFocus() || !c.HasHotLetter(letter)) continue;
    if (i != current_ && !FocusTo(i)) return kCmdNone;
    return c.IsButton() && current_ == i ? Dispatch(c.ButtonCommand()) : kCmdNone;
  }
  return kCmdNone;
}

int Dialog::EnterInField() {
  if (enterMovesToNext_) return Dispatch(kCmdNextField);
  for (auto& c : controls_) {
    if (c->IsButton() && c->IsDefault()) {
      return c->CanFocus() ? Dispatch(c->ButtonCommand()) : kCmdNone;
    }
  }
  return Dispatch(kCmdSelect);
}

void Dialog::Paint() {
  for (int i = 0; i < Count(); ++i) {
    const bool focused = started_ && i == current_;
    if (!focused) controls_[i]->Reload();  // shows what the program holds
    controls_[i]->Paint(*this, focused);
  }
  PlaceCursor();
}

void Dialog::PlaceCursor() {
  Control* c = CurrentControl();
  if (c == nullptr) return;
  if (const std::optional<Point> at = c->CursorAt()) {
    Screen().SetCursor(Interior().x1 + at->col - 1, Interior().y1 + at->row - 1);
  }
}

}  // namespace kit
