// Asking where the Windows directory or the Windows system directory is.
#pragma once
#include <string>

namespace installer {

enum class WindowsDirectoryKind { kWindows, kSystem };

struct WindowsAnswer {
  bool cancelled = true;
  std::string directory;  // as entered: not trimmed, no backslash added or removed
};

// The usual place of that directory, which differs in a DOS session of OS/2.
std::string DefaultWindowsDirectory(WindowsDirectoryKind kind, bool os2Session);

// Runs the " Enter Windows Path " dialog, filled with the default, until an
// existing directory is accepted or the user cancels.
WindowsAnswer AskWindowsDirectory(WindowsDirectoryKind kind, bool os2Session);

}  // namespace installer
