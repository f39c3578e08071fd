// Reading a whole host file into memory, never more than a limit: a file
// that says it is larger is refused before it is read, and one that has no
// size (a device, a FIFO) is read only up to one byte past the limit.
#pragma once
#include <cstdint>
#include <string>

namespace helpc {

// Answers 0, EFBIG when the file holds more than `limit` bytes, EISDIR for a
// directory, or the errno of the failed open or read; `bytes` is set only on 0.
[[nodiscard]] int ReadHostFile(const std::string& path, uint64_t limit, std::string* bytes);

}  // namespace helpc
