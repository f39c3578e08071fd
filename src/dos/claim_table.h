// Inside the layer: the claims entries of a directory make on names, kept
// in open addressing with no node per name (the first listing of a
// directory makes three claims for each of its entries).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dos {

struct Claim {
  int first = -1;  // the first entry that claims the name
  int count = 0;   // how many do; 0 once all of them are gone
};

class ClaimTable {
 public:
  void Clear() {
    slots_.clear();
    used_ = 0;
  }

  void Reserve(size_t names) {
    if (Full(names)) Grow(names);
  }

  // The live claim on the name whose hash is `hash` and that `same(first)`
  // tells apart from other names of that hash; nullptr when there is none,
  // unless `make` asks for a new claim (count 0) then.
  template <typename Same>
  Claim* Find(uint64_t hash, Same same, bool make) {
    if (make && Full(used_ + 1)) Grow(used_ + 1);
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = Home(hash);; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.claim.count < 0) {
        if (!make) return nullptr;
        slot = {hash, Claim{}};
        ++used_;
        return &slot.claim;
      }
      if (slot.hash == hash && slot.claim.count > 0 && same(slot.claim.first)) return &slot.claim;
    }
  }

 private:
  // A slot never used has a count of -1.
  struct Slot {
    uint64_t hash = 0;
    Claim claim{-1, -1};
  };

  // At most three slots in four used, the claims all gone counted too.
  bool Full(size_t used) const { return used * 4 > slots_.size() * 3; }

  size_t Home(uint64_t hash) const {
    return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  // Room for `used` claims; claims all gone are left behind.
  void Grow(size_t used) {
    std::vector<Slot> old;
    old.swap(slots_);
    size_t live = 0;
    for (const Slot& slot : old) live += slot.claim.count > 0;
    size_t capacity = 16;
    shift_ = 60;
    while (capacity * 3 < 4 * (live > used ? live : used) + 4) {
      capacity *= 2;
      --shift_;
    }
    slots_.assign(capacity, Slot{});
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.claim.count <= 0) continue;
      size_t at = Home(slot.hash);
      while (slots_[at].claim.count >= 0) at = (at + 1) & (capacity - 1);
      slots_[at] = slot;
      ++used_;
    }
  }

  std::vector<Slot> slots_;
  size_t used_ = 0;
  int shift_ = 64;
};

}  // namespace dos
