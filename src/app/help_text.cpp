/*
 * Prints the command-line help and the version line to a stream the caller chooses. Both functions
 * hand a list of lines to WriteLines, which converts, writes and flushes them and is the one place
 * where a failed write becomes a DOS error number. The caller therefore learns of a failure from
 * the return value and need not inspect the stream.
 */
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
  // errno is consulted only after the whole text is written, so it must not still hold an older
  // error.
  errno = 0;
  for (const std::string& line : lines) {
    std::fputs(dos::ConsoleText(line).c_str(), out);
    // Written apart from the text, so the line end does not pass through ConsoleText.
    std::fputc('\n', out);
  }
  // Both tests are needed. A short text may sit entirely in the buffer, so that a full disk shows
  // up first in fflush; a longer one may fail in the middle of the loop, after which fflush can
  // succeed and just the error flag tells.
  if (std::fflush(out) == 0 && !std::ferror(out)) return dos::kOk;
  // `tamlet --help | head -3` wanted no more.
  if (errno == EPIPE) dos::EndOnClosedOutput();
  // EIO stands in when the stream is marked as failed but errno is still 0, for instance because
  // the flag was already set before this call; without it a failure would be passed on as error 0.
  return dos::ErrorFromErrno(errno != 0 ? errno : EIO, true);
}

}  // namespace

dos::ErrorCode PrintHelp(std::FILE* out) {
  // Each entry becomes one output line and "" a blank one. Nothing wraps or aligns the text, so
  // the columns are kept by the spaces inside the strings, and a new option has to be padded by
  // hand to match its neighbours.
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
                             // This platform's options, after the text DOS showed.
                             "Options (-o FILE, --output FILE and --output=FILE alike):",
                             "  -t, --template FILE    the template (background file), a host path",
                             "  -d, --data FILE        the data (input file); - is standard input",
                             "  -o, --output FILE      the output file; - is standard output",
                             "  -s, --set KEY=VALUE    sets a job key, e.g. -s UseDelimitedFile=TRUE",
                             "                         (repeatable; see tamlet(5) for the keys)",
                             "      --log              writes the activity log for a merge without jobs",
                             "  -k, --keep-going       a runtime error ends its job only",
                             "      --strict           checks each job's data first (StrictData=TRUE)",
                             "      --check            runs every check of the jobs and writes nothing",
                             "      --dos-name PATH... prints the DOS name of each host path",
                             "      --host-name DOSPATH...  prints the host path of each DOS name",
                             "  -h, --help             this text",
                             "      --version          the program's version",
                             "  --                     ends the options: later words are job names",
                             "",
                             "Without job names, -t, -d and -o make one job from the TAMLET.INI",
                             "defaults; such a run creates no TAMLET.INI and writes no log unless",
                             "--log is given. With job names they override what each job says.",
                             "",
                             "Environment:",
                             "  DOS_DRIVES  drive letters and their host directories, e.g.",
                             "              C=/srv/dos/c;A=/media/floppy (unset: C=/, the whole host)",
                             "  TAMLET      the directory of TAMLET.INI, TAMLET.LOG and TAMLET.HLP",
                             "              (unset: the current directory)",
                         });
}

dos::ErrorCode PrintVersion(std::FILE* out) {
  // Goes through WriteLines as the help does, so a failed write of this single line is reported in
  // the same way.
  return WriteLines(out, {std::string("tamlet ") + merge::kVersionNumber});
}

}  // namespace app
