// DOS paths: full-path expansion gives "D:\..." with no "." or ".." left and
// expands to itself again; resolution on the host never leaves the drive's
// root directory, whatever the path holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/drives.h"
#include "dos/names.h"
#include "dos/path.h"
#include "support/temp_drive.h"

namespace {

// Compares whole parts between separators, so "a.." or "..." does not count. The text after the
// last separator is tested too, and an empty path is one empty part, which gives false.
bool HasDotComponent(const std::string& path, char separator) {
  size_t start = 0;
  for (;;) {
    const size_t end = path.find(separator, start);
    const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
    if (part == "." || part == "..") return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// The root is compared together with a "/", so "/tmp/ab" is not taken to lie inside "/tmp/a". The
// root "/" needs its own case, since adding a slash to it would ask for "//" at the start.
bool Inside(const std::string& host, const std::string& root) {
  if (root == "/") return !host.empty() && host[0] == '/';
  return host == root || host.compare(0, root.size() + 1, root + "/") == 0;
}

const char* const kCurrent[] = {"C:\\", "C:\\SUB", "C:\\SUB\\INNER", "D:\\"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive drive;
  drive.Write("SUB/INNER/F.TXT", "x");
  drive.Write("Long Name Dir/café.txt", "x");
  drive.Write(".hidden/X", "x");
  drive.Write("DD/E/G.TXT", "x");
  drive.AddDrive('D', "DD");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* current = kCurrent[data[0] % 4];
  // Set anew for every input, because a relative path depends on the current directory and must
  // not inherit it from the run before.
  if (dos::ChangeDirectory(current) != 0) std::abort();
  const std::string path(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string full = dos::FullPath(path);
  // The size test comes first, so the three index reads after it stay inside the string.
  if (full.size() < 3 || full[0] < 'A' || full[0] > 'Z' || full[1] != ':' || full[2] != '\\') {
    std::abort();
  }
  if (full.find('/') != std::string::npos || full.find('\0') != std::string::npos) std::abort();
  if (HasDotComponent(full.substr(3), '\\')) std::abort();
  if (dos::FullPath(full) != full) std::abort();

  // A path that does not resolve is a valid outcome and ends the run. For one that does, the root
  // comes from the letter FullPath gave, so the two functions must also agree on the drive.
  const dos::HostPath host = dos::ToHost(path);
  if (host.error != 0) return 0;
  const dos::Drive* drive = dos::FindDrive(full[0]);
  if (drive == nullptr || !Inside(host.host, drive->hostRoot)) std::abort();
  if (HasDotComponent(host.host, '/') || host.host.find('\0') != std::string::npos) std::abort();
  return 0;
}
