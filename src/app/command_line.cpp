#include "app/command_line.h"

#include <algorithm>

#include "dialogs/file_utils.h"
#include "dialogs/path_utils.h"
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
    const std::string argument = dos::Utf8ToCp437(argv[i]);
    for (size_t start = 0; (start = argument.find_first_not_of(' ', start)) != std::string::npos;) {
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

void PrintHelp(std::FILE* out) {
  static const char* const kLines[] = {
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
  };
  for (const char* line : kLines) std::fprintf(out, "%s\n", line);
}

void RunBatch(const std::vector<std::string>& arguments) {
  merge::BatchMode = true;
  for (const std::string& argument : arguments) {
    std::string name = argument;
    dialogs::ShortenTo83(&name);
    name = dialogs::StripExtension(name) + merge::kJobFileExtension;
    merge::NewJob();
    merge::JobSettings.JobFileName = name;
    if (dialogs::FileExists(name)) {
      merge::LoadJob();
      merge::RunJob();
    } else {
      merge::LogActivity("Command line filename does not exist: " + name);
    }
  }
}

}  // namespace app
