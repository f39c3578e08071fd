#include "installer/autoexec.h"

#include "dialogs/message_box.h"
#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/path.h"
#include "dos/path_utils.h"
#include "dos/replace_file.h"
#include "dos/textfile.h"
#include "installer/catalogue.h"
#include "installer/copy_file.h"
#include "installer/install_boxes.h"

namespace installer {

namespace {

const char* const kAutoexecName = "C:\\AUTOEXEC.BAT";
const char* const kAutoexecBackup = "C:\\AUTOEXEC.OLD";

void Check(dos::ErrorCode err, const std::string& name) {
  if (err != dos::kOk) dos::RuntimeError(err, name);
}

// The SET line first, then every line of the backup without the prefix, each
// whole: a file made with Linux tools may hold lines longer than DOS reads,
// and none may come back shorter. The new text replaces C:\AUTOEXEC.BAT
// whole, so that a failure at any point leaves the old file as it was.
void RewriteAutoexec(const std::string& setLine, const std::string& prefix) {
  dos::TextReader old(dos::TextReader::kBufferSize, dos::TextReader::kWholeLines);
  Check(old.Open(kAutoexecBackup), kAutoexecBackup);
  std::string text = setLine + "\r\n";
  std::string line;
  while (!old.Eof()) {
    Check(old.ReadLine(&line), kAutoexecBackup);
    if (line.find(prefix) == std::string::npos) text += line + "\r\n";
  }
  Check(old.Error(), kAutoexecBackup);  // a failed read must not pass for the end
  Check(old.Close(), kAutoexecBackup);
  // DOS refuses to rewrite a read-only file; the replacement would not.
  uint8_t attr = 0;
  Check(dos::GetAttributes(kAutoexecName, &attr), kAutoexecName);
  if ((attr & dos::kAttrReadOnly) != 0) Check(dos::kAccessDenied, kAutoexecName);
  Check(dos::ReplaceFile(kAutoexecName, text), kAutoexecName);
}

}  // namespace

void UpdateAutoexec(const InstallState& state, StartScreen& screen) {
  const ProductRow& row = CatalogueRow(state.ProductId);
  const std::string prefix = "SET " + row.SetVariable + "=";
  // The directory in full: a relative destination would name nothing once the
  // computer starts up again.
  const std::string setLine =
      prefix + dos::RemoveBackslash(dos::FullPath(dos::AddBackslash(state.DestinationPath)));

  screen.ShowInformation("A SET statement must be placed in your AUTOEXEC.BAT file in order for " +
                         row.DisplayName + " to run correctly.");
  const dialogs::Answer answer = InstallLongBox(
      " Information ",
      "The following statement must be added to your \rC:\\AUTOEXEC.BAT file:\r\r" + setLine +
          "\r\rDo you want me to make this change?",
      'L', dialogs::LongBoxKind::kYesNo);
  if (answer != dialogs::Answer::kYes) return;

  if (!dos::FileExists(kAutoexecName)) {
    InstallLongBox(" Information ",
                   "The file C:\\AUTOEXEC.BAT could not be found.  You will have to modify your "
                   "AUTOEXEC.BAT file manually.  Add the following line to your AUTOEXEC.BAT "
                   "file:\r\r" + setLine,
                   'L', dialogs::LongBoxKind::kOk);
    return;
  }

  // The backup of an earlier installation is replaced by the copy, not
  // erased before it: a copy that fails leaves it as it was. Its attributes
  // are cleared, so that a read-only one can be replaced.
  if (dos::FileExists(kAutoexecBackup)) (void)dos::SetAttributes(kAutoexecBackup, 0);
  const CopyResult backup = CopyInstallFile(kAutoexecName, kAutoexecBackup);
  if (!backup.Succeeded()) {
    // Without a fresh backup the old text would be lost: leave the file alone.
    ReportCopyFailure(kAutoexecName, kAutoexecBackup, backup);
    InstallLongBox(" Error! ",
                   "The file C:\\AUTOEXEC.BAT could not be saved as C:\\AUTOEXEC.OLD, so it has "
                   "not been changed.  Add the following line to your AUTOEXEC.BAT file "
                   "yourself:\r\r" + setLine,
                   'L', dialogs::LongBoxKind::kOk);
    return;
  }

  RewriteAutoexec(setLine, prefix);
  dialogs::OkBox(" Done! ",
                 "The modifications to your C:\\AUTOEXEC.BAT file have been completed.  The old "
                 "AUTOEXEC.BAT file has been saved as AUTOEXEC.OLD.  Reboot your computer before "
                 "attempting to use this program to ensure that these changes have taken effect.");
}

}  // namespace installer
