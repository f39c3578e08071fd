// Replacing a host file whole, so that a failure half way leaves the old one.
#pragma once
#include <sys/stat.h>

#include <functional>
#include <string>

namespace dos {

// Replaces the host file `hostPath` whole with `contents`. Through a symbolic
// link the link's target is replaced and the link kept; a target that is not
// a regular file (a device such as /dev/null, a FIFO) is written in place;
// otherwise a unique temporary made with mkstemp beside the real target is
// written, synced and renamed over it, so a failure leaves the old file whole
// (the temporary removed) and no other file is ever overwritten.
// Answers 0 or the errno of the first failure.
[[nodiscard]] int ReplaceHostFile(const std::string& hostPath, const std::string& contents);

// As above, with `prepare` run on the written temporary (its descriptor and
// host path) before it is synced and renamed; an errno from it stops the
// replacement. Not run when the target is written in place. `opened`, when
// given, tells whether the file to write (the temporary, or the node
// written in place) was opened: a failure before it is a file that could
// not be opened, one after it a failed write.
using PrepareTemporary = std::function<int(int fd, const std::string& temporary)>;
[[nodiscard]] int ReplaceHostFile(const std::string& hostPath, const std::string& contents,
                                  const PrepareTemporary& prepare, bool* opened = nullptr);

// The steps of a replacement, for a writer that streams its contents: a
// unique temporary (mkstemp) beside `target`, with the owner and mode of
// `old` when there is one, else `newMode` less the umask. Answers the
// descriptor, or -1 with errno set.
[[nodiscard]] int OpenTemporaryBeside(const std::string& target, const struct stat* old, mode_t newMode,
                                      std::string* temporary);
// Ends a temporary of OpenTemporaryBeside: with `keep`, syncs it (when it
// `replacesOld` file), closes it and renames it over `target`; without, or
// when any step fails, closes and removes it, and the old file stays whole.
// Answers 0 or the errno of the first failure (ECANCELED when not kept).
[[nodiscard]] int FinishTemporary(int fd, const std::string& temporary, const std::string& target, bool keep,
                                  bool replacesOld);

// Removes every temporary of OpenTemporaryBeside not yet finished, so that a
// program killed by a signal half way through a replacement (a terminal
// closed while the installer copies) leaves no stray half-written file.
// Safe to call from a signal handler.
void RemoveUnfinishedTemporaries();

// The host path a chain of symbolic links ends at (a relative link read
// against its own directory). A dangling link ends at the path it names, the
// file that writing through it makes. Answers 0 or the errno (ELOOP for a loop).
[[nodiscard]] int FollowHostLinks(const std::string& hostPath, std::string* target);

}  // namespace dos
