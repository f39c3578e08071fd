// A vertical menu window with hot letters, separators and submenus.
#pragma once
#include <string>
#include <vector>

#include "kit/window.h"

namespace kit {

class Menu : public Window {
 public:
  Menu(const Rect& interior, const ColorSet& colors);

  // An entry on an interior row; `label` marks its hot letter with '&'.
  void AddItem(int row, const std::string& label, int command, int helpIndex = 0);
  void AddSeparator(int row);  // ├───┤ across the frame, in the frame attribute
  // Opens `sub` (a menu of its own) from the entry with that command.
  void AttachSubmenu(int itemCommand, Menu* sub);

  // Runs until an entry is chosen (answers its command; a submenu entry closes
  // the submenu first) or Esc at the top level (answers kCmdQuit). Up/Down,
  // Ctrl-E/W/X/Z, Home/End, Ctrl-Q R/C, hot letters in either case,
  // Left/Right and Ctrl-S/D open a submenu, Esc in a submenu closes it, F1
  // calls the menu table's help procedure with the entry's help index.
  int Process();
  int CurrentCommand() const;
  void SetCurrentCommand(int command);

 protected:
  void Paint() override;

 private:
  struct Item { int row; std::string label; int hotPos; uint8_t hot; int command; int help; Menu* sub; };
  int Step(const Event& e, bool* quit);
  void Move(int delta);
  int OpenSubmenu();  // answers the chosen command, or 0 when the submenu was left with Esc

  std::vector<Item> items_;
  std::vector<int> separators_;
  int current_ = 0;
};

}  // namespace kit
