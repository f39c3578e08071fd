// The drive map (DOS_DRIVES) and the current drive and directories.
#pragma once
#include <string>
#include <vector>

#include "dos/errors.h"

namespace dos {

struct Drive {
  char letter;           // 'A'..'Z'
  std::string hostRoot;  // absolute host directory, no trailing slash ("/" stays "/")
};

// Parses a DOS_DRIVES value ("C=/srv/c;A=/media/floppy"). Empty means C=/.
// Returns false with a message in `error` when the value is malformed.
[[nodiscard]] bool ParseDriveMap(const std::string& value, std::vector<Drive>* drives, std::string* error);

// Reads DOS_DRIVES and the host working directory. A malformed map prints a
// clear message on standard error and exits with code 1. Safe to call again
// (tests change DOS_DRIVES and call it once more).
void InitDrives();

const std::vector<Drive>& MappedDrives();
// True when DOS_DRIVES is unset or empty: drive C: is the host's root directory.
bool DrivesUnmapped();
const Drive* FindDrive(char letter);  // nullptr when not mapped (either case)

char CurrentDrive();                         // 'C'
std::string CurrentDirectory(char drive = 0);  // "C:\WORK" or "C:\"; 0 = current drive
[[nodiscard]] ErrorCode ChangeDrive(char letter);  // kInvalidDrive unmapped, kDriveNotReady when its directory is missing
[[nodiscard]] ErrorCode ChangeDirectory(const std::string& dosPath);  // also moves the host working directory
// Whether ChangeDirectory(dosPath) would succeed; nothing is changed, not
// even another drive's current directory that a relative path starts from.
bool CanChangeDirectory(const std::string& dosPath);

// Host directory <-> DOS form. HostToDos answers "" when no drive holds it.
std::string HostToDos(const std::string& hostPath);

}  // namespace dos
