// The per-process index of host directories and the short names of their entries.
#include "dos/dir_index.h"

#include <dirent.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "dos/cp437.h"
#include "dos/devices.h"
#include "dos/dir_watch.h"
#include "dos/layer_state.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

namespace {

constexpr uint64_t kDigitRange = 60466176;  // 36^5: five digits of 0-9 and A-Z
constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// kPlain: a valid 8.3 host name (or a dot name); kActive: its ~1 and ~2 are
// claimed (every other name, and a plain name while a case twin shares it).
enum : uint8_t { kPlain = 1, kGone = 2, kActive = 4, kDot = 8 };

// Every bit of the result depends on every bit of `x`, so that no slice of
// a hash can repeat because another slice did.
uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return x;
}

// 64-bit FNV-1a over the bytes, mixed. Saved job files hold short names
// made from it: it must never change.
uint64_t NameHash(std::string_view s) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : s) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return Mix(hash);
}

// The five digits of form `form` (1-9) of a host name of hash `hash`.
uint64_t FormDigits(uint64_t hash, int form) {
  return Mix(hash ^ (static_cast<uint64_t>(form) * 0x9E3779B97F4A7C15ull)) % kDigitRange;
}

bool IsDotName(std::string_view name) { return !name.empty() && name[0] == '.'; }

char ShortChar(char c) {
  const unsigned char up = UpCase(static_cast<unsigned char>(c));
  return IsDosNameChar(up) ? static_cast<char>(up) : '_';
}

// From the name with blanks, leading dots and inner dots removed, upper
// case, the characters DOS refuses made '_': its first character ('_' when
// nothing is left) and the first three of what follows the last dot.
void ShortParts(std::string_view cp437, IndexEntry* e) {
  size_t start = 0;
  while (start < cp437.size() && (cp437[start] == '.' || cp437[start] == ' ')) ++start;
  size_t lastDot = cp437.rfind('.');
  if (lastDot != std::string_view::npos && lastDot < start) lastDot = std::string_view::npos;
  e->lead = '_';
  for (size_t i = start; i < cp437.size() && i < lastDot; ++i) {
    if (cp437[i] != '.' && cp437[i] != ' ') {
      e->lead = ShortChar(cp437[i]);
      break;
    }
  }
  if (lastDot == std::string_view::npos) return;
  size_t taken = 0;
  for (size_t i = lastDot + 1; i < cp437.size() && taken < 3; ++i) {
    if (cp437[i] != ' ') e->ext[taken++] = ShortChar(cp437[i]);
  }
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// The code page 437 form of a host name; false where a character has none.
bool Cp437Of(std::string_view host, std::string* cp437) {
  if (IsAscii(host)) {
    cp437->assign(host);
    return true;
  }
  return Utf8TextToCp437Exact(std::string(host), cp437);
}

// The forms of one host name, and its plain name when it has one and
// `plain` asks for it (the index makes it again when needed).
IndexEntry MakeEntry(std::string_view host, std::string* plain) {
  IndexEntry e;
  e.hash = NameHash(host);
  if (plain != nullptr) plain->clear();
  if (IsDotName(host)) {
    e.flags = kPlain | kDot;
    if (plain != nullptr) *plain = UpperCase(Utf8TextToCp437(std::string(host)));
    return e;
  }
  std::string cp437;
  const bool exact = Cp437Of(host, &cp437);
  // A host file "nul.txt" is reached by its hashed name: "NUL.TXT" is the device.
  if (exact && IsValid83(cp437) && !IsDeviceName(cp437)) {
    e.flags = kPlain;
    if (plain != nullptr) *plain = UpperCase(cp437);
  }
  ShortParts(cp437, &e);
  return e;
}

HashedKey Byte(char c, int at) { return static_cast<HashedKey>(static_cast<unsigned char>(c)) << (8 * at); }

// Byte 0 the lead character, 1-3 the extension, bits 32-57 the digits, 58-61 the form.
HashedKey MakeKey(char lead, const char ext[3], uint64_t digits, int form) {
  HashedKey key = Byte(lead, 0) | digits << 32 | static_cast<HashedKey>(form) << 58;
  for (int i = 0; i < 3; ++i) key |= Byte(ext[i], 1 + i);
  return key;
}

int FormOf(HashedKey key) { return static_cast<int>((key >> 58) & 0xF); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

// The key of a name of the hashed form (upper case), 0 for any other name.
HashedKey ParseHashed(std::string_view name) {
  const size_t dot = name.find('.');
  const size_t baseSize = dot == std::string_view::npos ? name.size() : dot;
  if (baseSize != 8 || name[6] != '~' || name[7] < '1' || name[7] > '9' || name[0] == '\0') return 0;
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (ext.size() > 3 || ext.find('\0') != std::string_view::npos) return 0;
  uint64_t digits = 0;
  for (size_t i = 1; i < 6; ++i) {
    const int value = DigitValue(name[i]);
    if (value < 0) return 0;
    digits = digits * 36 + static_cast<uint64_t>(value);
  }
  char extension[3] = {};
  for (size_t i = 0; i < ext.size(); ++i) extension[i] = ext[i];
  return MakeKey(name[0], extension, digits, name[7] - '0');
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

constexpr int kChangesBeforeWatch = 8;

std::unordered_map<std::string, DirectoryIndex>& Indexes() { return Layer().indexes; }

std::string BaseName(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

// Drops an index, and its watch unless another path's index shares it.
void DropIndex(std::unordered_map<std::string, DirectoryIndex>::iterator it) {
  const int watch = it->second.watch;
  Indexes().erase(it);
  if (watch < 0) return;
  for (const auto& [path, index] : Indexes()) {
    if (index.watch == watch) return;
  }
  Unwatch(watch);
}

// What the watches saw since the last lookup goes into the indexes; what
// they can no longer tell is read again.
void TakeChangesSeen() {
  std::vector<std::string> lost;
  TakeWatchedChanges([&](int watch, std::string_view name, WatchedChange change) {
    for (auto& [path, index] : Indexes()) {
      if (index.watch < 0 || (watch != -1 && index.watch != watch)) continue;
      if (change == WatchedChange::kLost) {
        lost.push_back(path);
      } else if (change == WatchedChange::kAdded) {
        index.Add(name);
      } else {
        index.Remove(name);
      }
    }
  });
  for (const std::string& path : lost) {
    auto it = Indexes().find(path);
    if (it == Indexes().end()) continue;
    it->second.watch = -1;  // the kernel has let it go, or will
    DropIndex(it);
  }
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
    DropIndex(it);
    return;
  }
  change(&it->second);
  ++it->second.ownChanges;
  SetKey(&it->second, st);
  it->second.own = st.st_mtim;
  // Without a watch nothing proves that no other program changed the
  // directory in the tick of this change: the next lookup reads it again.
  if (it->second.watch < 0) it->second.racy = true;
}

}  // namespace

std::string HashedText(HashedKey key) {
  auto byte = [key](int at) { return static_cast<char>((key >> (8 * at)) & 0xFF); };
  std::string text(1, byte(0));
  uint64_t digits = (key >> 32) & 0x3FFFFFF;
  char five[5];
  for (int i = 4; i >= 0; --i) {
    five[i] = kDigits[digits % 36];
    digits /= 36;
  }
  text.append(five, 5);
  text += '~';
  text += static_cast<char>('0' + FormOf(key));
  if (byte(1) != 0) {
    text += '.';
    for (int at = 1; at <= 3 && byte(at) != 0; ++at) text += byte(at);
  }
  return text;
}

NameForms FormsOf(std::string_view hostName) {
  NameForms forms;
  const IndexEntry e = MakeEntry(hostName, &forms.plain);
  if ((e.flags & kDot) == 0) forms.first = HashedForm(hostName, 1);
  return forms;
}

std::string HashedForm(std::string_view hostName, int form) {
  std::string plain;
  const IndexEntry e = MakeEntry(hostName, &plain);
  return HashedText(MakeKey(e.lead, e.ext, FormDigits(e.hash, form), form));
}

bool DirectoryIndex::Gone(int i) const { return (entries_[static_cast<size_t>(i)].flags & kGone) != 0; }

std::string_view DirectoryIndex::HostName(int i) const {
  const IndexEntry& e = entries_[static_cast<size_t>(i)];
  return std::string_view(names_).substr(e.at, e.size);
}

size_t DirectoryIndex::Bytes() const {
  return names_.capacity() + entries_.capacity() * sizeof(IndexEntry) + plainClaims_.Bytes() +
         hashedClaims_.Bytes() + byHost_.Bytes() + extras_.size() * (sizeof(Claim) + 32);
}

void DirectoryIndex::Clear() {
  names_.clear();
  entries_.clear();
  plainClaims_.Clear();
  hashedClaims_.Clear();
  claimsMade_ = false;
  scans_ = 0;
  byHost_.Clear();
  byHostMade_ = false;
  extras_.clear();
  ++version_;
}

void DirectoryIndex::Append(std::string_view hostName, uint8_t type) {
  IndexEntry e = MakeEntry(hostName, nullptr);
  e.type = type;
  e.at = static_cast<uint32_t>(names_.size());
  e.size = static_cast<uint16_t>(hostName.size());
  names_.append(hostName);
  entries_.push_back(e);
}

bool DirectoryIndex::Read(const std::string& hostDir) {
  Clear();
  DIR* dir = opendir(hostDir.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) Append(entry->d_name, entry->d_type);
  }
  closedir(dir);
  Trim();
  return true;
}

void DirectoryIndex::Build(const std::vector<std::string>& hostNames) {
  Clear();
  for (const std::string& name : hostNames) Append(name, DT_UNKNOWN);
  Trim();
}

// Read once and kept: no room left over for growth that may never come.
void DirectoryIndex::Trim() {
  names_.shrink_to_fit();
  entries_.shrink_to_fit();
}

std::string DirectoryIndex::PlainOf(int i) const {
  const std::string_view host = HostName(i);
  if ((entries_[static_cast<size_t>(i)].flags & kDot) != 0) return UpperCase(Utf8TextToCp437(std::string(host)));
  std::string cp437;
  (void)Cp437Of(host, &cp437);  // a plain name has an exact form
  return UpperCase(cp437);
}

// Whether entry `i`'s plain name is `text`, without making it where the host name is ASCII.
bool DirectoryIndex::PlainIs(int i, const std::string& text) const {
  const std::string_view host = HostName(i);
  if (!IsAscii(host)) return PlainOf(i) == text;
  if (host.size() != text.size()) return false;
  for (size_t k = 0; k < host.size(); ++k) {
    if (UpCase(static_cast<unsigned char>(host[k])) != static_cast<unsigned char>(text[k])) return false;
  }
  return true;
}

HashedKey DirectoryIndex::FormKey(int i, int form) const {
  const IndexEntry& e = entries_[static_cast<size_t>(i)];
  return MakeKey(e.lead, e.ext, FormDigits(e.hash, form), form);
}

const Claim* DirectoryIndex::PlainClaim(const std::string& text) const {
  return plainClaims_.Find(NameHash(text), [&](const Claim& c) { return PlainIs(c.first, text); });
}

Claim* DirectoryIndex::FindPlainClaim(const std::string& text, bool make) const {
  const auto keyOf = [this](const Claim& c) { return NameHash(PlainOf(c.first)); };
  return plainClaims_.Find(NameHash(text), [&](const Claim& c) { return PlainIs(c.first, text); }, make, 0, keyOf);
}

Claim* DirectoryIndex::FindHashedClaim(HashedKey key, bool make) const {
  const int form = FormOf(key);
  const auto same = [&](const Claim& c) { return c.which == form && FormKey(c.first, form) == key; };
  const auto keyOf = [this](const Claim& c) { return Mix(FormKey(c.first, c.which)); };
  return hashedClaims_.Find(Mix(key), same, make, static_cast<uint8_t>(form), keyOf);
}

const Claim* DirectoryIndex::HashedClaim(HashedKey key) const { return FindHashedClaim(key, false); }

// The first claimant other than `i` of a claim that `i` leaves.
void DirectoryIndex::Reassign(Claim* claim, int i, const std::function<bool(int)>& claims) const {
  for (size_t j = 0; j < entries_.size(); ++j) {
    if (static_cast<int>(j) != i && (entries_[j].flags & kGone) == 0 && claims(static_cast<int>(j))) {
      claim->first = static_cast<int32_t>(j);
      return;
    }
  }
}

void DirectoryIndex::AddHashedClaims(int i) const {
  for (int form = 1; form <= kCommonForms; ++form) {
    Claim* claim = FindHashedClaim(FormKey(i, form), true);
    if (claim->count++ == 0) claim->first = i;
  }
  entries_[static_cast<size_t>(i)].flags |= kActive;
}

void DirectoryIndex::DropHashedClaims(int i) {
  IndexEntry& e = entries_[static_cast<size_t>(i)];
  if ((e.flags & kActive) == 0) return;
  e.flags &= static_cast<uint8_t>(~kActive);
  for (int form = 1; form <= kCommonForms; ++form) {
    const HashedKey key = FormKey(i, form);
    Claim* claim = FindHashedClaim(key, false);
    if (claim == nullptr) continue;
    if (--claim->count == 0) {
      claim->first = kNone;
    } else if (claim->first == i) {
      Reassign(claim, i, [&](int j) { return (entries_[static_cast<size_t>(j)].flags & kActive) != 0 && FormKey(j, form) == key; });
    }
  }
}

bool DirectoryIndex::OwnsHashed(HashedKey key, int i) const {
  const Claim* claim = HashedClaim(key);
  // A host name that is this very name keeps it.
  return claim != nullptr && claim->count == 1 && claim->first == i && PlainClaim(HashedText(key)) == nullptr;
}

void DirectoryIndex::IndexHostNames() const {
  if (byHostMade_) return;
  const auto keyOf = [this](const Claim& c) { return entries_[static_cast<size_t>(c.first)].hash; };
  byHost_.Reserve(entries_.size(), keyOf);
  for (size_t j = 0; j < entries_.size(); ++j) {
    if ((entries_[j].flags & kGone) != 0) continue;
    const int i = static_cast<int>(j);
    const std::string_view host = HostName(i);
    Claim* claim = byHost_.Find(entries_[j].hash, [&](const Claim& c) { return HostName(c.first) == host; }, true, 0, keyOf);
    claim->first = i;
    claim->count = 1;
  }
  byHostMade_ = true;
}

void DirectoryIndex::MakeClaims() const {
  if (claimsMade_) return;
  size_t plain = 0;
  for (const IndexEntry& e : entries_) plain += (e.flags & (kPlain | kGone)) == kPlain;
  plainClaims_.Reserve(plain, [this](const Claim& c) { return NameHash(PlainOf(c.first)); });
  hashedClaims_.Reserve(2 * (entries_.size() - plain),
                        [this](const Claim& c) { return Mix(FormKey(c.first, c.which)); });
  // A plain name answers to itself alone, unless a case twin shares it:
  // then both take hashed forms, as every other name does.
  std::vector<bool> twin(entries_.size());
  for (size_t j = 0; j < entries_.size(); ++j) {
    if ((entries_[j].flags & (kPlain | kGone)) != kPlain) continue;
    Claim* claim = FindPlainClaim(PlainOf(static_cast<int>(j)), true);
    if (claim->count++ == 0) {
      claim->first = static_cast<int32_t>(j);
    } else {
      twin[static_cast<size_t>(claim->first)] = twin[j] = true;
    }
  }
  claimsMade_ = true;
  for (size_t j = 0; j < entries_.size(); ++j) {
    entries_[j].flags &= static_cast<uint8_t>(~kActive);
    const uint8_t flags = entries_[j].flags;
    if ((flags & (kGone | kDot)) == 0 && ((flags & kPlain) == 0 || twin[j])) AddHashedClaims(static_cast<int>(j));
  }
}

// The further forms: those of every entry that takes hashed forms and owns neither ~1 nor ~2.
void DirectoryIndex::MakeExtras() const {
  if (extrasVersion_ == version_) return;
  MakeClaims();
  extras_.clear();
  for (size_t j = 0; j < entries_.size(); ++j) {
    const int i = static_cast<int>(j);
    if ((entries_[j].flags & (kActive | kGone)) != kActive) continue;
    if (OwnsHashed(FormKey(i, 1), i) || OwnsHashed(FormKey(i, 2), i)) continue;
    for (int form = kCommonForms + 1; form <= kForms; ++form) {
      Claim& claim = extras_[FormKey(i, form)];
      if (claim.count++ == 0) claim.first = i;
    }
  }
  extrasVersion_ = version_;
}

void DirectoryIndex::Add(std::string_view hostName) {
  IndexHostNames();
  if (EntryOf(hostName) != kNone) return;
  const int i = static_cast<int>(entries_.size());
  Append(hostName, DT_UNKNOWN);
  ++version_;
  const auto keyOf = [this](const Claim& c) { return entries_[static_cast<size_t>(c.first)].hash; };
  Claim* host = byHost_.Find(entries_.back().hash, [&](const Claim& c) { return HostName(c.first) == hostName; }, true, 0, keyOf);
  host->first = i;
  host->count = 1;
  if (!claimsMade_) return;
  const uint8_t flags = entries_.back().flags;
  if ((flags & kPlain) == 0) {
    AddHashedClaims(i);
    return;
  }
  Claim* claim = FindPlainClaim(PlainOf(i), true);
  if (claim->count++ == 0) claim->first = i;
  const int count = claim->count;
  const int other = claim->first;
  if ((flags & kDot) != 0 || count < 2) return;
  // A case twin has come: both now need names of their own.
  if (count == 2 && (entries_[static_cast<size_t>(other)].flags & kActive) == 0) AddHashedClaims(other);
  AddHashedClaims(i);
}

void DirectoryIndex::Remove(std::string_view hostName) {
  IndexHostNames();
  const int i = EntryOf(hostName);
  if (i == kNone) return;
  Claim* host = byHost_.Find(entries_[static_cast<size_t>(i)].hash, [&](const Claim& c) { return c.first == i; }, false, 0,
                             [](const Claim&) { return uint64_t{0}; });
  if (host != nullptr) host->count = 0;
  IndexEntry& e = entries_[static_cast<size_t>(i)];
  e.flags |= kGone;
  ++version_;
  if (!claimsMade_) return;
  DropHashedClaims(i);
  if ((e.flags & kPlain) == 0) return;
  const std::string text = PlainOf(i);
  Claim* claim = FindPlainClaim(text, false);
  if (claim == nullptr) return;
  if (--claim->count == 0) {
    claim->first = kNone;
    return;
  }
  if (claim->first == i) Reassign(claim, i, [&](int j) { return (entries_[static_cast<size_t>(j)].flags & kPlain) != 0 && PlainIs(j, text); });
  // The twin left alone has its plain name back, and answers to it only.
  if (claim->count == 1) DropHashedClaims(claim->first);
}

Claim DirectoryIndex::ScanPlain(const std::string& name) const {
  Claim claim;
  for (size_t j = 0; j < entries_.size() && claim.count < 2; ++j) {
    if ((entries_[j].flags & (kPlain | kGone)) != kPlain || !PlainIs(static_cast<int>(j), name)) continue;
    if (claim.count++ == 0) claim.first = static_cast<int32_t>(j);
  }
  return claim;
}

int DirectoryIndex::Claimant(const std::string& dosName) const {
  const HashedKey key = ParseHashed(dosName);
  if (!claimsMade_ && scans_ < 16 && key == 0) {
    // Only plain names claim a name not of the hashed form.
    ++scans_;
    const Claim claim = ScanPlain(dosName);
    if (claim.count == 0) return kNone;
    return claim.count > 1 ? kAmbiguous : claim.first;
  }
  MakeClaims();
  if (const Claim* plain = PlainClaim(dosName)) return plain->count > 1 ? kAmbiguous : plain->first;
  if (key == 0) return kNone;
  const Claim* claim = nullptr;
  if (FormOf(key) <= kCommonForms) {
    claim = HashedClaim(key);
  } else {
    MakeExtras();
    auto it = extras_.find(key);
    if (it != extras_.end()) claim = &it->second;
  }
  if (claim == nullptr || claim->count == 0) return kNone;
  return claim->count > 1 ? kAmbiguous : claim->first;
}

std::vector<int> DirectoryIndex::Claimants(const std::string& dosName) const {
  std::vector<int> found;
  const HashedKey key = ParseHashed(dosName);
  const int form = FormOf(key);
  for (int pass = 0; pass < 2 && found.empty(); ++pass) {
    for (size_t j = 0; j < entries_.size() && found.size() < 2; ++j) {
      const int i = static_cast<int>(j);
      const uint8_t flags = entries_[j].flags;
      if ((flags & kGone) != 0) continue;
      const bool claims = pass == 0 ? (flags & kPlain) != 0 && PlainIs(i, dosName)
                                    : key != 0 && FormKey(i, form) == key && TakesForm(i, form);
      if (claims) found.push_back(i);
    }
  }
  return found;
}

// Whether entry `i` claims its form `form` now.
bool DirectoryIndex::TakesForm(int i, int form) const {
  MakeClaims();
  if ((entries_[static_cast<size_t>(i)].flags & kActive) == 0) return false;
  if (form <= kCommonForms) return true;
  return !OwnsHashed(FormKey(i, 1), i) && !OwnsHashed(FormKey(i, 2), i);
}

int DirectoryIndex::EntryOf(std::string_view hostName) const {
  IndexHostNames();
  const Claim* claim = byHost_.Find(NameHash(hostName), [&](const Claim& c) { return HostName(c.first) == hostName; });
  return claim == nullptr ? kNone : claim->first;
}

std::string DirectoryIndex::ShownName(const std::string& hostDir, int i) const {
  const IndexEntry& e = entries_[static_cast<size_t>(i)];
  if ((e.flags & (kGone | kDot)) != 0) return "";
  MakeClaims();
  if ((e.flags & kPlain) != 0) {
    std::string plain = PlainOf(i);
    // Inactive, a plain name is its own alone (no case twin shares it).
    if ((e.flags & kActive) == 0) return plain;
    // A directory is reached by its exact host name first (see ToHost), so it keeps that name.
    if (HostName(i) == Cp437TextToUtf8(plain) && IsHostDirectory(JoinHost(hostDir, std::string(HostName(i))))) {
      return plain;
    }
  }
  if ((e.flags & kActive) == 0) return "";
  for (int form = 1; form <= kCommonForms; ++form) {
    const HashedKey key = FormKey(i, form);
    if (OwnsHashed(key, i)) return HashedText(key);
  }
  MakeExtras();
  for (int form = kCommonForms + 1; form <= kForms; ++form) {
    const HashedKey key = FormKey(i, form);
    auto it = extras_.find(key);
    if (it != extras_.end() && it->second.count == 1 && it->second.first == i && PlainClaim(HashedText(key)) == nullptr) return HashedText(key);
  }
  return "";
}

const DirectoryIndex* IndexOf(const std::string& hostDir, const struct stat* fresh) {
  TakeChangesSeen();
  struct stat st;
  auto it = Indexes().find(hostDir);
  if (fresh != nullptr) {
    st = *fresh;
  } else if (stat(hostDir.c_str(), &st) != 0) {
    st.st_mode = 0;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (it != Indexes().end()) DropIndex(it);
    return nullptr;
  }
  if (it != Indexes().end() && SameKey(it->second, st) && !it->second.racy) return &it->second;
  DirectoryIndex& index = Indexes()[hostDir];
  // Watched before it is read, so that no change falls between the two;
  // but only once this process has changed it a few times. A process that
  // holds a watch pays for it when it ends (the kernel waits out a grace
  // period: 10-15 ms, six times a trivial job), and a directory changed
  // once or twice is cheaper read again after each change.
  const int watch = index.ownChanges >= kChangesBeforeWatch ? WatchDirectory(hostDir.c_str()) : -1;
  if (index.watch >= 0 && index.watch != watch) {
    const int old = index.watch;
    index.watch = -1;
    bool shared = false;
    for (const auto& [path, other] : Indexes()) shared = shared || other.watch == old;
    if (!shared) Unwatch(old);
  }
  index.watch = watch;
  struct timespec readAt {};
  clock_gettime(CLOCK_REALTIME, &readAt);
  if (!index.Read(hostDir)) {
    DropIndex(Indexes().find(hostDir));
    return nullptr;
  }
  SetKey(&index, st);
  // Unwatched, a change made elsewhere in the same tick as this read would
  // leave the time as it is: such a read is not trusted past this lookup.
  index.racy = watch < 0 && !SameTime(st.st_mtim, index.own) &&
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
