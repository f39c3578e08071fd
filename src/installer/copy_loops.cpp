#include "installer/copy_loops.h"

#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dialogs/path_utils.h"
#include "dos/attributes.h"
#include "dos/find.h"
#include "installer/catalogue.h"
#include "installer/copy_file.h"
#include "installer/install_boxes.h"
#include "installer/windows_path.h"

namespace installer {

namespace {

// The step both loops take for a file they copy; true when it was copied.
bool CopyAndShow(ProgressWindow& progress, const std::string& source,
                 const std::string& destination, size_t done, size_t all) {
  progress.ShowFile(source, destination);
  const CopyResult result =
      CopyInstallFile(source, destination, DosFileOps(), [&progress] { progress.Refresh(); });
  if (!result.Succeeded()) ReportCopyFailure(source, destination, result);
  progress.ShowProgress(done, all);
  return result.Succeeded();
}

// Yes lets the copy replace the installed settings file. It is not erased
// first: the copy takes its name only once it is whole, so a copy that fails
// (a full disk) leaves the old settings rather than none. Its attributes are
// cleared as an erase would, so that a read-only one can be replaced; a
// failure there shows as the copy's own.
bool ReplaceSettingsFile(const InstallState& state, const std::string& destination) {
  const std::string text = "Overwrite existing " + state.SettingsFileName + " file?  " +
                           (state.RecommendReplace ? "(We recommend Yes.)" : "(We recommend No.)");
  if (InstallLongBox(" Warning! ", text, 'C', dialogs::kLongYesNo) != dialogs::kLongYes) {
    return false;
  }
  (void)dos::SetAttributes(destination, 0);
  return true;
}

// The Windows directory for a Windows file, or false when the user cancels.
bool PlaceWindowsFile(const InstallState& state, const std::string& file,
                      std::string* destination) {
  const Placement where = PlacementOf(file);
  if (where == Placement::kDestination) return true;
  const WindowsAnswer answer = AskWindowsDirectory(
      where == Placement::kWindowsDirectory ? WindowsDirectoryKind::kWindows
                                            : WindowsDirectoryKind::kSystem,
      state.OS2Session);
  if (answer.cancelled) return false;
  *destination = dialogs::AddBackslash(answer.directory) + file;
  return true;
}

}  // namespace

void CatalogueCopyLoop(const InstallState& state, ProgressWindow& progress) {
  const uint16_t all = static_cast<uint16_t>(state.FileList.size());
  for (uint16_t i = 1; i <= all; ++i) {
    const std::string& file = state.FileList[i - 1];
    const std::string source = dialogs::AddBackslash(state.SourcePath) + file;
    std::string destination = dialogs::AddBackslash(state.DestinationPath) + file;
    const bool isSettingsFile = !state.SettingsFileName.empty() &&
                                destination.find(state.SettingsFileName) != std::string::npos &&
                                dialogs::FileExists(destination);
    if (isSettingsFile) {
      if (!ReplaceSettingsFile(state, destination)) continue;
    } else if (!PlaceWindowsFile(state, file, &destination)) {
      continue;
    }
    CopyAndShow(progress, source, destination, i, all);
  }
}

std::vector<std::string> DirectoryCopyLoop(const InstallState& state, ProgressWindow& progress) {
  // One search gives both the count and the files, so the two always agree.
  std::vector<std::string> names;
  dos::SearchRec rec;
  dos::DirSearch search;
  for (int err = search.FindFirst(dialogs::AddBackslash(state.SourcePath) + "*.*",
                                  dos::kAttrArchive, &rec);
       err == 0; err = search.FindNext(&rec)) {
    names.push_back(rec.name);
  }
  progress.Draw();
  std::vector<std::string> copied;
  for (size_t done = 1; done <= names.size(); ++done) {
    const std::string& name = names[done - 1];
    if (CopyAndShow(progress, dialogs::AddBackslash(state.SourcePath) + name,
                    dialogs::AddBackslash(state.DestinationPath) + name, done, names.size())) {
      copied.push_back(name);
    }
  }
  return copied;
}

}  // namespace installer
