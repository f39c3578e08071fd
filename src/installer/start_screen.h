// The installer's start screen: the ░ background, the banner window and the
// information window. Both windows stay on the screen for the whole run.
#pragma once
#include <string>

#include "installer/install_state.h"
#include "kit/window.h"

namespace installer {

inline constexpr const char* kInstallerVersion = "2.10";

class StartScreen {
 public:
  StartScreen();
  // Fills the background and draws both windows with their texts; with the
  // drives unmapped, banner rows 10-11 say where drive C: is until a product
  // is chosen.
  void Draw();
  // The text wrapped at 19 columns into the information window's message
  // area (at most six lines); an empty text clears it.
  void ShowInformation(const std::string& text);
  // Banner rows 10-11: the product being installed and its file count.
  void ShowProductLines(const InstallState& state);

 private:
  kit::Window banner_;
  kit::Window information_;
};

}  // namespace installer
