/*
 * Turns the raw arguments into words, decides from them what is asked for, and carries out the
 * answer: help, version, a complaint about an option, or a run of job files. Arguments does the
 * code page 437 conversion once, so the later functions compare and build names in that code page
 * and go through dos::ConsoleText when they print. ReadRequest only classifies; the printing and
 * the running are separate calls. RunBatch works through the shared merge::JobSettings and
 * merge::BatchMode, so its jobs run strictly one after another, and its result is what
 * ReportSkippedJobs prints.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>

#include "dialogs/file_utils.h"
#include "dialogs/path_utils.h"
#include "dos/console_text.h"
#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/located_file.h"
#include "dos/path.h"
#include "merge/activity_log.h"
#include "merge/job_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/run_job.h"

namespace app {

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = dos::Utf8TextToCp437(argv[i]);
    // Only the space separates words, and a quoted argument is split as well: "  a  b" gives "a"
    // from 2 to 3, then "b" from 5 to 6. An argument of blanks alone adds no word.
    for (size_t start = 0; (start = argument.find_first_not_of(' ', start)) != std::string::npos;) {
      // The last word has no blank after it; find then answers npos, the largest size_t, and min
      // brings it down to the end of the text.
      const size_t end = std::min(argument.find(' ', start), argument.size());
      words.push_back(argument.substr(start, end - start));
      start = end;
    }
  }
  return words;
}

bool IsHelpRequest(const std::string& argument) {
  const std::string word = dos::UpperCase(argument);
  return word == "/H" || word == "/HELP" || word == "/?" || word == "?" || word == "-H" ||
         word == "--HELP";
}

Request ReadRequest(const std::vector<std::string>& arguments, std::string* option) {
  if (arguments.empty()) return Request::kMenu;
  // Tested on the first word alone, so that "JOB1 /H" still names two jobs.
  if (IsHelpRequest(arguments[0])) return Request::kHelp;
  for (const std::string& argument : arguments) {
    if (argument.empty() || argument[0] != '-') continue;
    // Past the '-' test just "-h" and "--help" can match here. The first option word decides: "-x
    // --help" is an unknown option, "JOB1 --version" asks for the version.
    if (IsHelpRequest(argument)) return Request::kHelp;
    if (dos::UpperCase(argument) == "--VERSION") return Request::kVersion;
    *option = argument;
    return Request::kUnknownOption;
  }
  return Request::kJobs;
}

namespace {

// Writes the lines to `out` and flushes them: 0, or the DOS error number of
// the first failure (a full disk, a closed pipe, a closed handle).
int WriteLines(std::FILE* out, const std::vector<std::string>& lines) {
  // Cleared so that a value left by some earlier call is not reported as the cause of a failure
  // here.
  errno = 0;
  for (const std::string& line : lines) {
    std::fputs(dos::ConsoleText(line).c_str(), out);
    std::fputc('\n', out);
  }
  // The results of fputs and fputc go unchecked because the stream's error flag keeps an earlier
  // failure; the flush brings out one that buffering has held back.
  if (std::fflush(out) == 0 && !std::ferror(out)) return dos::kOk;
  return dos::ErrorFromErrno(errno != 0 ? errno : EIO, true);
}

}  // namespace

int PrintHelp(std::FILE* out) {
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

int PrintVersion(std::FILE* out) {
  return WriteLines(out, {std::string("tamlet ") + merge::kVersionNumber});
}

void ReportUnknownOption(const std::string& option) {
  std::fprintf(stderr, "tamlet: unknown option '%s'\n"
               "Try 'tamlet --help' for the command line.\n",
               dos::ConsoleText(option).c_str());
}

std::vector<SkippedJob> RunBatch(const std::vector<std::string>& arguments) {
  merge::BatchMode = true;
  std::vector<SkippedJob> skipped;
  for (const std::string& argument : arguments) {
    std::string name = argument;
    dialogs::ShortenTo83(&name);
    name = dialogs::StripExtension(name) + merge::kJobFileExtension;
    // RunJob takes no arguments and reads the shared settings, so each job starts with NewJob,
    // then gets its name, then its file's contents.
    merge::NewJob();
    merge::JobSettings.JobFileName = name;
    const dos::LocatedFile file = dos::Locate(name);
    if (dialogs::FileExists(file)) {
      merge::LoadJob(file);
      // An empty answer means that nothing was refused. A refusal is noted and the loop goes on
      // with the next job.
      if (std::string refusal = merge::RunJob(); !refusal.empty()) skipped.push_back({name, refusal});
    } else if (std::string shared = merge::SharedNameText(file); !shared.empty()) {
      merge::LogActivity("Command line filename " + name + " " + shared);
      skipped.push_back({name, "the job file " + shared});
    } else {
      merge::LogActivity("Command line filename does not exist: " + name);
      skipped.push_back({name, "the job file does not exist"});
    }
  }
  return skipped;
}

void ReportSkippedJobs(const std::vector<SkippedJob>& skipped) {
  for (const SkippedJob& job : skipped) {
    // The temporary strings behind both c_str() calls live until fprintf returns.
    std::fprintf(stderr, "tamlet: skipped %s: %s\n", dos::ConsoleText(job.jobFileName).c_str(),
                 dos::ConsoleText(job.reason).c_str());
  }
}

}  // namespace app
