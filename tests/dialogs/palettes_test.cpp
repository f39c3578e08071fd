/*
 * Compares the palettes with the attribute bytes expected for each role, where the high digit is
 * the background and the low digit the foreground. It then checks the message colours against the
 * grey palette and makes sure that the focus remains visible on a monochrome screen.
 */
#include "dialogs/palettes.h"

#include <gtest/gtest.h>

#include "support/mono_roles.h"

namespace dialogs {
namespace {

using kit::Role;

TEST(Palettes, TheHouseColours) {
  struct Row { Role role; uint8_t grey, blue; };
  const Row rows[] = {
      {Role::kText, 0x70, 0x1E},      {Role::kFrame, 0x7F, 0x19},    {Role::kTitle, 0x7F, 0x1F},
      {Role::kShadow, 0x08, 0x08},    {Role::kPrompt, 0x70, 0x17},   {Role::kSelPrompt, 0x7F, 0x1F},
      {Role::kField, 0x1E, 0x1E},     {Role::kSelField, 0x1F, 0x0E}, {Role::kSelItem, 0x2F, 0x0E},
      {Role::kXref, 0x7E, 0x1E},      {Role::kSelXref, 0x9F, 0x5F},  {Role::kButton, 0x20, 0x20},
      {Role::kButtonHot, 0x2E, 0x2E}, {Role::kSelButton, 0x2F, 0x2F},
      {Role::kButtonShadow, 0x70, 0x10}, {Role::kGroup, 0x30, 0x17}, {Role::kSelGroup, 0x3F, 0x17},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GreyPalette.Attr(r.role), r.grey) << static_cast<int>(r.role);
    EXPECT_EQ(BluePalette.Attr(r.role), r.blue) << static_cast<int>(r.role);
    // The sunken palette has the role colours of the grey one; the edges checked below are what
    // differs.
    EXPECT_EQ(SunkenGreyPalette.Attr(r.role), r.grey) << static_cast<int>(r.role);
  }
  EXPECT_EQ(GreyPalette.closeBox.color, 0x7A);
  EXPECT_EQ(GreyPalette.darkEdge.color, 0x70);
  EXPECT_EQ(GreyPalette.lightEdge.color, 0x7F);
  EXPECT_EQ(BluePalette.closeBox.color, 0x1A);
  EXPECT_EQ(BluePalette.darkEdge.color, 0x10);
  EXPECT_EQ(BluePalette.lightEdge.color, 0x19);
  // Light and dark are swapped against the grey palette, which makes the frame look pressed in.
  EXPECT_EQ(SunkenGreyPalette.darkEdge.color, 0x7F);
  EXPECT_EQ(SunkenGreyPalette.lightEdge.color, 0x70);
  EXPECT_EQ(BackdropPalette.darkEdge.color, 0x08);
  EXPECT_EQ(BackdropPalette.lightEdge.color, 0x07);
}

TEST(Palettes, MessageColoursAreGreyButForTheProtectedItem) {
  // Running through kRoleCount also covers roles missing from the table above. One of them is
  // kProItem, whose 0x77 is grey on grey and so hides its text.
  for (int i = 0; i < kit::kRoleCount; ++i) {
    const Role r = static_cast<Role>(i);
    EXPECT_EQ(MessageColours[r], r == Role::kProItem ? 0x77 : GreyPalette.Attr(r)) << i;
  }
}

TEST(Palettes, WithoutColoursFocusSelectionAndHotLettersStayApart) {
  testing_support::ExpectMonochromeKeepsFocusVisible(GreyPalette.colors, "grey");
  testing_support::ExpectMonochromeKeepsFocusVisible(BluePalette.colors, "blue");
  testing_support::ExpectMonochromeKeepsFocusVisible(MessageColours, "message");
}

}  // namespace
}  // namespace dialogs
