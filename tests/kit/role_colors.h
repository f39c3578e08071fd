// A colour set in which every role has an attribute of its own, so a test can
// tell from a cell which role drew it.
#pragma once
#include <cstdint>

#include "kit/colors.h"

namespace kit_test {

inline kit::ColorSet DistinctColors() {
  kit::ColorSet c;
  for (int i = 0; i < kit::kRoleCount; ++i) {
    c.color[i] = c.mono[i] = static_cast<uint8_t>(0x40 + i);
  }
  return c;
}

inline uint8_t RoleAttr(kit::Role r) { return DistinctColors()[r]; }

}  // namespace kit_test
