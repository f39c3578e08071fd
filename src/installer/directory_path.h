// Making a destination directory with every missing level above it.
#pragma once
#include <string>

namespace installer {

// Creates each missing directory of the path (relative to the current
// directory when it has no drive or root). Failures are not reported; a drive
// that does not exist ends the run as an I/O failure. The current drive and
// directory are left as they were.
void CreateDirectoryPath(const std::string& path);

}  // namespace installer
