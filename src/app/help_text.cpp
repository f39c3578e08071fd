#include "app/help_text.h"

#include <cerrno>
#include <string>
#include <vector>

#include "dos/console_text.h"
#include "dos/errors.h"
#include "merge/program_values.h"

namespace app {

namespace {

// Writes the lines to `out` and flushes them: 0, or the DOS error number of
// the first failure (a full disk, a closed pipe, a closed handle).
dos::ErrorCode WriteLines(std::FILE* out, const std::vector<std::string>& lines) {
  errno = 0;
  for (const std::string& line : lines) {
    std::fputs(dos::ConsoleText(line).c_str(), out);
    std::fputc('\n', out);
  }
  if (std::fflush(out) == 0 && !std::ferror(out)) return dos::kOk;
  return dos::ErrorFromErrno(errno != 0 ? errno : EIO, true);
}

}  // namespace

dos::ErrorCode PrintHelp(std::FILE* out) {
  return WriteLines(out, {
                             "Tamlet Command Line Structure:",
                             "",
                             "TAMLET.EXE FILE1 FILE2 FILE3 etc.",
                             "",
                             "Tamlet will execute the parameters contained in FILE1.TML",
                             "(A full path is optional.)",
                             "(This file can be created by executing TAMLET.EXE.)",
                             "",
                             "Tamlet will execute each filename entered on the command line.",
                             "",
                         });
}

dos::ErrorCode PrintVersion(std::FILE* out) {
  return WriteLines(out, {std::string("tamlet ") + merge::kVersionNumber});
}

}  // namespace app
