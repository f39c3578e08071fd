#include "dialogs/file_utils.h"

#include "dialogs/message_box.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/file_exists.h"

namespace dialogs {

namespace {

bool ReportClose(int error) {
  if (error == dos::kOk) return true;
  OkBox(" Error! ", "Attempt to close file failed!");
  return false;
}

}  // namespace

bool CloseWithMessage(dos::File& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextReader& file) { return ReportClose(file.Close()); }
bool CloseWithMessage(dos::TextWriter& file) { return ReportClose(file.Close()); }

void EraseWithMessage(const std::string& name) {
  if (name.empty() || !dos::FileExists(name)) return;
  // A read-only file goes too. Its attributes are not cleared first: the name
  // may be a link, or one of two names, whose file stays and keeps them.
  if (dos::Erase(name, dos::EraseRule::kEvenReadOnly) != dos::kOk) {
    OkBox(" Error! ", "Could not erase the file " + name + ".");
  }
}

}  // namespace dialogs
