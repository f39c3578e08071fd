// A dialog: a framed window with controls, run modally until a command ends it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "kit/commands.h"
#include "kit/control_base.h"
#include "kit/window.h"

namespace kit {

class Dialog : public Window {
 public:
  Dialog(const Rect& interior, const ColorSet& colors);

  // Adds a control in tab order; answers its index.
  int Add(std::unique_ptr<Control> c);
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Add(std::move(c));
    return ref;
  }
  Control& At(int index) { return *controls_.at(index); }
  int Count() const { return static_cast<int>(controls_.size()); }

  // Before the first Process, SetCurrent only picks the control to start on.
  int Current() const { return current_; }
  void SetCurrent(int index);  // moves the cursor there (leave/enter run)
  void NextControl();          // Tab: the next control that can take the focus, wrapping
  void PrevControl();
  // Passes a key to the current control as if typed (arrow keys to a group);
  // a command it answers is carried out as the control's own.
  void SendToCurrent(const Event& e);
  // The arrow commands 245 and 246: Up or Down to a control that moves with
  // the arrow keys itself, otherwise the previous or the next control.
  // Answers false for any other command.
  bool ApplyArrowCommand(int command);
  void ReloadAll();  // every control re-reads its bound value, the current one too

  // Enter in a field moves on like Tab instead of choosing the default button.
  void SetEnterMovesToNext(bool on) { enterMovesToNext_ = on; }

  // Notifications: before a control receives the cursor (also the first one
  // when the dialog starts), after it lost it. The next control is chosen
  // after the post-edit, so a control it enables can receive the cursor.
  using Notify = std::function<void(Dialog&, int index)>;
  void SetPreEdit(Notify n) { preEdit_ = std::move(n); }
  void SetPostEdit(Notify n) { postEdit_ = std::move(n); }
  // Runs after each command a control returns that does not end the dialog
  // (Tab, 245, 246, ...): the place for arrow-key rules. Answers true when it
  // dealt with the command. It runs before the dialog's own action (Tab
  // moving on), and every key bound in the dialog command table reaches it.
  using CommandHook = std::function<bool(Dialog&, int command)>;
  void SetCommandHook(CommandHook h) { hook_ = std::move(h); }
  // A key of this dialog alone that answers `command`, looked up before the
  // program's table (whose bindings every dialog shares).
  void BindKey(Key key, int command) { keys_[key] = command; }

  // Runs until select, quit, error, a program command or a hot spot ends it;
  // answers that command (also kept as LastCommand). May be called again to
  // go on with the focus where it was. The control holding the cursor stores
  // its value before the dialog ends; on anything but quit and error a failed
  // store (an invalid number) keeps the dialog going. Select also refuses an
  // empty required field. A dialog whose status is not 0 (an error with no
  // error procedure to take it) ends with kCmdError.
  int Process();
  int LastCommand() const { return lastCommand_; }

 protected:
  void Paint() override;

 private:
  Control* CurrentControl();
  int FindFocusable(int from, int step) const;  // -1 when none can take it
  [[nodiscard]] bool FocusTo(int index);        // leave, then enter
  void Cycle(int step);                         // Tab (+1) and Shift-Tab (-1)
  [[nodiscard]] bool LeaveCurrent();            // validates; false keeps the focus
  void EnterCurrent();
  int Step(const Event& e);  // one event; answers a command that ends, or 0
  int KeyStep(const Event& e);
  int MouseStep(const Event& e);
  int WheelStep(const Event& local);
  int Dispatch(int command);       // ends, or goes to the hook, then Tab/Shift-Tab
  int EndingCommand(int command);  // stores the current value; required check on select
  int HotLetter(uint8_t typed);
  int EnterInField();
  void PlaceCursor();

  std::vector<std::unique_ptr<Control>> controls_;
  int current_ = -1;
  bool started_ = false;
  bool enterMovesToNext_ = false;
  Notify preEdit_, postEdit_;
  CommandHook hook_;
  std::map<Key, int> keys_;
  int lastCommand_ = kCmdNone;
  int mouseOwner_ = -1;  // the control the left button went down on
  int pendingEnd_ = kCmdNone;  // an ending command answered inside the hook
};

}  // namespace kit
