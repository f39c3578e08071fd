// Inside the layer: the index of each host directory read, kept for the life
// of the process, so that a lookup costs one stat instead of a directory read.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dos/claim_table.h"

namespace dos {

// A name of the hashed form ("Q3K9ZA~1.TXT") packed into 64 bits: the lead
// character, up to three of extension, the five digits and the form digit.
using HashedKey = uint64_t;

constexpr int kForms = 9;       // ~1 ... ~9
constexpr int kCommonForms = 2;  // every entry claims ~1 and ~2; the others only where both are shared

// One host entry, as the index keeps it: its host name lives in the
// index's arena, its short forms are made from `hash` when asked for.
struct IndexEntry {
  uint64_t hash = 0;  // of the host name's bytes, well mixed
  uint32_t at = 0;    // where the host name starts in the arena
  uint16_t size = 0;  // its length in bytes
  uint8_t flags = 0;  // kPlain, kGone, kActive
  char lead = 0;      // the first character of its hashed forms
  char ext[3] = {};   // their extension, padded with NUL
  uint8_t type = 0;   // its type as the directory read gave it (a DT_ value; DT_UNKNOWN: not told)
};

// The DOS names of one host name taken alone: its plain 8.3 form ("" when
// it has none) and its first hashed form.
struct NameForms {
  std::string plain;
  std::string first;
};
NameForms FormsOf(std::string_view hostName);
// Form `form` (1-9) of the hashed short name of a host name.
std::string HashedForm(std::string_view hostName, int form);
std::string HashedText(HashedKey key);

class DirectoryIndex {
 public:
  static constexpr int kNone = -1;
  static constexpr int kAmbiguous = -2;

  // Reads `hostDir`; false when it cannot be read.
  bool Read(const std::string& hostDir);
  void Build(const std::vector<std::string>& hostNames);
  void Add(std::string_view hostName);
  void Remove(std::string_view hostName);

  // The entry that `dosName` (upper case) names: its index, kNone, or
  // kAmbiguous when two entries claim it.
  int Claimant(const std::string& dosName) const;
  // Up to two entries that claim `dosName`, the two an ambiguous name is said to be shared by.
  std::vector<int> Claimants(const std::string& dosName) const;
  // The entry of a host name, or kNone.
  int EntryOf(std::string_view hostName) const;
  // The short name entry `i` shows under; "" for dot names, gone entries
  // and an entry whose every form is shared.
  std::string ShownName(const std::string& hostDir, int i) const;

  size_t size() const { return entries_.size(); }
  bool Gone(int i) const;
  std::string_view HostName(int i) const;
  // The entry's DT_ type as read with its name: as current as the name.
  uint8_t Type(int i) const { return entries_[static_cast<size_t>(i)].type; }
  // What the index holds on the heap, for the memory figures.
  size_t Bytes() const;

  // Validity: the directory as it was when read or last changed by this process.
  dev_t dev = 0;
  ino_t ino = 0;
  struct timespec mtime {};
  bool racy = false;       // read within the clock tick of a change made elsewhere: read again before use
  struct timespec own {};  // the modification time of this process's last change
  int watch = -1;          // the watch on the directory, -1 for none
  int ownChanges = 0;      // this process's changes in it, counted to decide on a watch

 private:
  void Clear();
  void Append(std::string_view hostName, uint8_t type);
  void Trim();
  std::string PlainOf(int i) const;
  bool PlainIs(int i, const std::string& text) const;
  HashedKey FormKey(int i, int form) const;
  bool TakesForm(int i, int form) const;
  const Claim* PlainClaim(const std::string& text) const;
  Claim* FindPlainClaim(const std::string& text, bool make) const;
  Claim* FindHashedClaim(HashedKey key, bool make) const;
  const Claim* HashedClaim(HashedKey key) const;
  void Reassign(Claim* claim, int i, const std::function<bool(int)>& claims) const;
  void AddHashedClaims(int i) const;
  void DropHashedClaims(int i);
  bool OwnsHashed(HashedKey key, int i) const;
  void MakeClaims() const;
  void MakeExtras() const;
  void IndexHostNames() const;
  Claim ScanPlain(const std::string& name) const;

  std::string names_;  // every host name, one after the other
  mutable std::vector<IndexEntry> entries_;
  // Made when first needed: a few lookups are quicker as scans of the entries.
  mutable ClaimTable plainClaims_;   // plain 8.3 names, by text
  mutable ClaimTable hashedClaims_;  // the ~1 and ~2 forms of the entries that take hashed forms
  mutable bool claimsMade_ = false;
  mutable int scans_ = 0;
  mutable ClaimTable byHost_;  // host names
  mutable bool byHostMade_ = false;
  // The further forms of the rare entries whose ~1 and ~2 are both shared,
  // made again after any change.
  mutable std::unordered_map<HashedKey, Claim> extras_;
  mutable uint64_t version_ = 0;
  mutable uint64_t extrasVersion_ = ~uint64_t{0};
};

// The index of `hostDir`, read again when the directory changed since;
// nullptr when it cannot be read. Valid until the next call. `fresh` is a
// stat of the directory just made, when the caller has one.
const DirectoryIndex* IndexOf(const std::string& hostDir, const struct stat* fresh = nullptr);

// The layer's own changes, applied to an index in place. Without them the
// next lookup finds the directory changed and reads it again. `before` is a
// stat of the directory made just before the change (nullptr: none could be
// made): an index that no longer matched it had missed a change made
// elsewhere, and is dropped to be read again rather than taken for current.
void NoteEntryAdded(const std::string& hostPath, const struct stat* before);
void NoteEntryRemoved(const std::string& hostPath, const struct stat* before);
// A rename within one directory.
void NoteEntryRenamed(const std::string& from, const std::string& to, const struct stat* before);

}  // namespace dos
