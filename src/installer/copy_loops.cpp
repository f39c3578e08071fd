#include "installer/copy_loops.h"

#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/message_box.h"
#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/find.h"
#include "dos/path_utils.h"
#include "installer/catalogue.h"
#include "installer/copy_file.h"
#include "installer/install_boxes.h"
#include "installer/windows_path.h"

namespace installer {

namespace {

// The step both loops take for a file they copy, counted in `tally` under
// its name as given.
void CopyAndShow(ProgressWindow& progress, const std::string& name, const std::string& source,
                 const std::string& destination, size_t done, size_t all, CopyTally* tally) {
  progress.ShowFile(source, destination);
  const CopyResult result =
      CopyInstallFile(source, destination, DosFileOps(), [&progress] { progress.Refresh(); });
  if (result.Succeeded()) {
    tally->copied.push_back(name);
  } else {
    ReportCopyFailure(source, destination, result);
    ++tally->failed;
  }
  progress.ShowProgress(done, all);
}

// Yes lets the copy replace the installed settings file. It is not erased
// first: the copy takes its name only once it is whole, so a copy that fails
// (a full disk) leaves the old settings rather than none. Its attributes are
// cleared, so that a read-only one can be replaced; a failure there shows as
// the copy's own.
bool ReplaceSettingsFile(const InstallState& state, const std::string& destination) {
  const std::string text = "Overwrite existing " + state.SettingsFileName + " file?  " +
                           (state.RecommendReplace ? "(We recommend Yes.)" : "(We recommend No.)");
  if (InstallLongBox(" Warning! ", text, 'C', dialogs::LongBoxKind::kYesNo) != dialogs::Answer::kYes) {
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
  *destination = dos::AddBackslash(answer.directory) + file;
  return true;
}

}  // namespace

CopyTally CatalogueCopyLoop(const InstallState& state, ProgressWindow& progress) {
  CopyTally tally;
  const uint16_t all = static_cast<uint16_t>(state.FileList.size());
  for (uint16_t i = 1; i <= all; ++i) {
    const std::string& file = state.FileList[i - 1];
    const std::string source = dos::AddBackslash(state.SourcePath) + file;
    std::string destination = dos::AddBackslash(state.DestinationPath) + file;
    const bool isSettingsFile = !state.SettingsFileName.empty() &&
                                destination.find(state.SettingsFileName) != std::string::npos &&
                                dos::FileExists(destination);
    if (isSettingsFile) {
      if (!ReplaceSettingsFile(state, destination)) continue;
    } else if (!PlaceWindowsFile(state, file, &destination)) {
      continue;
    }
    CopyAndShow(progress, file, source, destination, i, all, &tally);
  }
  return tally;
}

dos::ErrorCode SourceFileNames(const std::string& sourcePath, std::vector<std::string>* names) {
  names->clear();
  dos::SearchRec rec;
  dos::DirSearch search;
  dos::ErrorCode err = search.FindFirst(dos::AddBackslash(sourcePath) + "*.*", dos::kAttrArchive, &rec);
  for (; err == dos::kOk; err = search.FindNext(&rec)) names->push_back(rec.name);
  return err == dos::kNoMoreFiles ? dos::kOk : err;
}

CopyTally DirectoryCopyLoop(const InstallState& state, ProgressWindow& progress) {
  // One search gives both the count and the files, so the two always agree.
  std::vector<std::string> names;
  // A directory that cannot be read is no empty one: copying nothing from it
  // would pass for a complete installation.
  if (dos::ErrorCode err = SourceFileNames(state.SourcePath, &names); err != dos::kOk) dos::RuntimeError(err, state.SourcePath);
  progress.Draw();
  CopyTally tally;
  for (size_t done = 1; done <= names.size(); ++done) {
    const std::string& name = names[done - 1];
    CopyAndShow(progress, name, dos::AddBackslash(state.SourcePath) + name,
                dos::AddBackslash(state.DestinationPath) + name, done, names.size(), &tally);
  }
  return tally;
}

}  // namespace installer
