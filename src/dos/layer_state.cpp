/*
 * Hands out the one LayerState and sets the switches in its hooks, which the rest of the layer
 * reads through Layer().
 */
#include "dos/layer_state.h"

namespace dos {

LayerState& Layer() {
  static auto* state = new LayerState;
  return *state;
}

void WatchLookups(void (*watch)(const std::string& fullName)) { Layer().hooks.lookupWatch = watch; }

// A negative count removes the limit, and 0 makes the very next non-empty write fail.
void FailWritesAfter(long long bytes, bool once) {
  Layer().hooks.writesLeft = bytes;
  Layer().hooks.failOnce = once;
}

void FailReadsAfter(long long bytes) { Layer().hooks.readsLeft = bytes; }

void UseXattrs(bool on) { Layer().hooks.xattrs = on; }

void UseXattrsAt(bool on) {
  Layer().hooks.xattrsAt = on;
  Layer().attributes.getxattratRefused = false;  // asked again
}

void AllowDirectoryWatches(bool allow) { Layer().hooks.directoryWatches = allow; }

}  // namespace dos
