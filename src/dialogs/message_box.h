// The library's modal message boxes. Without a screen (the console backend)
// a box prints one line on standard error and answers as Ok or Cancel would.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/long_text.h"
#include "dialogs/palettes.h"

namespace dialogs {

// Up to four lines of 63 (252 characters) and an "O&k" button.
void OkBox(const std::string& title, const std::string& text);

// 1 = first button, 2 = second button or any cancel.
[[nodiscard]] int TwoButtonBox(const std::string& title, const std::string& text,
                 const std::string& first, const std::string& second);

// True when the answer was not Yes.
[[nodiscard]] bool YesNoBox(const std::string& title, const std::string& text);

// Kinds of LongMessageBox; any other value is an Ok box.
enum LongBoxKind : int { kLongOk = 1, kLongYesNo = 2, kLongYesNoCancel = 3 };
// Results of LongMessageBox.
enum LongBoxResult : int { kLongYes = 1, kLongNo = 2, kLongCancel = 3 };

// Up to 17 lines of `text` (more is fatal: " Error! " "Attempted to display
// too many lines." and exit code 1). Alignment 'C' centres every line, any
// other character starts them at column 3. Answers 1 = "&Yes" or "O&k",
// 2 = "&No", 3 = "&Cancel", Esc, the close box or an error.
[[nodiscard]] int LongMessageBox(const std::string& title, const LongText& text, const DialogPalette& palette,
                   char alignment, int kind, bool explode, uint16_t explodeDelay, bool moveBar,
                   bool closeBox);

}  // namespace dialogs
