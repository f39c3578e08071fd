#include "dos/find.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "dos/attr_store.h"
#include "dos/attributes.h"
#include "dos/errors.h"
#include "dos/host_fs.h"
#include "dos/names.h"
#include "dos/path.h"
#include "dos/stamp.h"

namespace dos {

namespace {

using Fcb = std::array<char, 11>;  // base in 8, extension in 3, padded with blanks

// The form DOS compares names in: '*' fills the rest of its part with '?'.
// "." and ".." are names of their own, without extension.
Fcb FcbForm(std::string_view text) {
  Fcb form;
  form.fill(' ');
  const bool dotEntry = text == "." || text == "..";
  const size_t dot = dotEntry ? std::string_view::npos : text.find('.');
  auto put = [&form](std::string_view part, size_t at, size_t width) {
    for (size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        std::fill(form.begin() + static_cast<long>(at + i), form.begin() + static_cast<long>(at + width), '?');
        return;
      }
      form[at + i] = static_cast<char>(UpCase(static_cast<unsigned char>(part[i])));
    }
  };
  put(text.substr(0, dot), 0, 8);
  if (dot != std::string_view::npos) put(text.substr(dot + 1), 8, 3);
  return form;
}

// A '?' also matches the blank padding, so "AB?" finds AB as well as ABC, as in DOS.
bool Matches(const Fcb& want, const std::string& name) {
  if (name.empty()) return false;
  if (std::all_of(want.begin(), want.end(), [](char c) { return c == '?'; })) return true;  // "*.*"
  const Fcb have = FcbForm(name);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

// Eight bytes of a name from `at` as a number that orders as the bytes do
// (NUL, which no name holds, pads it).
uint64_t OrderBytes(const std::string& name, size_t at) {
  uint64_t value = 0;
  for (size_t i = at; i < at + 8; ++i) value = value << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
  return value;
}

// Records from `first` on in name order. Names have at most twelve bytes,
// so sixteen compared as two numbers order them; longer ones still compare whole.
void SortByName(std::vector<SearchRec>* records, size_t first) {
  struct Keyed {
    uint64_t high, low;
    size_t at;
  };
  std::vector<Keyed> keys;
  keys.reserve(records->size() - first);
  for (size_t i = first; i < records->size(); ++i) {
    const std::string& name = (*records)[i].name;
    keys.push_back({OrderBytes(name, 0), OrderBytes(name, 8), i});
  }
  std::sort(keys.begin(), keys.end(), [records](const Keyed& a, const Keyed& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    return (*records)[a.at].name < (*records)[b.at].name;
  });
  std::vector<SearchRec> sorted;
  sorted.reserve(records->size());
  std::move(records->begin(), records->begin() + static_cast<long>(first), std::back_inserter(sorted));
  for (const Keyed& key : keys) sorted.push_back(std::move((*records)[key.at]));
  records->swap(sorted);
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

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  return !pattern.empty() && Matches(FcbForm(pattern), name);
}

// No match at all answers kNoMoreFiles (18), as DOS 3 and later do for find
// first; kPathNotFound (3) when the directory itself cannot be found.
ErrorCode DirSearch::FindFirst(const std::string& pattern, uint8_t attrMask, SearchRec* rec, SearchDetail detail) {
  entries_.clear();
  next_ = 0;
  const std::string full = FullPath(pattern);
  const std::vector<std::string> parts = PathComponents(full);
  if (parts.empty()) return kNoMoreFiles;
  const std::string& namePattern = parts.back();
  HostFile dir;
  const ErrorCode error = LocateExisting(full.substr(0, std::max<size_t>(3, full.rfind('\\'))), &dir);
  if (error == kDriveNotReady) return error;
  if (error != kOk || !S_ISDIR(dir.st.st_mode)) return kPathNotFound;
  // No volume labels exist here; a search for the label alone finds nothing.
  if (attrMask == kAttrVolume) return kNoMoreFiles;

  if ((attrMask & kAttrDirectory) != 0 && parts.size() > 1) {
    if (MatchesPattern(namePattern, ".")) entries_.push_back(DotEntry(".", dir.host));
    if (MatchesPattern(namePattern, "..")) entries_.push_back(DotEntry("..", HostParent(dir.host)));
  }
  std::vector<HostEntry> listed;
  // A directory that cannot be read is not an empty one: nothing in it is
  // said to be missing.
  if (!ListDirectory(dir.host, &listed)) {
    entries_.clear();
    return kAccessDenied;
  }
  const size_t firstListed = entries_.size();
  const uint8_t askedFor = kAttrHidden | kAttrSystem | kAttrDirectory;
  const Fcb want = FcbForm(namePattern);
  // Entries are looked at relative to the directory: no walk of the whole path for each.
  const int dirFd = open(dir.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A regular file or directory as the directory read told needs no stat
  // where only names are asked for; bits kept per inode need one.
  const bool byType = detail == SearchDetail::kNames && dirFd >= 0 && !KeepsDosBits();
  entries_.reserve(firstListed + listed.size());
  // Files made together share a modification time: its local-time form is made once.
  time_t stampedTime = 0;
  uint32_t stamp = StampFromTime(stampedTime);
  for (HostEntry& entry : listed) {
    if (!Matches(want, entry.dos)) continue;
    if (byType && (entry.type == DT_REG || entry.type == DT_DIR)) {
      const bool isDir = entry.type == DT_DIR;
      uint8_t bits = 0;
      if (DosBitsAt(dirFd, dir.host, entry.host, isDir, &bits)) {
        const uint8_t attr = bits | (isDir ? kAttrDirectory : 0);
        if ((attr & askedFor & ~attrMask) == 0) entries_.push_back({attr, 0, 0, std::move(entry.dos)});
        continue;
      }
    }
    const int at = dirFd >= 0 ? dirFd : AT_FDCWD;
    std::string path;
    const std::string& name = dirFd >= 0 ? entry.host : (path = JoinHost(dir.host, entry.host));
    struct stat st;
    if (fstatat(at, name.c_str(), &st, 0) != 0) continue;  // gone since, or a dangling link
    const uint8_t attr = AttributesAt(at, dir.host, name, st);
    if ((attr & askedFor & ~attrMask) != 0) continue;
    if (st.st_mtime != stampedTime) stamp = StampFromTime(stampedTime = st.st_mtime);
    entries_.push_back({attr, stamp, S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size), std::move(entry.dos)});
  }
  if (dirFd >= 0) close(dirFd);
  SortByName(&entries_, firstListed);
  return FindNext(rec);
}

ErrorCode DirSearch::FindNext(SearchRec* rec) {
  if (next_ >= entries_.size()) return kNoMoreFiles;
  *rec = entries_[next_++];
  return kOk;
}

}  // namespace dos
