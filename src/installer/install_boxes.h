// The installer's long message boxes: grey, exploding with its own delay, no
// move bar, a close box.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/message_box.h"

namespace installer {

constexpr uint16_t kInstallExplodeDelay = 5;

// `text` may hold carriage returns between lines. Answers as LongMessageBox
// (an Ok box's answer tells nothing, so it may go unlooked at).
dialogs::Answer InstallLongBox(const std::string& title, const std::string& text, char alignment,
                                             dialogs::LongBoxKind kind);

}  // namespace installer
