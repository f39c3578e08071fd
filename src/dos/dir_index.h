// Inside the layer: the index of each host directory read, kept for the life
// of the process, so that a lookup costs one stat instead of a directory read.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dos/claim_table.h"

namespace dos {

// A name of the hashed form ("QU8FB4~1.TXT") packed into 64 bits: two
// characters, four hex digits, the form digit and up to three of extension.
using HashedKey = uint64_t;

// One host entry and the names it may be reached by.
struct IndexEntry {
  std::string host;          // host name (UTF-8)
  std::string plain;         // its upper-case CP437 form when it is a valid 8.3 name (or a dot name), else ""
  HashedKey hashed[2] = {};  // its two hashed short names (~1 and ~2); 0 for dot names
  bool gone = false;         // erased since the directory was read
};

// The forms of one host name.
IndexEntry EntryForms(std::string hostName);
std::string HashedText(HashedKey key);

class DirectoryIndex {
 public:
  static constexpr int kNone = -1;
  static constexpr int kAmbiguous = -2;

  void Build(std::vector<std::string> hostNames);
  void Add(const std::string& hostName);
  void Remove(const std::string& hostName);

  // The entry that `dosName` (upper case) names: its index, kNone, or
  // kAmbiguous when two entries claim it.
  int Claimant(const std::string& dosName) const;
  // The entry of a host name, or kNone.
  int EntryOf(const std::string& hostName) const;
  // The short name entry `i` shows under; "" for dot names and for the rare
  // entry whose every form is shared.
  std::string ShownName(const std::string& hostDir, int i) const;

  const std::vector<IndexEntry>& entries() const { return entries_; }

  // Validity: the directory as it was when read or last changed by this process.
  dev_t dev = 0;
  ino_t ino = 0;
  struct timespec mtime {};
  bool racy = false;       // read within the clock tick of a change made elsewhere: read again before use
  struct timespec own {};  // the modification time of this process's last change

 private:
  // Every name lives in one of two tables: those of the hashed form by key, the rest by text.
  Claim* ClaimOn(const std::string& text, HashedKey key, bool make) const;
  void AddClaim(const std::string& text, HashedKey key, int i) const;
  void DropClaim(const std::string& text, HashedKey key, int i);
  bool Owns(const std::string& text, HashedKey key, int i) const;
  void IndexHostNames() const;
  void MakeClaims() const;
  Claim Scan(const std::string& name) const;

  std::vector<IndexEntry> entries_;
  // Made when first needed: a few lookups are quicker as scans of the entries.
  mutable ClaimTable plainClaims_;
  mutable ClaimTable hashedClaims_;
  mutable bool claimsMade_ = false;
  mutable int scans_ = 0;
  mutable std::unordered_map<std::string, int> byHost_;
  mutable bool byHostMade_ = false;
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
