// The two ways of copying a product: its catalogue file list, or every file
// of the source directory for the generic collection.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "dos/errors.h"
#include "installer/install_state.h"
#include "installer/progress_window.h"

namespace installer {

// What a copy loop did: the files it copied, and how many copies failed
// (each was reported on the screen). A file the user chose to skip is neither.
struct CopyTally {
  std::vector<std::string> copied;
  size_t failed = 0;
};

// Copies FileList from SourcePath to DestinationPath. Asks before it replaces
// the settings file and where the Windows files go; a skipped file does not
// advance the bar. The progress window is already drawn.
CopyTally CatalogueCopyLoop(const InstallState& state, ProgressWindow& progress);

// The DOS names of every ordinary file of `sourcePath` (no hidden or system
// files, no directories), as the search lists them. Answers 0 or the error
// that stopped the search.
[[nodiscard]] dos::ErrorCode SourceFileNames(const std::string& sourcePath, std::vector<std::string>* names);

// Copies every ordinary file of SourcePath (SourceFileNames);
// draws the progress window once the files are counted.
CopyTally DirectoryCopyLoop(const InstallState& state, ProgressWindow& progress);

}  // namespace installer
