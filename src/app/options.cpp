#include "app/options.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "dos/console_text.h"
#include "dos/cp437.h"
#include "dos/path.h"

namespace app {

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = dos::Utf8TextToCp437(argv[i]);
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

Request ReadRequest(const std::vector<std::string>& arguments, std::string* option,
                    std::vector<std::string>* jobs) {
  if (arguments.empty()) return Request::kMenu;
  if (IsHelpRequest(arguments[0])) return Request::kHelp;
  size_t end = 0;  // the "--" that ends the options, if any
  for (; end < arguments.size() && arguments[end] != "--"; ++end) {
    const std::string& argument = arguments[end];
    if (argument.empty() || argument[0] != '-') continue;
    if (IsHelpRequest(argument)) return Request::kHelp;
    if (dos::UpperCase(argument) == "--VERSION") return Request::kVersion;
    *option = argument;
    return Request::kUnknownOption;
  }
  *jobs = arguments;
  if (end < jobs->size()) jobs->erase(jobs->begin() + static_cast<std::ptrdiff_t>(end));
  return jobs->empty() ? Request::kMenu : Request::kJobs;
}

void ReportUnknownOption(const std::string& option) {
  std::fprintf(stderr, "tamlet: unknown option '%s'\n"
               "Try 'tamlet --help' for the command line.\n",
               dos::ConsoleText(option).c_str());
}

}  // namespace app
