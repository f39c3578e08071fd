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

  // Copies everything `console` (CON or another pipe) gives into a file
  // that has no name (in TMPDIR, else /tmp) and goes when this does: 0, or
  // the DOS error and in *failed the name it is about (`console`'s, or the
  // temporary directory's as a host path).
  [[nodiscard]] ErrorCode Spool(const LocatedFile& console, std::string* failed);
  // The copy, to be opened like any file, shown as `name`.
  LocatedFile Located(const std::string& name) const;

 private:
  int fd_ = -1;
};

}  // namespace dos
