// File routines shared by both programs: closing and erasing with a message
// box on failure.
#pragma once
#include <string>

#include "dos/file.h"
#include "dos/textfile.h"

namespace dialogs {

// Close the file; on failure show " Error! " "Attempt to close file failed!"
// and answer false.
[[nodiscard]] bool CloseWithMessage(dos::File& file);
[[nodiscard]] bool CloseWithMessage(dos::TextReader& file);
[[nodiscard]] bool CloseWithMessage(dos::TextWriter& file);

// Erases an existing file, attributes cleared first; a failure is shown.
void EraseWithMessage(const std::string& name);

}  // namespace dialogs
