// Replacing a DOS file whole, with the DOS attribute rules.
#pragma once
#include <string>

#include "dos/errors.h"

namespace dos {

// Replaces `dosName` safely with `contents` (through ReplaceHostFile): a
// temporary file beside the real file (links followed) is filled, then
// renamed over the old one, read-only cleared, hidden and system kept,
// archive set. A device, or a FIFO, takes the contents as any write. On any
// failure the old file is left whole and the temporary removed. Answers the
// DOS error number of the first failure.
// `opened`, when given, tells whether the file to write was opened (see
// ReplaceHostFile): a failure after that is a failed write.
[[nodiscard]] ErrorCode ReplaceFile(const std::string& dosName, const std::string& contents, bool* opened = nullptr);

}  // namespace dos
