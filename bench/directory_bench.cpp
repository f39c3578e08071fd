// Driver of bench/directory-bench.sh: the installer's directory copy loop
// without a terminal, and the file dialog's listing against one readdir +
// stat pass over the same directory.
//   directory_bench copy SOURCE DESTINATION   (DOS paths)
//   directory_bench list DOS_DIRECTORY HOST_DIRECTORY [plain-first]
//     prints the milliseconds of the listing as a fresh process makes it
//     (the directory not yet indexed), then of one readdir + stat pass;
//     the two are timed in that order, or the other way with plain-first
//   directory_bench dialog DOS_DIRECTORY
//     prints the milliseconds from calling the file dialog over the
//     directory to End in its file list and Enter, and the name chosen
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/palettes.h"
#include "dialogs/select_file.h"
#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/find.h"
#include "installer/copy_loops.h"
#include "installer/directory_path.h"
#include "installer/install_state.h"
#include "installer/progress_window.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"

namespace {

// The search the file dialog makes (kit/file_list_dialog.cpp): one over "*.*"
// with directories, split into directories and files matching the pattern.
size_t DialogListing(const std::string& directory) {
  size_t count = 0;
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(directory + "\\*.*", dos::kAttrDirectory, &rec, dos::SearchDetail::kNames); rc == dos::kOk;
       rc = search.FindNext(&rec)) {
    count += (rec.attr & dos::kAttrDirectory) != 0 || dos::MatchesPattern("*.*", rec.name);
  }
  return count;
}

size_t ReaddirStat(const std::string& hostDir) {
  size_t count = 0;
  DIR* dir = opendir(hostDir.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = readdir(dir)) {
    struct stat st;
    if (stat((hostDir + "/" + entry->d_name).c_str(), &st) == 0) ++count;
  }
  closedir(dir);
  return count;
}

template <typename Pass>
double Milliseconds(Pass pass) {
  const auto start = std::chrono::steady_clock::now();
  if (pass() == 0) return -1;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "copy") == 0) {
    kit::UseHeadless();
    installer::InstallState state;
    state.SourcePath = argv[2];
    state.DestinationPath = argv[3];
    if (installer::CreateDirectoryPath(state.DestinationPath) != dos::kOk) {
      std::fprintf(stderr, "directory_bench: cannot make %s\n", argv[3]);
      return 1;
    }
    installer::ProgressWindow progress;
    installer::DirectoryCopyLoop(state, progress);
    kit::ShutdownKit();
    return 0;
  }
  const bool plainFirst = argc == 5 && std::strcmp(argv[4], "plain-first") == 0;
  if ((argc == 4 || plainFirst) && std::strcmp(argv[1], "list") == 0) {
    double listing = 0, plain = 0;
    if (plainFirst) plain = Milliseconds([&] { return ReaddirStat(argv[3]); });
    listing = Milliseconds([&] { return DialogListing(argv[2]); });
    if (!plainFirst) plain = Milliseconds([&] { return ReaddirStat(argv[3]); });
    std::printf("%.3f %.3f\n", listing, plain);
    return listing < 0 || plain < 0 ? 1 : 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "dialog") == 0) {
    kit::UseHeadless().Press(kit::Key::kTab).Press(kit::Key::kEnd).Press(kit::Key::kEnter);
    std::string chosen;
    const double took = Milliseconds([&] {
      chosen = dialogs::SelectFile(" File Open ", std::string(argv[2]) + "\\*.*",
                                   dialogs::GreyPalette, false, 0);
      return chosen.size();
    });
    std::printf("%.3f %s\n", took, chosen.c_str());
    return took < 0 ? 1 : 0;
  }
  std::fprintf(stderr,
               "usage: directory_bench copy SOURCE DESTINATION | list DOS_DIR HOST_DIR [plain-first] | "
               "dialog DOS_DIR\n");
  return 2;
}
