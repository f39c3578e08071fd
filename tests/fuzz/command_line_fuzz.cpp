// The command line: whatever words it holds, they are split and read as
// the rules say (blank-separated words; the help words first; the first
// word before "--" that begins with '-' an option), and every job name
// becomes a full DOS path of a .TML file on a drive, which names itself again.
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

app::Request ExpectedRequest(const std::vector<std::string>& words, std::string* option,
                             std::vector<std::string>* jobs) {
  if (words.empty()) return app::Request::kMenu;
  if (app::IsHelpRequest(words[0])) return app::Request::kHelp;
  bool ended = false;
  for (const std::string& word : words) {
    if (!ended && word == "--") {
      ended = true;
      continue;
    }
    jobs->push_back(word);
    if (ended || word[0] != '-') continue;
    if (app::IsHelpRequest(word)) return app::Request::kHelp;
    if (dos::UpperCase(word) == "--VERSION") return app::Request::kVersion;
    *option = word;
    return app::Request::kUnknownOption;
  }
  return jobs->empty() ? app::Request::kMenu : app::Request::kJobs;
}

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
  const std::vector<std::string> words = app::Arguments(static_cast<int>(pointers.size()), pointers.data());

  std::string joined, expectedJoined;
  for (const std::string& word : words) {
    if (word.empty() || word.find(' ') != std::string::npos) std::abort();
    joined += word;
  }
  for (size_t i = 1; i < argv.size(); ++i) {
    for (char c : dos::Utf8TextToCp437(argv[i])) {
      if (c != ' ') expectedJoined += c;
    }
  }
  if (joined != expectedJoined) std::abort();

  std::string option, expectedOption;
  std::vector<std::string> jobs, expectedJobs;
  const app::Request request = app::ReadRequest(words, &option, &jobs);
  if (request != ExpectedRequest(words, &expectedOption, &expectedJobs) || option != expectedOption) {
    std::abort();
  }
  if (request == app::Request::kJobs) {
    if (jobs != expectedJobs) std::abort();
    for (const std::string& word : jobs) CheckJobName(word);
  }
  return 0;
}
