// Existence tests that show nothing: is there a file, can a directory be entered.
#pragma once
#include <string>

#include "dos/located_file.h"

namespace dos {

// True for an existing file; false for directories, volume labels and errors.
[[nodiscard]] bool FileExists(const std::string& name);
[[nodiscard]] bool FileExists(const LocatedFile& file);
// True when the directory can be made current; changes nothing visible.
[[nodiscard]] bool IsValidDirectory(const std::string& dir);

}  // namespace dos
