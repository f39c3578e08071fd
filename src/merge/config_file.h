// TAMLET.INI, the file behind Configuration.
#pragma once

namespace merge {

// Built-in defaults, then the file's settings. A missing file is announced
// and created with the defaults.
void ReadConfiguration();
// Replaces ConfigFileName with Configuration; the old file stays whole when
// the new one cannot be written.
void WriteConfiguration();
// WriteConfiguration at the end of the program, unless another program has
// changed the file since this run last read or wrote it.
void WriteConfigurationAtEnd();

}  // namespace merge
