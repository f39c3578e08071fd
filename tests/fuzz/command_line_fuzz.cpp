// The command line: whatever words it holds, they are read as the rules say
// (job names the blank-separated words of the arguments that are no
// options; the DOS help words first), and every job name becomes a full DOS
// path of a .TML file on a drive, which names itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/options.h"
#include "dos/cp437.h"
#include "dos/located_file.h"
#include "dos/path.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;

void CheckJobName(const std::string& word) {
  const std::string name = app::JobFileNameOf(word);
  if (name.size() < 7 || name[1] != ':' || name[2] != '\\' || name.compare(name.size() - 4, 4, ".TML") != 0) {
    std::abort();
  }
  for (char c : name) {
    if (c == '/' || (c >= 'a' && c <= 'z')) std::abort();
  }
  // A colon inside is no directory ("lpt1:" was C:\LPT1:\): such a name is refused.
  if (name.find(':', 2) != std::string::npos && dos::Locate(name).Error() == 0) std::abort();
  if (name.find("\\.\\") != std::string::npos || name.find("\\..\\") != std::string::npos) std::abort();
  // Cut to 8.3, unless a second dot keeps the name whole for the layer to refuse.
  const std::string file = name.substr(name.rfind('\\') + 1);
  const std::string base = file.substr(0, file.size() - 4);
  if (base.find('.') == std::string::npos && base.size() > 8) std::abort();
  if (app::JobFileNameOf(name) != name) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The arguments of argv, separated by NUL bytes.
  std::vector<std::string> argv = {"tamlet"};
  std::string current;
  for (size_t i = 0; i < size && argv.size() < 32; ++i) {
    if (data[i] == 0) {
      argv.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  argv.push_back(current);
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  const app::CommandLine line = app::ReadCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (line.action == app::CommandLine::Action::kRefused && line.refusal.empty()) std::abort();
  if (line.action != app::CommandLine::Action::kJobs && line.action != app::CommandLine::Action::kMenu) return 0;

  // Without options, the job names are the arguments' words, all of them.
  bool options = false;
  for (size_t i = 1; i < argv.size(); ++i) options = options || (argv[i].size() > 1 && argv[i][0] == '-');
  std::string joined, expectedJoined;
  for (const std::string& word : line.jobs) {
    if (word.empty() || word.find(' ') != std::string::npos) std::abort();
    joined += word;
  }
  for (size_t i = 1; i < argv.size(); ++i) {
    for (char c : dos::Utf8TextToCp437(argv[i])) {
      if (c != ' ') expectedJoined += c;
    }
  }
  if (!options && joined != expectedJoined) std::abort();
  for (const std::string& word : line.jobs) CheckJobName(word);
  return 0;
}
