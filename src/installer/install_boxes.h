// The installer's long message boxes: grey, exploding with its own delay, no
// move bar, a close box.
#pragma once
#include <cstdint>
#include <string>

namespace installer {

constexpr uint16_t kInstallExplodeDelay = 5;

// `text` may hold carriage returns between lines. Answers as LongMessageBox.
int InstallLongBox(const std::string& title, const std::string& text, char alignment, int kind);

}  // namespace installer
