// Inside the layer: claims on names (or any other keys), kept in open
// addressing with no node per name and eight bytes a slot, so that a
// directory of many entries costs little more than its names. A slot keeps
// no key: its first claimant and `which` of that claimant's keys it is give
// the key again when the table grows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dos {

struct Claim {
  int32_t first = -1;   // the first entry that claims the key
  uint16_t count = 0;   // how many do; 0 once all of them are gone
  uint8_t which = 0;    // which of the first claimant's keys this is
  uint8_t tag = 0;      // more bits of the key's hash, so that most other keys are passed over unread
};

class ClaimTable {
 public:
  void Clear() {
    slots_.clear();
    used_ = 0;
  }

  // `keyOf(claim)` gives the hash of a claim's key (from first and which).
  template <typename KeyOf>
  void Reserve(size_t keys, KeyOf keyOf) {
    if (Full(keys)) Grow(keys, keyOf);
  }

  // The live claim on the key of hash `hash` that `same(claim)` tells
  // apart from other keys of that hash; nullptr when there is none, unless
  // `make` asks for a new claim (count 0, `which` given) then.
  template <typename Same, typename KeyOf>
  Claim* Find(uint64_t hash, Same same, bool make, uint8_t which, KeyOf keyOf) {
    if (make && Full(used_ + 1)) Grow(used_ + 1, keyOf);
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    const uint8_t tag = TagOf(hash);
    for (size_t at = Home(hash);; at = (at + 1) & mask) {
      Claim& slot = slots_[at];
      if (slot.count == kUnused) {
        if (!make) return nullptr;
        slot = Claim{-1, 0, which, tag};
        ++used_;
        return &slot;
      }
      if (slot.tag == tag && slot.count > 0 && same(slot)) return &slot;
    }
  }

  template <typename Same>
  const Claim* Find(uint64_t hash, Same same) const {
    return const_cast<ClaimTable*>(this)->Find(hash, same, false, 0, [](const Claim&) { return uint64_t{0}; });
  }

  size_t Bytes() const { return slots_.capacity() * sizeof(Claim); }

 private:
  static constexpr uint16_t kUnused = 0xFFFF;  // a slot never used

  static uint8_t TagOf(uint64_t hash) { return static_cast<uint8_t>(hash >> 56); }

  // At most four slots in five used, the claims all gone counted too.
  bool Full(size_t used) const { return used * 5 > slots_.size() * 4; }

  size_t Home(uint64_t hash) const { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_); }

  // Room for `used` claims; claims all gone are left behind.
  template <typename KeyOf>
  void Grow(size_t used, KeyOf keyOf) {
    std::vector<Claim> old;
    old.swap(slots_);
    size_t live = 0;
    for (const Claim& slot : old) live += slot.count != kUnused && slot.count > 0;
    const size_t want = live > used ? live : used;
    size_t capacity = 16;
    shift_ = 60;
    while (capacity * 4 < 5 * want + 5) {
      capacity *= 2;
      --shift_;
    }
    slots_.assign(capacity, Claim{-1, kUnused, 0, 0});
    used_ = 0;
    for (const Claim& slot : old) {
      if (slot.count == kUnused || slot.count == 0) continue;
      size_t at = Home(keyOf(slot));
      while (slots_[at].count != kUnused) at = (at + 1) & (capacity - 1);
      slots_[at] = slot;
      ++used_;
    }
  }

  std::vector<Claim> slots_;
  size_t used_ = 0;
  int shift_ = 64;
};

}  // namespace dos
