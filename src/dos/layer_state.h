// Inside the layer: everything the DOS layer keeps for the life of the
// process, owned by one object: the drive table, the caches that rest on
// the host (directory indexes and their watches, resolved directories,
// attribute bits), and the hooks tests fail it through.
#pragma once
#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dos/dir_index.h"
#include "dos/drives.h"
#include "dos/fault_hooks.h"

namespace dos {

// The drive map and each drive's current directory.
struct DriveTable {
  bool ready = false;
  std::vector<Drive> drives;            // sorted by letter
  std::map<char, std::string> current;  // per drive: "C:\WORK" or "C:\"
  char currentDrive = 'C';
};

// A directory resolved before, and what its resolution rested on: the
// directory itself (device and inode) and the listings that named a
// component on the way (their modification times).
struct ResolvedDirectory {
  std::string host;
  dev_t dev = 0;
  ino_t ino = 0;
  std::vector<std::pair<std::string, struct timespec>> listings;
};

// The hidden, system and archive bits kept per inode where the file system
// has no user extended attributes.
struct KeptBits {
  std::pair<int64_t, uint32_t> born;  // birth time: tells a reused inode from the file the bits were kept for
  uint8_t bits = 0;
};

struct AttributeCache {
  std::map<std::pair<dev_t, ino_t>, KeptBits> kept;
  bool getxattratRefused = false;  // the kernel lacks getxattrat(2) or a filter refuses it
  bool lastCarried = false;        // the last file read carried user.DOSATTRIB
};

struct LayerState {
  DriveTable drives;
  std::unordered_map<std::string, DirectoryIndex> indexes;   // by host directory
  int watchDescriptor = -2;                                  // inotify; -2 until first needed
  std::unordered_set<int> watches;                           // the indexes' directory watches the kernel holds
  std::unordered_map<std::string, ResolvedDirectory> resolved;  // by DOS directory
  AttributeCache attributes;
  FaultHooks hooks;
};

// The one instance, made at first use and never destroyed (a static object
// of a program may still use the layer as it ends).
LayerState& Layer();

}  // namespace dos
