// Checks that a colour set's monochrome attributes keep apart what the
// colours keep apart: the focused or selected control from the others, and
// hot letters from the text around them.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "kit/colors.h"

namespace testing_support {

inline void ExpectMonochromeKeepsFocusVisible(const kit::ColorSet& set, const char* name) {
  using kit::Role;
  const std::pair<Role, Role> apart[] = {
      {Role::kSelItem, Role::kText},       {Role::kHighItem, Role::kText},
      {Role::kHighItem, Role::kSelItem},   {Role::kSelField, Role::kField},
      {Role::kSelPrompt, Role::kPrompt},   {Role::kHighPrompt, Role::kPrompt},
      {Role::kSelButton, Role::kButton},   {Role::kSelButton, Role::kDefButton},
      {Role::kButtonHot, Role::kButton},   {Role::kButtonHot, Role::kSelButton},
      {Role::kSelGroup, Role::kGroup},     {Role::kGroupHot, Role::kGroup},
      {Role::kSelXref, Role::kXref},       {Role::kXref, Role::kText},
  };
  for (const auto& [a, b] : apart) {
    EXPECT_NE(set.mono[static_cast<int>(a)], set.mono[static_cast<int>(b)])
        << name << ": roles " << static_cast<int>(a) << " and " << static_cast<int>(b);
  }
}

}  // namespace testing_support
