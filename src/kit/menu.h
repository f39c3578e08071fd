// A vertical menu window with hot letters, separators and submenus.
#pragma once
#include <string>
#include <vector>

#include "kit/hot_letter.h"
#include "kit/window.h"

namespace kit {

class Menu : public Window {
 public:
  Menu(const Rect& interior, const ColorSet& colors);

  // An entry on an interior row; `label` marks its hot letter with '&'. The
  // label starts in interior column 2; the highlight bar spans the width.
  // Up and Down follow the rows, whatever the order of the calls.
  void AddItem(int row, const std::string& label, int command, int helpIndex = 0);
  // ├───┤ across the frame, in the frame attribute the window has at the
  // time of the call; pieces the caller adds later lie on top of it.
  void AddSeparator(int row);
  // Opens `sub` (a menu of its own) from the entry with that command.
  void AttachSubmenu(int itemCommand, Menu* sub);

  // Runs until an entry is chosen (answers its command; a submenu entry closes
  // the submenu first) or Esc at the top level (answers kCmdQuit). Up/Down,
  // Ctrl-E/W/X/Z, Home/End, Ctrl-Q R/C, hot letters in either case,
  // Left/Right and Ctrl-S/D open a submenu, Esc in a submenu closes it, F1
  // calls the menu table's help procedure with the entry's help index. Draws
  // the menu when it is not shown; leaves it shown.
  int Process();
  // True when the last Process ended with Esc (or the right button, or the
  // close box) rather than a choice: kCmdQuit may also be an entry's command.
  bool Cancelled() const { return cancelled_; }
  int CurrentCommand() const;
  void SetCurrentCommand(int command);

 protected:
  void Paint() override;

 private:
  struct Item { int row; HotLabel label; int command; int help; Menu* sub; };
  int Step(const Event& e);  // answers the chosen command, 0 to go on
  int KeyStep(const Event& e);
  int MouseStep(const Event& e);
  int Cancel();
  void Move(int delta);
  int Choose(int item);  // a submenu entry opens it
  int OpenSubmenu();  // answers the chosen command, or 0 when the submenu was left
  int ItemAt(int col, int row) const;  // screen cell; -1 when no entry is there
  bool IsSeparator(int row) const;

  std::vector<Item> items_;
  std::vector<int> separators_;
  int current_ = 0;
  bool submenu_ = false;     // opened from another menu
  bool cancelled_ = false;
  bool quickPrefix_ = false;  // Ctrl-Q came, R or C follows
  bool pressed_ = false;      // the left button went down in this run
};

}  // namespace kit
