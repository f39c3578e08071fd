// The console form of a message box: "<program>: <title>: <text>" on stderr.
#pragma once
#include <functional>
#include <string>

namespace dialogs {

void ConsoleBox(const std::string& title, const std::string& text);

// Where console boxes go instead of stderr while set: each box as its
// "<title>: <text>" line, without the program's name. Tests record the boxes
// shown with it; an empty function puts stderr back.
using ConsoleBoxSink = std::function<void(const std::string& line)>;
void SetConsoleBoxSink(ConsoleBoxSink sink);

}  // namespace dialogs
