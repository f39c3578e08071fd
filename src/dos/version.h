// The DOS version (DOS_VERSION, default 5.0) and what follows from it.
#pragma once

namespace dos {

struct Version {
  int major = 5;
  int minor = 0;
};

Version DosVersion();
bool IsOS2Session();  // major version 10 or more
// Floppy stand-ins (one physical drive acting as A: and B:) never occur here.
inline bool IsPhantomFloppy(char /*letter*/) { return false; }

}  // namespace dos
