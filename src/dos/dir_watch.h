// Inside the layer: a watch on each indexed directory that this process
// changes often, so that a change made elsewhere in the same clock tick as
// one of this process's own, which leaves the directory's time as this
// process's change made it, is still seen (a directory changed once or twice
// is read again after each change instead).
#pragma once
#include <functional>
#include <string_view>

namespace dos {

enum class WatchedChange { kAdded, kRemoved, kLost };

// Starts watching `hostDir`, before it is read: answers the watch, or -1
// where the host has none to give (the index then proves nothing by it).
int WatchDirectory(const char* hostDir);
void Unwatch(int watch);

// Calls `changed` for every change reported since the last call, in order:
// an entry added or removed (its name), or kLost when what a watch saw is
// no longer known (the directory gone, or too many changes at once; -1 for
// every watch).
void TakeWatchedChanges(const std::function<void(int watch, std::string_view name, WatchedChange change)>& changed);

}  // namespace dos
