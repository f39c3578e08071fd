// Standard input kept in a temporary file, so that it can be read twice (a
// check, then the merge) although a pipe can be read once only.
#pragma once
#include <string>

#include "dos/located_file.h"

namespace dos {

class SpooledInput {
 public:
  SpooledInput() = default;
  ~SpooledInput();
  SpooledInput(const SpooledInput&) = delete;
  SpooledInput& operator=(const SpooledInput&) = delete;

  // Copies everything `console` (CON) gives into a file that has no name
  // (in TMPDIR, else /tmp) and goes when this does: 0 or the DOS error.
  [[nodiscard]] ErrorCode Spool(const LocatedFile& console);
  // The copy, to be opened like any file, shown as `name`.
  LocatedFile Located(const std::string& name) const;

 private:
  int fd_ = -1;
};

}  // namespace dos
