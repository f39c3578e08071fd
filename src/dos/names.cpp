// Resolution of DOS names on the host, and the short names of host entries.
#include <sys/stat.h>

#include <unordered_map>
#include <utility>

#include "dos/cp437.h"
#include "dos/dir_index.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/layer_state.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

namespace {

bool IsDotName(const std::string& name) { return !name.empty() && name[0] == '.'; }

enum class Match { kNone, kFound, kAmbiguous };

// Finds the host entry of one DOS component (already in its DOS form) in
// `hostDir`. A directory whose host name is the component itself, and a dot
// name that is a host name as it stands (dot names have no short name to
// fall back on), are taken without reading `hostDir`; anything else is
// looked up in the directory's index, where a name two entries share names
// neither.
// `dirStat` is a stat of `hostDir` when the caller has one; `found` gets
// the stat of an entry found under its exact name that is not a link.
struct Lookup {
  std::string hostName;
  bool directory = false;
  const DirectoryIndex* used = nullptr;  // the index that was asked
  bool statted = false;
  struct stat st {};
  std::vector<std::string> shared;  // the host names of two entries that share the name
};

Match FindHostEntry(const std::string& hostDir, const struct stat* dirStat, const std::string& component,
                    Lookup* found) {
  const std::string exact = Cp437TextToUtf8(component);
  const std::string path = JoinHost(hostDir, exact);
  struct stat& st = found->st;
  const bool exists = lstat(path.c_str(), &st) == 0;
  found->statted = exists && !S_ISLNK(st.st_mode);
  // A link to a directory counts as one (a dangling link as an entry).
  found->directory = exists && (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && IsHostDirectory(path)));
  std::string* hostName = &found->hostName;
  if (found->directory || (exists && IsDotName(component))) {
    *hostName = exact;
    return Match::kFound;
  }
  const DirectoryIndex* index = IndexOf(hostDir, dirStat);
  const DirectoryIndex** used = &found->used;
  *used = index;
  if (index == nullptr) {
    // A directory that may be searched but not read: only exact names are found.
    *hostName = exact;
    return exists ? Match::kFound : Match::kNone;
  }
  const std::string dosName = UpperCase(component);
  const int i = index->Claimant(dosName);
  if (i == DirectoryIndex::kAmbiguous) {
    for (int claimant : index->Claimants(dosName)) found->shared.emplace_back(index->HostName(claimant));
    return Match::kAmbiguous;
  }
  if (i == DirectoryIndex::kNone) {
    // Only an index that missed a change can know nothing of an existing entry.
    *hostName = exact;
    return exists ? Match::kFound : Match::kNone;
  }
  *hostName = index->HostName(i);
  if (*hostName != exact) {
    found->statted = false;
    found->directory = IsHostDirectory(JoinHost(hostDir, *hostName));
  }
  return Match::kFound;
}

std::unordered_map<std::string, ResolvedDirectory>& Resolved() { return Layer().resolved; }

bool StillValid(const ResolvedDirectory& dir, struct stat* dirStat) {
  if (stat(dir.host.c_str(), dirStat) != 0 || dirStat->st_dev != dir.dev || dirStat->st_ino != dir.ino) return false;
  struct stat st;
  for (const auto& [host, time] : dir.listings) {
    if (stat(host.c_str(), &st) != 0 || st.st_mtim.tv_sec != time.tv_sec || st.st_mtim.tv_nsec != time.tv_nsec) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsHostDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string JoinHost(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string HostParent(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

ErrorCode DosCreateName(const std::string& component, std::string* name) {
  std::string text = component;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The expansion has resolved every "." and ".."; one that only appears once
  // its blanks are gone (".. ") would climb on the host, above the drive's root.
  if (text.empty() || text == "." || text == "..") return kPathNotFound;
  // Host names beginning with '.' are not DOS names; they are reached as they are.
  if (IsDotName(text)) {
    *name = text;
    return kOk;
  }
  const size_t dot = text.find('.');
  std::string base = text.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (ext.find('.') != std::string::npos) return kPathNotFound;
  for (char c : base + ext) {
    if (!IsDosNameChar(static_cast<unsigned char>(c))) return kPathNotFound;
  }
  base = UpperCase(base.substr(0, 8));
  ext = UpperCase(ext.substr(0, 3));
  *name = ext.empty() ? base : base + "." + ext;
  return kOk;
}

bool ListDirectory(const std::string& hostDir, std::vector<HostEntry>* list) {
  list->clear();
  const DirectoryIndex* index = IndexOf(hostDir);
  if (index == nullptr) return false;
  list->reserve(index->size());
  for (size_t i = 0; i < index->size(); ++i) {
    std::string shown = index->ShownName(hostDir, static_cast<int>(i));
    if (!shown.empty()) {
      list->push_back({std::string(index->HostName(static_cast<int>(i))), std::move(shown), index->Type(static_cast<int>(i))});
    }
  }
  return true;
}

std::string DosNameOf(const std::string& hostDir, const std::string& hostName) {
  if (IsDotName(hostName)) return "";
  const NameForms forms = FormsOf(hostName);
  // A directory under its own DOS name keeps it; its parent need not be read.
  if (!forms.plain.empty() && Cp437TextToUtf8(forms.plain) == hostName &&
      IsHostDirectory(JoinHost(hostDir, hostName))) {
    return forms.plain;
  }
  const DirectoryIndex* index = IndexOf(hostDir);
  const int i = index == nullptr ? DirectoryIndex::kNone : index->EntryOf(hostName);
  if (i == DirectoryIndex::kNone) return forms.plain.empty() ? forms.first : forms.plain;
  return index->ShownName(hostDir, i);
}

HostPath ToHost(const std::string& dosPath) {
  HostPath result;
  const std::string full = FullPath(dosPath);
  const Drive* drive = FindDrive(full[0]);
  if (drive == nullptr) {
    result.error = kInvalidDrive;
    return result;
  }
  std::string host = drive->hostRoot;
  const std::vector<std::string> parts = PathComponents(full);
  std::vector<std::string> names(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    if (DosCreateName(parts[i], &names[i]) != kOk) {
      result.error = kPathNotFound;
      return result;
    }
  }
  // The directory part is taken from an earlier resolution while that still holds.
  std::string key = host;
  for (size_t i = 0; i + 1 < names.size(); ++i) key += '\\' + names[i];
  size_t first = 0;
  struct stat dirStat;
  const struct stat* knownDir = nullptr;  // a stat of `host` made just now
  if (names.size() > 1) {
    auto it = Resolved().find(key);
    if (it != Resolved().end() && StillValid(it->second, &dirStat)) {
      host = it->second.host;
      first = names.size() - 1;
      knownDir = &dirStat;
    }
  }
  if (first == 0) {
    // The drive's root is looked up in with this very stat.
    if (stat(host.c_str(), &dirStat) != 0 || !S_ISDIR(dirStat.st_mode)) {
      result.error = kDriveNotReady;  // mapped, but nothing there (an unmounted medium)
      return result;
    }
    knownDir = &dirStat;
    if (names.empty()) {
      result.statted = true;
      result.st = dirStat;
    }
  }
  ResolvedDirectory fresh;
  bool keep = first == 0 && names.size() > 1;
  result.exists = true;
  for (size_t i = first; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    Lookup found;
    const Match match = FindHostEntry(host, knownDir, names[i], &found);
    if (!last && found.used != nullptr) {
      if (found.used->racy) keep = false;
      fresh.listings.emplace_back(host, found.used->mtime);
    }
    if (match == Match::kAmbiguous || (!last && (match != Match::kFound || !found.directory))) {
      // A directory on the way is missing (3); a name two entries share names neither, said with both.
      result.error = last ? kFileNotFound : kPathNotFound;
      result.exists = false;
      for (const std::string& name : found.shared) result.shared.push_back(JoinHost(host, name));
      return result;
    }
    if (last && keep) {
      struct stat st;
      if (knownDir != nullptr || stat(host.c_str(), &st) == 0) {
        if (knownDir != nullptr) st = *knownDir;
        fresh.host = host;
        fresh.dev = st.st_dev;
        fresh.ino = st.st_ino;
        Resolved()[key] = std::move(fresh);
      }
    }
    host = JoinHost(host, match == Match::kFound ? found.hostName : Cp437TextToUtf8(names[i]));
    if (last) {
      result.exists = match == Match::kFound;
      result.statted = result.exists && found.statted;
      result.st = found.st;
    } else if (found.statted) {
      dirStat = found.st;  // the directory the next component is looked up in
      knownDir = &dirStat;
    } else {
      knownDir = nullptr;
    }
  }
  result.host = host;
  return result;
}

}  // namespace dos
