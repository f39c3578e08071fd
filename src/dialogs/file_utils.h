// File routines shared by both programs: existence tests, and closing and
// erasing with a message box on failure.
#pragma once
#include <string>

#include "dos/file.h"
#include "dos/located_file.h"
#include "dos/textfile.h"

namespace dialogs {

// True for an existing file; false for directories, volume labels and errors.
bool FileExists(const std::string& name);
bool FileExists(const dos::LocatedFile& file);
// True when the directory can be made current; changes nothing visible.
bool IsValidDirectory(const std::string& dir);

// Close the file; on failure show " Error! " "Attempt to close file failed!"
// and answer false.
[[nodiscard]] bool CloseWithMessage(dos::File& file);
[[nodiscard]] bool CloseWithMessage(dos::TextReader& file);
[[nodiscard]] bool CloseWithMessage(dos::TextWriter& file);

// Erases an existing file, attributes cleared first; a failure is shown.
void EraseWithMessage(const std::string& name);

}  // namespace dialogs
