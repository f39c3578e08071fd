#include "dos/find.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "dos/attr_store.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/host_fs.h"
#include "dos/host_names.h"
#include "dos/path.h"
#include "dos/stamp.h"

namespace dos {

namespace {

using Fcb = std::array<char, 11>;  // base in 8, extension in 3, padded with blanks

// The form DOS compares names in: '*' fills the rest of its part with '?'.
// "." and ".." are names of their own, without extension.
Fcb FcbForm(const std::string& text) {
  Fcb form;
  form.fill(' ');
  const bool dotEntry = text == "." || text == "..";
  const size_t dot = dotEntry ? std::string::npos : text.find('.');
  auto put = [&form](const std::string& part, size_t at, size_t width) {
    for (size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        std::fill(form.begin() + static_cast<long>(at + i), form.begin() + static_cast<long>(at + width), '?');
        return;
      }
      form[at + i] = static_cast<char>(UpCase(static_cast<unsigned char>(part[i])));
    }
  };
  put(text.substr(0, dot), 0, 8);
  if (dot != std::string::npos) put(text.substr(dot + 1), 8, 3);
  return form;
}

SearchRec DotEntry(const std::string& name, const std::string& hostDir) {
  SearchRec rec;
  rec.name = name;
  rec.attr = kAttrDirectory;
  struct stat st;
  if (stat(hostDir.c_str(), &st) == 0) {
    rec.attr = AttributesOf(hostDir, st);
    rec.stamp = StampFromTime(st.st_mtime);
  }
  return rec;
}

}  // namespace

// A '?' also matches the blank padding, so "AB?" finds AB as well as ABC, as in DOS.
bool MatchesPattern(const std::string& pattern, const std::string& name) {
  if (pattern.empty() || name.empty()) return false;
  const Fcb want = FcbForm(pattern);
  const Fcb have = FcbForm(name);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

// No match at all answers kNoMoreFiles (18), as DOS 3 and later do for find
// first; kPathNotFound (3) when the directory itself cannot be found.
int DirSearch::FindFirst(const std::string& pattern, uint8_t attrMask, SearchRec* rec) {
  entries_.clear();
  next_ = 0;
  const std::string full = FullPath(pattern);
  const std::vector<std::string> parts = PathComponents(full);
  if (parts.empty()) return kNoMoreFiles;
  const std::string& namePattern = parts.back();
  HostFile dir;
  const int error = LocateExisting(full.substr(0, std::max<size_t>(3, full.rfind('\\'))), &dir);
  if (error == kDriveNotReady) return error;
  if (error != kOk || !S_ISDIR(dir.st.st_mode)) return kPathNotFound;
  // No volume labels exist here; a search for the label alone finds nothing.
  if (attrMask == kAttrVolume) return kNoMoreFiles;

  if ((attrMask & kAttrDirectory) != 0 && parts.size() > 1) {
    if (MatchesPattern(namePattern, ".")) entries_.push_back(DotEntry(".", dir.host));
    if (MatchesPattern(namePattern, "..")) entries_.push_back(DotEntry("..", HostParent(dir.host)));
  }
  const size_t firstListed = entries_.size();
  const uint8_t askedFor = kAttrHidden | kAttrSystem | kAttrDirectory;
  for (const HostEntry& entry : ListDirectory(dir.host)) {
    if (!MatchesPattern(namePattern, entry.dos)) continue;
    const std::string host = JoinHost(dir.host, entry.host);
    struct stat st;
    if (stat(host.c_str(), &st) != 0) continue;  // gone since, or a dangling link
    const uint8_t attr = AttributesOf(host, st);
    if ((attr & askedFor & ~attrMask) != 0) continue;
    entries_.push_back({attr, StampFromTime(st.st_mtime), S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size),
                        entry.dos});
  }
  std::sort(entries_.begin() + static_cast<long>(firstListed), entries_.end(),
            [](const SearchRec& a, const SearchRec& b) { return a.name < b.name; });
  return FindNext(rec);
}

int DirSearch::FindNext(SearchRec* rec) {
  if (next_ >= entries_.size()) return kNoMoreFiles;
  *rec = entries_[next_++];
  return kOk;
}

}  // namespace dos
