// The full-screen backdrop and the about box.
#pragma once
#include <cstdint>
#include <string>

#include "kit/backend/geometry.h"
#include "kit/window.h"

namespace dialogs {

// The backdrop's interior: its frame runs along the screen edges.
inline constexpr kit::Rect kBackdropInterior{2, 2, 79, 24};

// The caller constructs the window at kBackdropInterior; InitBackdrop frames
// it, draws it and repeats `text` (not empty) diagonally over its rows in
// dark grey. Without reverse each row starts one character further into the
// text, with reverse one character earlier.
void InitBackdrop(kit::Window& window, const std::string& text, bool reverse);

// The about dialog: product line, version line, the maker's lines and "O&k";
// runs until Ok, Esc or an error.
void AboutBox(const std::string& productLine, const std::string& versionLine,
              uint16_t explodeDelay);

}  // namespace dialogs
