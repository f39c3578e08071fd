// The per-process index of host directories and the short names of their entries.
#include "dos/dir_index.h"

#include <dirent.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "dos/cp437.h"
#include "dos/devices.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

namespace {

// FNV-1a, 32 bits, over the host name's bytes. Saved job files hold short
// names made from it: it must never change.
uint32_t NameHash(const std::string& s) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : s) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// The two characters and up to three of extension a hashed name is made
// of, padded with NUL (which no name holds).
struct ShortPartsOf {
  char base[2] = {};
  char ext[3] = {};
};

char ShortChar(char c) {
  const unsigned char up = UpCase(static_cast<unsigned char>(c));
  return IsDosNameChar(up) ? static_cast<char>(up) : '_';
}

// From the name with blanks, leading dots and inner dots removed, upper
// case, the characters DOS refuses made '_'; "_" when nothing is left. The
// extension is what follows the last dot.
ShortPartsOf ShortParts(std::string_view cp437) {
  ShortPartsOf parts;
  size_t start = 0;
  while (start < cp437.size() && (cp437[start] == '.' || cp437[start] == ' ')) ++start;
  size_t lastDot = cp437.rfind('.');
  if (lastDot != std::string_view::npos && lastDot < start) lastDot = std::string_view::npos;
  size_t taken = 0;
  for (size_t i = start; i < cp437.size() && i < lastDot && taken < 2; ++i) {
    if (cp437[i] != '.' && cp437[i] != ' ') parts.base[taken++] = ShortChar(cp437[i]);
  }
  if (taken == 0) parts.base[0] = '_';
  if (lastDot != std::string_view::npos) {
    taken = 0;
    for (size_t i = lastDot + 1; i < cp437.size() && taken < 3; ++i) {
      if (cp437[i] != ' ') parts.ext[taken++] = ShortChar(cp437[i]);
    }
  }
  return parts;
}

HashedKey Byte(char c, int at) { return static_cast<HashedKey>(static_cast<unsigned char>(c)) << (8 * at); }

// Bytes 0-1 the characters, 2-4 the extension, 5-6 the digits, 7 the form digit.
HashedKey MakeKey(const ShortPartsOf& parts, uint16_t digits, char form) {
  HashedKey key = Byte(parts.base[0], 0) | static_cast<HashedKey>(digits) << 40 | Byte(form, 7);
  key |= Byte(parts.base[1], 1);
  for (int i = 0; i < 3; ++i) key |= Byte(parts.ext[i], 2 + i);
  return key;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The key of a name of the hashed form (upper case), 0 for any other name.
HashedKey ParseHashed(std::string_view name) {
  const size_t dot = name.find('.');
  const size_t baseSize = dot == std::string_view::npos ? name.size() : dot;
  if (baseSize != 7 && baseSize != 8) return 0;
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (ext.size() > 3 || ext.find('\0') != std::string_view::npos) return 0;
  const size_t chars = baseSize - 6;
  const char form = name[chars + 5];
  if (name[chars + 4] != '~' || form < '1' || form > '9' || name[0] == '\0' || name[chars - 1] == '\0') return 0;
  unsigned digits = 0;
  for (size_t i = chars; i < chars + 4; ++i) {
    const int value = HexValue(name[i]);
    if (value < 0) return 0;
    digits = digits << 4 | static_cast<unsigned>(value);
  }
  ShortPartsOf parts;
  parts.base[0] = name[0];
  if (chars == 2) parts.base[1] = name[1];
  for (size_t i = 0; i < ext.size(); ++i) parts.ext[i] = ext[i];
  return MakeKey(parts, static_cast<uint16_t>(digits), form);
}

std::vector<std::string> ReadNames(const std::string& hostDir, bool* ok) {
  std::vector<std::string> names;
  DIR* dir = opendir(hostDir.c_str());
  *ok = dir != nullptr;
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  closedir(dir);
  return names;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameKey(const DirectoryIndex& index, const struct stat& st) {
  return index.dev == st.st_dev && index.ino == st.st_ino && SameTime(index.mtime, st.st_mtim);
}

void SetKey(DirectoryIndex* index, const struct stat& st) {
  index->dev = st.st_dev;
  index->ino = st.st_ino;
  index->mtime = st.st_mtim;
}

long long Nanoseconds(const struct timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; }

// How far apart two changes may be and still carry the same modification
// time: a tick of the clock file systems stamp with; whole seconds where
// the stamps have no fraction.
long long StampTick(const struct timespec& mtime) {
  if (mtime.tv_nsec == 0) return 2000000000LL;
  struct timespec res {};
  clock_getres(CLOCK_REALTIME_COARSE, &res);
  const long long tick = 2 * Nanoseconds(res);
  return tick < 1000000 ? 1000000 : tick;
}

std::unordered_map<std::string, DirectoryIndex>& Indexes() {
  static std::unordered_map<std::string, DirectoryIndex> indexes;
  return indexes;
}

std::string BaseName(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

// After the layer's own change in a directory: the index takes it in and the
// directory's new time as its own, so it need not be read again. Only an
// index that was current just before the change may: the new time also
// covers whatever another process changed since the index was read.
template <typename Change>
void NoteChange(const std::string& dir, const struct stat* before, Change change) {
  auto it = Indexes().find(dir);
  if (it == Indexes().end()) return;
  struct stat st;
  if (before == nullptr || !SameKey(it->second, *before) || stat(dir.c_str(), &st) != 0 ||
      st.st_dev != it->second.dev || st.st_ino != it->second.ino) {
    Indexes().erase(it);
    return;
  }
  change(&it->second);
  SetKey(&it->second, st);
  it->second.own = st.st_mtim;
}

}  // namespace

std::string HashedText(HashedKey key) {
  auto byte = [key](int at) { return static_cast<char>((key >> (8 * at)) & 0xFF); };
  char digits[5];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>((key >> 40) & 0xFFFF));
  std::string text(1, byte(0));
  if (byte(1) != 0) text += byte(1);
  text += digits;
  text += '~';
  text += byte(7);
  if (byte(2) != 0) {
    text += '.';
    for (int at = 2; at <= 4 && byte(at) != 0; ++at) text += byte(at);
  }
  return text;
}

IndexEntry EntryForms(std::string hostName) {
  IndexEntry entry;
  entry.host = std::move(hostName);
  const std::string& host = entry.host;
  if (!host.empty() && host[0] == '.') {
    entry.plain = UpperCase(Utf8TextToCp437(host));
    return entry;
  }
  bool ascii = true;
  for (unsigned char c : host) ascii = ascii && c < 0x80;
  std::string converted;
  const bool exact = ascii || Utf8TextToCp437Exact(host, &converted);
  const std::string& cp437 = ascii ? host : converted;
  // A host file "nul.txt" is reached by its hashed name: "NUL.TXT" is the device.
  if (exact && IsValid83(cp437) && !IsDeviceName(cp437)) entry.plain = UpperCase(cp437);
  const ShortPartsOf parts = ShortParts(cp437);
  const uint32_t hash = NameHash(host);
  entry.hashed[0] = MakeKey(parts, static_cast<uint16_t>(hash & 0xFFFF), '1');
  entry.hashed[1] = MakeKey(parts, static_cast<uint16_t>(hash >> 16), '2');
  // An 8.3 name that happens to look like its own hashed form claims it once.
  const HashedKey plainKey = ParseHashed(entry.plain);
  for (HashedKey& key : entry.hashed) {
    if (key == plainKey) key = 0;
  }
  return entry;
}

// `text` a plain name (in the table of hashed names when it has their
// form), or "" and the key of a hashed one. With `make`, made when missing.
Claim* DirectoryIndex::ClaimOn(const std::string& text, HashedKey key, bool make) const {
  if (!text.empty()) key = ParseHashed(text);
  if (key != 0) return hashedClaims_.Find(key, [](int) { return true; }, make);
  const auto named = [this, &text](int first) { return entries_[static_cast<size_t>(first)].plain == text; };
  return plainClaims_.Find(std::hash<std::string>{}(text), named, make);
}

void DirectoryIndex::AddClaim(const std::string& text, HashedKey key, int i) const {
  if (text.empty() && key == 0) return;
  Claim* claim = ClaimOn(text, key, true);
  if (claim->count++ == 0) claim->first = i;
}

void DirectoryIndex::DropClaim(const std::string& text, HashedKey key, int i) {
  if (!claimsMade_ || (text.empty() && key == 0)) return;
  Claim* claim = ClaimOn(text, key, false);
  if (claim == nullptr) return;
  if (--claim->count == 0) {
    claim->first = kNone;
    return;
  }
  if (claim->first != i) return;
  if (!text.empty()) key = ParseHashed(text);
  for (size_t j = 0; j < entries_.size(); ++j) {
    const IndexEntry& e = entries_[j];
    if (e.gone) continue;
    const bool claims = key != 0 ? e.hashed[0] == key || e.hashed[1] == key || ParseHashed(e.plain) == key
                                 : e.plain == text;
    if (claims) {
      claim->first = static_cast<int>(j);
      return;
    }
  }
}

bool DirectoryIndex::Owns(const std::string& text, HashedKey key, int i) const {
  MakeClaims();
  const Claim* claim = ClaimOn(text, key, false);
  return claim != nullptr && claim->count == 1 && claim->first == i;
}

void DirectoryIndex::IndexHostNames() const {
  if (byHostMade_) return;
  byHost_.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].gone) byHost_.emplace(entries_[i].host, static_cast<int>(i));
  }
  byHostMade_ = true;
}

void DirectoryIndex::MakeClaims() const {
  if (claimsMade_) return;
  plainClaims_.Reserve(entries_.size());
  hashedClaims_.Reserve(entries_.size() * 2);
  for (size_t j = 0; j < entries_.size(); ++j) {
    const IndexEntry& e = entries_[j];
    if (e.gone) continue;
    const int i = static_cast<int>(j);
    AddClaim(e.plain, 0, i);
    AddClaim("", e.hashed[0], i);
    AddClaim("", e.hashed[1], i);
  }
  claimsMade_ = true;
}

Claim DirectoryIndex::Scan(const std::string& name) const {
  Claim claim;
  const HashedKey key = ParseHashed(name);
  for (size_t j = 0; j < entries_.size() && claim.count < 2; ++j) {
    const IndexEntry& e = entries_[j];
    if (e.gone) continue;
    const bool claims = key != 0 ? e.hashed[0] == key || e.hashed[1] == key || (!e.plain.empty() && e.plain == name)
                                 : e.plain == name;
    if (claims && claim.count++ == 0) claim.first = static_cast<int>(j);
  }
  return claim;
}

void DirectoryIndex::Build(std::vector<std::string> hostNames) {
  entries_.clear();
  plainClaims_.Clear();
  hashedClaims_.Clear();
  claimsMade_ = false;
  scans_ = 0;
  byHost_.clear();
  byHostMade_ = false;
  entries_.reserve(hostNames.size());
  for (std::string& name : hostNames) entries_.push_back(EntryForms(std::move(name)));
}

void DirectoryIndex::Add(const std::string& hostName) {
  IndexHostNames();
  if (byHost_.count(hostName) != 0) return;
  const int i = static_cast<int>(entries_.size());
  entries_.push_back(EntryForms(hostName));
  byHost_.emplace(hostName, i);
  if (!claimsMade_) return;
  const IndexEntry& e = entries_.back();
  AddClaim(e.plain, 0, i);
  AddClaim("", e.hashed[0], i);
  AddClaim("", e.hashed[1], i);
}

void DirectoryIndex::Remove(const std::string& hostName) {
  IndexHostNames();
  auto it = byHost_.find(hostName);
  if (it == byHost_.end()) return;
  const int i = it->second;
  byHost_.erase(it);
  IndexEntry& e = entries_[static_cast<size_t>(i)];
  e.gone = true;
  DropClaim(e.plain, 0, i);
  DropClaim("", e.hashed[0], i);
  DropClaim("", e.hashed[1], i);
}

int DirectoryIndex::Claimant(const std::string& dosName) const {
  if (!claimsMade_ && scans_ < 16) {
    ++scans_;
    const Claim claim = Scan(dosName);
    if (claim.count == 0) return kNone;
    return claim.count > 1 ? kAmbiguous : claim.first;
  }
  MakeClaims();
  const Claim* claim = ClaimOn(dosName, 0, false);
  if (claim == nullptr) return kNone;
  return claim->count > 1 ? kAmbiguous : claim->first;
}

int DirectoryIndex::EntryOf(const std::string& hostName) const {
  IndexHostNames();
  auto it = byHost_.find(hostName);
  return it == byHost_.end() ? kNone : it->second;
}

std::string DirectoryIndex::ShownName(const std::string& hostDir, int i) const {
  const IndexEntry& e = entries_[static_cast<size_t>(i)];
  if (e.gone || e.host[0] == '.') return "";
  if (!e.plain.empty()) {
    if (Owns(e.plain, 0, i)) return e.plain;
    // A directory is reached by its exact host name first (see ToHost), so it keeps that name.
    if (e.host == Cp437TextToUtf8(e.plain) && IsHostDirectory(JoinHost(hostDir, e.host))) return e.plain;
  }
  for (HashedKey key : e.hashed) {
    if (key != 0 && Owns("", key, i)) return HashedText(key);
  }
  return "";
}

const DirectoryIndex* IndexOf(const std::string& hostDir, const struct stat* fresh) {
  struct stat st;
  auto it = Indexes().find(hostDir);
  if (fresh != nullptr) {
    st = *fresh;
  } else if (stat(hostDir.c_str(), &st) != 0) {
    st.st_mode = 0;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (it != Indexes().end()) Indexes().erase(it);
    return nullptr;
  }
  if (it != Indexes().end() && SameKey(it->second, st) && !it->second.racy) return &it->second;
  struct timespec readAt {};
  clock_gettime(CLOCK_REALTIME, &readAt);
  bool ok = false;
  std::vector<std::string> names = ReadNames(hostDir, &ok);
  if (!ok) {
    if (it != Indexes().end()) Indexes().erase(it);
    return nullptr;
  }
  DirectoryIndex& index = Indexes()[hostDir];
  index.Build(std::move(names));
  SetKey(&index, st);
  // A change made elsewhere in the same tick as this read would leave the
  // time as it is: such a read is not trusted past this lookup.
  index.racy = !SameTime(st.st_mtim, index.own) &&
               Nanoseconds(readAt) - Nanoseconds(st.st_mtim) < StampTick(st.st_mtim);
  return &index;
}

void NoteEntryAdded(const std::string& hostPath, const struct stat* before) {
  NoteChange(HostParent(hostPath), before, [&](DirectoryIndex* index) { index->Add(BaseName(hostPath)); });
}

void NoteEntryRemoved(const std::string& hostPath, const struct stat* before) {
  NoteChange(HostParent(hostPath), before, [&](DirectoryIndex* index) { index->Remove(BaseName(hostPath)); });
}

void NoteEntryRenamed(const std::string& from, const std::string& to, const struct stat* before) {
  NoteChange(HostParent(to), before, [&](DirectoryIndex* index) {
    index->Remove(BaseName(from));
    index->Add(BaseName(to));
  });
}

}  // namespace dos
