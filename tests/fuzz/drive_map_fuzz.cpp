// DOS_DRIVES: a value is either refused with a message or gives sorted, unique
// letters A to Z, each on an absolute host directory without a trailing slash;
// written out again, the map reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos/drives.h"

namespace {

bool Same(const std::vector<dos::Drive>& a, const std::vector<dos::Drive>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].letter != b[i].letter || a[i].hostRoot != b[i].hostRoot) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string value(reinterpret_cast<const char*>(data), size);
  if (value.find('\0') != std::string::npos) return 0;  // an environment value ends there
  std::vector<dos::Drive> drives;
  std::string error;
  if (!dos::ParseDriveMap(value, &drives, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (drives.empty()) std::abort();
  std::string again;
  for (size_t i = 0; i < drives.size(); ++i) {
    const dos::Drive& d = drives[i];
    if (d.letter < 'A' || d.letter > 'Z') std::abort();
    if (i > 0 && drives[i - 1].letter >= d.letter) std::abort();
    if (d.hostRoot.empty() || d.hostRoot[0] != '/') std::abort();
    if (d.hostRoot.size() > 1 && d.hostRoot.back() == '/') std::abort();
    // A closing slash keeps blanks at the end of a directory's name.
    again += std::string(1, d.letter) + "=" + d.hostRoot + (d.hostRoot == "/" ? "" : "/") + ";";
  }
  std::vector<dos::Drive> reread;
  if (!dos::ParseDriveMap(again, &reread, &error) || !Same(reread, drives)) std::abort();
  return 0;
}
