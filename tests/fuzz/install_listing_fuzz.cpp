// The installer's source listing: whatever host names a source directory
// holds, every ordinary file whose name does not begin with "." is listed
// once, under a name that opens that very file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dos/errors.h"
#include "dos/file.h"
#include "installer/copy_loops.h"
#include "support/temp_drive.h"

namespace {
testing_support::TempDrive* drive;

// Host names from the input, one per line; "/" and NUL have no place in one.
std::vector<std::string> HostNames(const std::string& bytes) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  size_t start = 0;
  while (start <= bytes.size() && names.size() < 64) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string name = bytes.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name.size() > 200 || name == "." || name == ".." ||
        name.find_first_of(std::string("/\0", 2)) != std::string::npos || !seen.insert(name).second) {
      continue;
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> hostNames = HostNames(std::string(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove_all(drive->Host("SRC"));
  std::filesystem::create_directory(drive->Host("SRC"));
  std::set<std::string> expected;
  for (size_t i = 0; i < hostNames.size(); ++i) {
    drive->Write("SRC/" + hostNames[i], std::to_string(i));  // each file holds its number
    if (hostNames[i][0] != '.') expected.insert(std::to_string(i));
  }
  std::vector<std::string> listed;
  if (installer::SourceFileNames("C:\\SRC", &listed) != dos::kOk) std::abort();
  std::set<std::string> reached;
  for (const std::string& name : listed) {
    dos::File file;
    if (file.OpenRead("C:\\SRC\\" + name) != dos::kOk) std::abort();
    char text[8];
    size_t got = 0;
    if (file.Read(text, sizeof text, &got) != dos::kOk) std::abort();
    if (!reached.insert(std::string(text, got)).second) std::abort();  // two names, one file
  }
  if (reached != expected) std::abort();
  return 0;
}
