// Resolution of DOS names on the host, and the 8.3 aliases of long host names.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/host_names.h"
#include "dos/path.h"

namespace dos {

namespace {

bool IsDotName(const std::string& name) { return !name.empty() && name[0] == '.'; }

std::vector<std::string> ReadNames(const std::string& hostDir) {
  std::vector<std::string> names;
  DIR* dir = opendir(hostDir.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The CP437 name when the host name shows as itself in DOS: valid 8.3 and
// convertible both ways without loss.
bool ShortForm(const std::string& hostName, std::string* cp437) {
  return Utf8ToCp437Exact(hostName, cp437) && IsValid83(*cp437);
}

// Base and extension of the alias of a long name: upper case, blanks and inner
// dots removed, characters DOS refuses made '_', the last extension cut to three.
void AliasParts(const std::string& hostName, std::string* base, std::string* ext) {
  std::string name;
  for (char c : Utf8ToCp437(hostName)) {
    if (c != ' ') name.push_back(c);
  }
  name.erase(0, name.find_first_not_of('.'));
  const size_t dot = name.rfind('.');
  *ext = dot == std::string::npos ? "" : name.substr(dot + 1, 3);
  base->clear();
  for (char c : name.substr(0, dot)) {
    if (c != '.') base->push_back(c);
  }
  for (std::string* part : {base, ext}) {
    for (char& c : *part) {
      c = static_cast<char>(UpCase(static_cast<unsigned char>(c)));
      if (!IsDosNameChar(static_cast<unsigned char>(c))) c = '_';
    }
  }
  if (base->empty()) *base = "_";
}

std::string MakeAlias(const std::string& base, int number, const std::string& ext) {
  const std::string tail = "~" + std::to_string(number);
  std::string alias = base.substr(0, 8 - tail.size()) + tail;
  return ext.empty() ? alias : alias + "." + ext;
}

// The highest ~N in use for each base prefix and count of digits: a base
// "QUARTERLY" with a two-digit N would be cut to "QUART", so "QUART~12" counts.
class AliasNumbers {
 public:
  void Note(const std::string& dosName) {
    const std::string base = dosName.substr(0, dosName.find('.'));
    const size_t tilde = base.rfind('~');
    if (tilde == std::string::npos || tilde + 1 == base.size()) return;
    const std::string digits = base.substr(tilde + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return;
    int& highest = highest_[Key(base.substr(0, tilde), digits.size())];
    highest = std::max(highest, std::stoi(digits));
  }

  int Highest(const std::string& base) const {
    int highest = 0;
    for (size_t digits = 1; digits <= 6; ++digits) {
      auto it = highest_.find(Key(base.substr(0, 7 - digits), digits));
      if (it != highest_.end()) highest = std::max(highest, it->second);
    }
    return highest;
  }

 private:
  static std::string Key(const std::string& prefix, size_t digits) { return prefix + '~' + std::to_string(digits); }
  std::map<std::string, int> highest_;
};

// The aliases handed out so far, per host directory and host name. A name
// keeps its alias while others come and go, so that a name shown in one
// listing (or kept as a job's file name) does not come to mean another file.
std::map<std::string, std::map<std::string, std::string>>& HandedOut() {
  static std::map<std::string, std::map<std::string, std::string>> aliases;
  return aliases;
}

// Names that are valid 8.3 claim their upper-case form first, in sorted order;
// the rest (and later names of the same upper-case form) keep the alias they
// had, or get a new ~N alias, one more than the highest in use.
std::vector<HostEntry> NameTable(const std::string& hostDir, const std::vector<std::string>& sortedNames) {
  std::vector<HostEntry> table;
  std::set<std::string> taken;
  AliasNumbers numbers;
  std::vector<size_t> needAlias;
  for (const std::string& name : sortedNames) {
    if (IsDotName(name)) continue;
    table.push_back({name, ""});
    std::string cp437;
    if (ShortForm(name, &cp437) && taken.insert(UpperCase(cp437)).second) {
      table.back().dos = UpperCase(cp437);
      numbers.Note(table.back().dos);
    } else {
      needAlias.push_back(table.size() - 1);
    }
  }
  std::map<std::string, std::string>& handed = HandedOut()[hostDir];
  std::vector<size_t> fresh;
  for (size_t index : needAlias) {
    auto it = handed.find(table[index].host);
    if (it != handed.end() && taken.insert(it->second).second) {
      table[index].dos = it->second;
    } else {
      fresh.push_back(index);
    }
  }
  // Numbers of names gone since count too: one that comes back finds its alias free.
  for (const auto& kept : handed) numbers.Note(kept.second);
  for (size_t index : fresh) {
    std::string base, ext;
    AliasParts(table[index].host, &base, &ext);
    int number = numbers.Highest(base) + 1;
    while (taken.count(MakeAlias(base, number, ext)) != 0) ++number;
    table[index].dos = MakeAlias(base, number, ext);
    taken.insert(table[index].dos);
    numbers.Note(table[index].dos);
    handed[table[index].host] = table[index].dos;
  }
  return table;
}

// Finds the host name of one DOS component in `hostDir`.
bool FindHostEntry(const std::string& hostDir, const std::string& component, std::string* hostName) {
  struct stat st;
  const std::string exact = Cp437ToUtf8(component);
  if (lstat(JoinHost(hostDir, exact).c_str(), &st) == 0) {
    *hostName = exact;
    return true;
  }
  const std::vector<std::string> names = ReadNames(hostDir);
  const std::string wanted = UpperCase(component);
  for (const std::string& name : names) {
    std::string cp437;
    if (Utf8ToCp437Exact(name, &cp437) && UpperCase(cp437) == wanted) {
      *hostName = name;
      return true;
    }
  }
  if (component.find('~') == std::string::npos) return false;
  for (const HostEntry& entry : NameTable(hostDir, names)) {
    if (entry.dos == wanted) {
      *hostName = entry.host;
      return true;
    }
  }
  return false;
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

std::vector<HostEntry> ListDirectory(const std::string& hostDir) { return NameTable(hostDir, ReadNames(hostDir)); }

std::string DosNameOf(const std::string& hostDir, const std::string& hostName) {
  if (IsDotName(hostName)) return "";
  std::string cp437;
  // An upper-case 8.3 name sorts before every other spelling of itself, so it always keeps its name.
  if (ShortForm(hostName, &cp437) && UpperCase(cp437) == cp437) return cp437;
  std::vector<std::string> names = ReadNames(hostDir);
  if (!std::binary_search(names.begin(), names.end(), hostName)) {
    names.insert(std::lower_bound(names.begin(), names.end(), hostName), hostName);
  }
  for (const HostEntry& entry : NameTable(hostDir, names)) {
    if (entry.host == hostName) return entry.dos;
  }
  return "";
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
  if (!IsHostDirectory(host)) {
    result.error = kDriveNotReady;  // mapped, but nothing there (an unmounted medium)
    return result;
  }
  const std::vector<std::string> parts = PathComponents(full);
  result.exists = true;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string name;
    const bool found = FindHostEntry(host, parts[i], &name);
    const bool last = i + 1 == parts.size();
    if (!last && (!found || !IsHostDirectory(JoinHost(host, name)))) {
      result.error = kPathNotFound;
      result.exists = false;
      return result;
    }
    host = JoinHost(host, found ? name : Cp437ToUtf8(parts[i]));
    if (last) result.exists = found;
  }
  result.host = host;
  return result;
}

}  // namespace dos
