// The library's modal message boxes. Without a screen (the console backend)
// a box prints one line on standard error and answers as Ok or Cancel would.
#pragma once
#include <string>

namespace dialogs {

void OkBox(const std::string& title, const std::string& text);

// 1 = first button, 2 = second button or any cancel.
int TwoButtonBox(const std::string& title, const std::string& text,
                 const std::string& first, const std::string& second);

// True when the answer was not Yes.
bool YesNoBox(const std::string& title, const std::string& text);

}  // namespace dialogs
