#include "installer/copy_loops.h"

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dialogs/path_utils.h"
#include "dos/file.h"
#include "dos/find.h"
#include "installer/catalogue.h"
#include "installer/copy_file.h"
#include "installer/install_boxes.h"
#include "installer/windows_path.h"

namespace installer {

namespace {

// The step both loops take for a file they copy.
void CopyAndShow(ProgressWindow& progress, const std::string& source,
                 const std::string& destination, uint16_t done, uint16_t all) {
  progress.ShowFile(source, destination);
  const CopyResult result = CopyInstallFile(source, destination);
  if (!result.Succeeded()) ReportCopyFailure(source, destination, result);
  progress.ShowProgress(done, all);
}

// Yes erases the installed settings file so that the copy can replace it.
bool ReplaceSettingsFile(const InstallState& state, const std::string& destination) {
  const std::string text = "Overwrite existing " + state.SettingsFileName + " file?  " +
                           (state.RecommendReplace ? "(We recommend Yes.)" : "(We recommend No.)");
  if (InstallLongBox(" Warning! ", text, 'C', dialogs::kLongYesNo) != dialogs::kLongYes) {
    return false;
  }
  dialogs::EraseWithMessage(destination);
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

void DirectoryCopyLoop(const InstallState& state, ProgressWindow& progress) {
  const std::string pattern = dialogs::AddBackslash(state.SourcePath) + "*.*";
  dos::SearchRec rec;
  dos::DirSearch count;
  uint16_t all = 0;
  for (int err = count.FindFirst(pattern, dos::kAttrArchive, &rec); err == 0;
       err = count.FindNext(&rec)) {
    ++all;
  }
  progress.Draw();
  dos::DirSearch search;
  uint16_t done = 0;
  for (int err = search.FindFirst(pattern, dos::kAttrArchive, &rec); err == 0 && done < all;
       err = search.FindNext(&rec)) {
    CopyAndShow(progress, dialogs::AddBackslash(state.SourcePath) + rec.name,
                dialogs::AddBackslash(state.DestinationPath) + rec.name, ++done, all);
  }
}

}  // namespace installer
