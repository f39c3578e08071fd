// The library's modal message boxes. Without a screen (the console backend)
// a box prints one line on standard error and answers as Ok or Cancel would.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/long_text.h"
#include "dialogs/palettes.h"

namespace dialogs {

// What a box was answered with.
enum class Answer {
  kYes,     // "&Yes", "O&k", or the first of two buttons
  kNo,      // "&No", or the second of two buttons
  kCancel,  // "&Cancel", Esc, the close box or an error of a long box
};

// Up to four lines of 63 (252 characters) and an "O&k" button.
void OkBox(const std::string& title, const std::string& text);

// kYes for the first button, kNo for the second or any cancel.
[[nodiscard]] Answer TwoButtonBox(const std::string& title, const std::string& text,
                                  const std::string& first, const std::string& second);

// A "&Yes" and "&No" box: kYes only when the answer was Yes.
[[nodiscard]] Answer YesNoBox(const std::string& title, const std::string& text);

// The buttons of a long box.
enum class LongBoxKind { kOk, kYesNo, kYesNoCancel };

struct LongBoxOptions {
  const DialogPalette* palette = &GreyPalette;
  char alignment = 'C';  // 'C' centres every line; any other character starts them at column 3
  LongBoxKind kind = LongBoxKind::kOk;
  bool explode = false;
  uint16_t explodeDelay = 0;  // milliseconds per step
  bool moveBar = false;
  bool closeBox = true;
};

// Up to 17 lines of `text` (more is fatal: " Error! " "Attempted to display
// too many lines." and exit code 1).
[[nodiscard]] Answer LongMessageBox(const std::string& title, const LongText& text,
                                    const LongBoxOptions& options);

}  // namespace dialogs
