/*
 * Builds a throwaway directory, maps it as drive C: and moves the process into it; the destructor
 * moves back and deletes it. The drive map lives in `map_`, and each change goes to DOS_DRIVES
 * before dos::InitDrives reads it. The environment and the working directory belong to the whole
 * process, so two live objects affect each other.
 */
#include "support/temp_drive.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dos/drives.h"

namespace fs = std::filesystem;

namespace testing_support {

TempDrive::TempDrive(const std::string& extra) {
  char tmpl[] = "/tmp/tamlet-test-XXXXXX";
  char* dir = mkdtemp(tmpl);
  if (dir == nullptr) std::abort();
  root_ = dir;
  // Read before chdir below, since the destructor needs the directory the test started in.
  oldCwd_ = fs::current_path().string();
  // With an extra mapping the result looks like "C=/tmp/tamlet-test-abc123;D=/tmp/other".
  map_ = "C=" + root_;
  if (!extra.empty()) map_ += ";" + extra;
  setenv("DOS_DRIVES", map_.c_str(), 1);
  if (chdir(root_.c_str()) != 0) std::abort();
  dos::InitDrives();
}

TempDrive::~TempDrive() {
  if (chdir(oldCwd_.c_str()) != 0) { /* the old directory may be gone; stay put */ }
  // The error-code forms keep a failed cleanup from throwing out of the destructor.
  std::error_code ec;
  // Restore write permission so that read-only test files can be removed.
  for (auto it = fs::recursive_directory_iterator(root_, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(root_, ec);
}

std::string TempDrive::Host(const std::string& relative) const { return root_ + "/" + relative; }

void TempDrive::Write(const std::string& relative, const std::string& bytes) const {
  fs::path p = Host(relative);
  // Lets a test write "A/B/X.TXT" without making A and B first.
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempDrive::Read(const std::string& relative) const {
  std::ifstream in(Host(relative), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDrive::Exists(const std::string& relative) const { return fs::exists(Host(relative)); }

std::string TempDrive::AddDrive(char letter, const std::string& relative) {
  const std::string host = Host(relative);
  fs::create_directories(host);
  // Appended to the existing map, so C and drives added earlier stay mapped.
  map_ += std::string(";") + letter + "=" + host;
  setenv("DOS_DRIVES", map_.c_str(), 1);
  dos::InitDrives();
  return host;
}

}  // namespace testing_support
