// Host names to DOS names: every entry of a fuzzed directory is listed once,
// under a name that reaches it; the names do not depend on the order the
// entries were read in, nor on whether the index was read whole or changed
// one entry at a time; and on the host, a directory read again lists the same.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dos/dir_index.h"
#include "dos/errors.h"
#include "dos/find.h"
#include "dos/names.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive = nullptr;

// Host name -> the name it shows under ("" for dot names).
std::map<std::string, std::string> Shown(const dos::DirectoryIndex& index) {
  std::map<std::string, std::string> shown;
  for (size_t i = 0; i < index.size(); ++i) {
    if (!index.Gone(static_cast<int>(i))) shown[std::string(index.HostName(static_cast<int>(i)))] = index.ShownName("/", static_cast<int>(i));
  }
  return shown;
}

void CheckIndex(const std::vector<std::string>& names) {
  dos::DirectoryIndex index;
  index.Build(names);
  const std::map<std::string, std::string> shown = Shown(index);
  std::set<std::string> listed;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = shown.at(names[i]);
    if (names[i][0] == '.') continue;
    if (name.empty() || !listed.insert(name).second) std::abort();
    if (index.Claimant(name) != static_cast<int>(i)) std::abort();
  }
  // Read in another order.
  dos::DirectoryIndex reversed;
  reversed.Build(std::vector<std::string>(names.rbegin(), names.rend()));
  if (Shown(reversed) != shown) std::abort();
  // Made one entry at a time from half of them, then half taken away again.
  const size_t half = names.size() / 2;
  dos::DirectoryIndex grown;
  grown.Build(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(half)));
  (void)grown.Claimant("X");  // its tables made before the changes
  (void)grown.Claimant("X0000A~1");
  for (size_t i = half; i < names.size(); ++i) grown.Add(names[i]);
  if (Shown(grown) != shown) std::abort();
  for (size_t i = 0; i < half; ++i) grown.Remove(names[i]);
  dos::DirectoryIndex rest;
  rest.Build(std::vector<std::string>(names.begin() + static_cast<long>(half), names.end()));
  if (Shown(grown) != Shown(rest)) std::abort();
}

std::map<std::string, std::string> Listed(const std::string& hostDir) {
  std::map<std::string, std::string> listed;  // DOS name -> host path it opens
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst("C:\\F\\*.*", 0, &rec); rc == dos::kOk; rc = search.FindNext(&rec)) {
    const dos::HostPath path = dos::ToHost("C:\\F\\" + rec.name);
    if (path.error != dos::kOk || !path.exists || path.host.compare(0, hostDir.size(), hostDir) != 0) std::abort();
    if (!listed.emplace(rec.name, path.host).second) std::abort();
  }
  return listed;
}

void CheckHost(const std::vector<std::string>& names) {
  const std::string dir = drive->Host("F");
  std::filesystem::remove_all(dir);
  mkdir(dir.c_str(), 0777);
  std::set<std::string> made;
  for (const std::string& name : names) {
    const int fd = open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) continue;  // a name the host refuses
    close(fd);
    if (name[0] != '.') made.insert(dir + "/" + name);
  }
  const std::map<std::string, std::string> first = Listed(dir);
  std::set<std::string> reached;
  for (const auto& [dosName, host] : first) reached.insert(host);
  if (reached != made) std::abort();
  // A time the index has not seen: read again, the same names.
  const struct timespec times[2] = {{1000000000, 0}, {1000000000 + static_cast<time_t>(names.size()), 0}};
  utimensat(AT_FDCWD, dir.c_str(), times, 0);
  if (Listed(dir) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive temp;
  drive = &temp;
  return 0;
}

// Host names separated by '/' (which no host name holds), each at most 255 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == "." || name == ".." || name.size() > 255 || name.find('\0') != std::string::npos) continue;
    if (seen.insert(name).second) names.push_back(name);
  }
  if (names.empty()) return 0;
  CheckIndex(names);
  if (names.size() <= 32) CheckHost(names);
  return 0;
}
