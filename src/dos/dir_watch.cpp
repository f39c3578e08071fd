// Directory watches through inotify: one descriptor for the process, read
// without waiting.
#include "dos/dir_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos/layer_state.h"

namespace dos {

namespace {

constexpr uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr uint32_t kDirectoryGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
constexpr size_t kMostWatches = 1024;  // a share of the user's limit, which every process draws on

int Descriptor() {
  int& fd = Layer().watchDescriptor;
  if (fd == -2) fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return fd;
}

}  // namespace

int WatchDirectory(const char* hostDir) {
  std::unordered_set<int>& watches = Layer().watches;
  if (!Layer().hooks.directoryWatches || Descriptor() < 0 || watches.size() >= kMostWatches) return -1;
  // A directory watched already answers the watch it has.
  const int watch = inotify_add_watch(Descriptor(), hostDir, kEntryChanges | kDirectoryGone | IN_ONLYDIR);
  if (watch >= 0) watches.insert(watch);
  return watch;
}

// Counted off when its IN_IGNORED comes.
void Unwatch(int watch) {
  if (watch >= 0 && Descriptor() >= 0) (void)inotify_rm_watch(Descriptor(), watch);
}

void TakeWatchedChanges(const std::function<void(int watch, std::string_view name, WatchedChange change)>& changed) {
  if (Descriptor() < 0 || Layer().watches.empty()) return;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = read(Descriptor(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;  // nothing more (EAGAIN)
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const std::string_view name(buffer + at + sizeof event, event.len > 0 ? std::strlen(buffer + at + sizeof event) : 0);
      at += static_cast<ssize_t>(sizeof event + event.len);
      if ((event.mask & IN_Q_OVERFLOW) != 0) {
        changed(-1, {}, WatchedChange::kLost);
      } else if ((event.mask & kDirectoryGone) != 0) {
        if ((event.mask & IN_IGNORED) != 0) Layer().watches.erase(event.wd);  // the kernel has dropped it
        changed(event.wd, {}, WatchedChange::kLost);
      } else if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
        changed(event.wd, name, WatchedChange::kAdded);
      } else if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
        changed(event.wd, name, WatchedChange::kRemoved);
      }
    }
  }
}

}  // namespace dos
