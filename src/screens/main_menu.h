// The merge program's main menu and its Settings submenu.
#pragma once

namespace screens {

// Runs the menu until the user confirms leaving the program.
void RunMainMenu();

}  // namespace screens
