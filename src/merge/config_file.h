// TAMLET.INI, the file behind the configuration.
#pragma once
#include <string>

#include "merge/configuration.h"
#include "merge/program_values.h"
#include "merge/reporter.h"

namespace merge {

// TAMLET.INI as this run knows it: it remembers what the file held when the
// run last read or wrote it, so that the write at the end can tell whether
// another program has changed it since.
class ConfigFile {
 public:
  // Built-in defaults, then the file's settings. A missing file is told and
  // created with the defaults, unless `create` is false (a run that writes
  // no settings): then the defaults stand, and nothing is said.
  void Read(const ProgramPaths& paths, ConfigurationRecord* configuration, Reporter& reporter,
            bool create = true);
  // Replaces the file with the configuration; the old file stays whole when
  // the new one cannot be written.
  void Write(const ProgramPaths& paths, const ConfigurationRecord& configuration, Reporter& reporter);
  // Write at the end of the program, unless another program has changed the
  // file since this run last read or wrote it.
  void WriteAtEnd(const ProgramPaths& paths, const ConfigurationRecord& configuration, Reporter& reporter);

 private:
  std::string settled_;  // empty when not known (unreadable, or too long to keep)
};

}  // namespace merge
