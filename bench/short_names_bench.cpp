// Driver of bench/short-names-bench.sh: how many entries of a host
// directory the listing names, how many of those names open their entry,
// and how many still do once further neighbours have arrived.
//   short_names_bench DOS_DIRECTORY HOST_DIRECTORY NEIGHBOURS_FILE
// prints "ENTRIES LISTED REACHABLE KEPT NEIGHBOURS"; the neighbours (one host
// name a line) are made in the directory between the two checks.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/find.h"
#include "dos/names.h"

namespace {

size_t HostEntries(const std::string& hostDir) {
  size_t count = 0;
  DIR* dir = opendir(hostDir.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = readdir(dir)) count += entry->d_name[0] != '.';
  closedir(dir);
  return count;
}

// The host path a DOS name opens, "" for none.
std::string Opens(const std::string& dosName) {
  const dos::HostPath path = dos::ToHost(dosName);
  return path.error == dos::kOk && path.exists ? path.host : "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: short_names_bench DOS_DIR HOST_DIR NEIGHBOURS_FILE\n");
    return 2;
  }
  const std::string dosDir = argv[1], hostDir = argv[2];
  const size_t entries = HostEntries(hostDir);
  std::vector<std::pair<std::string, std::string>> shown;  // DOS name, host path it opens
  std::unordered_set<std::string> reached;
  dos::DirSearch search;
  dos::SearchRec rec;
  size_t listed = 0;
  for (int rc = search.FindFirst(dosDir + "\\*.*", 0, &rec); rc == dos::kOk;
       rc = search.FindNext(&rec)) {
    ++listed;
    std::string host = Opens(dosDir + "\\" + rec.name);
    if (!host.empty() && reached.insert(host).second) shown.emplace_back(rec.name, std::move(host));
  }
  std::ifstream neighbours(argv[3]);
  size_t made = 0;
  for (std::string name; std::getline(neighbours, name);) {
    const int fd = open((hostDir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      ++made;
    }
  }
  size_t kept = 0;
  for (const auto& [name, host] : shown) kept += Opens(dosDir + "\\" + name) == host;
  std::printf("%zu %zu %zu %zu %zu\n", entries, listed, shown.size(), kept, made);
  return 0;
}
