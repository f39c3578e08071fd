// Picking an existing file with the kit's file selection dialog.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/palettes.h"

namespace dialogs {

// Shows "Reading directory...  Please wait." while the directory is read,
// then the file selection dialog for `mask` (drive, directory and pattern;
// "" is "*.*" in the current directory). Answers the chosen existing file in
// upper case with drive and directory, or "" when cancelled. A bare name gets
// the mask's extension unless that is a wildcard ("*.*" adds nothing).
[[nodiscard]] std::string SelectFile(const std::string& title, const std::string& mask,
                       const DialogPalette& palette, bool explode, uint16_t explodeDelay);

}  // namespace dialogs
