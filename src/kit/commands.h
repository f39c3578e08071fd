// Commands that end a modal loop, and the key-to-command tables with their
// help procedure.
#pragma once
#include <functional>
#include <map>

#include "kit/backend/event.h"

namespace kit {

enum Command : int {
  kCmdNone = 0,
  kCmdSelect = 1,    // Enter on a button, a choice in a list or menu
  kCmdQuit = 2,      // Esc, Cancel, right button, the close box
  kCmdError = 3,     // the loop stopped on a kit error
  kCmdHelp = 4,      // the help command (F1 calls the help procedure directly)
  kCmdMove = 7, kCmdResize = 8, kCmdZoom = 9, kCmdClose = 10,  // hot spots
  kCmdNextField = 20, kCmdPrevField = 21,                      // Tab, Shift-Tab
  kCmdUser = 200,    // program commands: 201, 202, 203 ...
  kCmdArrowUp = 245, kCmdArrowDown = 246,
};

// The kinds of component that have a command table of their own.
enum class TableKind { kMenu, kDialog, kEntry, kPickList, kSelectList, kBrowser, kEditor };

// Help procedure: called with the help index of the item under the cursor.
using HelpProc = std::function<void(int helpIndex)>;

class CommandTable {
 public:
  // Extra bindings the program adds (Up -> 245 in the dialogs).
  void Bind(Key key, int command) { bindings_[key] = command; }
  // The program's command for a key, or kCmdNone when it keeps its usual meaning.
  int Lookup(Key key) const;
  void SetHelpProc(HelpProc p) { help_ = std::move(p); }
  const HelpProc& Help() const { return help_; }

 private:
  std::map<Key, int> bindings_;
  HelpProc help_;
};

CommandTable& Commands(TableKind kind);
// Installs one help procedure in every table.
void SetHelpProcEverywhere(const HelpProc& p);
// Calls the help procedure of a table, when there is one.
void CallHelp(TableKind kind, int helpIndex);

}  // namespace kit
