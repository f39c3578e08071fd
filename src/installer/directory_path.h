// Making a destination directory with every missing level above it.
#pragma once
#include <string>

#include "dos/errors.h"

namespace installer {

// Creates each missing directory of the path (relative to the current
// directory when it has no drive or root), and answers the DOS error of the
// first level that could not be made (0 when the whole path is there). A drive
// that does not exist ends the run as an I/O failure. The current drive and
// directory are left as they were.
[[nodiscard]] dos::ErrorCode CreateDirectoryPath(const std::string& path);

}  // namespace installer
