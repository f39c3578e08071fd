// The two ways of copying a product: its catalogue file list, or every file
// of the source directory for the generic collection.
#pragma once
#include <string>
#include <vector>

#include "installer/install_state.h"
#include "installer/progress_window.h"

namespace installer {

// Copies FileList from SourcePath to DestinationPath. Asks before it replaces
// the settings file and where the Windows files go; a skipped file does not
// advance the bar. The progress window is already drawn.
void CatalogueCopyLoop(const InstallState& state, ProgressWindow& progress);

// Copies every ordinary file of SourcePath (no hidden or system files);
// draws the progress window once the files are counted. Answers the names
// of the files it copied.
std::vector<std::string> DirectoryCopyLoop(const InstallState& state, ProgressWindow& progress);

}  // namespace installer
