/*
 * Hands the red palette's colours to the shared check that the focus stays visible in monochrome.
 */
#include "installer/red_palette.h"

#include <gtest/gtest.h>

#include "support/mono_roles.h"

namespace installer {
namespace {

TEST(RedPalette, WithoutColoursFocusSelectionAndHotLettersStayApart) {
  testing_support::ExpectMonochromeKeepsFocusVisible(RedPalette.colors, "red");
}

}  // namespace
}  // namespace installer
