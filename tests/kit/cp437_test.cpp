/*
 * Checks both directions of the code page 437 table and the UTF-8 text built from it.
 */
#include <gtest/gtest.h>

#include "kit/backend/screen_glyphs.h"

namespace {

// A round trip of all 256 bytes also proves that no two share a code point.
TEST(Cp437, EveryByteRoundTrips) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<uint8_t>(c);
    EXPECT_EQ(kit::UnicodeToCp437(kit::Cp437ToUnicode(byte)), byte) << c;
  }
}

TEST(Cp437, ControlCodesShowAsTheirPcGlyphs) {
  std::string controls;
  for (int c = 1; c < 0x20; ++c) controls += static_cast<char>(c);
  EXPECT_EQ(kit::ScreenGlyphsUtf8(controls), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
}

TEST(Cp437, UpperHalfAndSpecialCodes) {
  EXPECT_EQ(kit::ScreenGlyphsUtf8("\x7F\x80\x81\x9E\xB0\xC4\xCD\xDB\xE1\xE6\xF9\xFA\xFE"), "⌂Çü₧░─═█ßµ∙·■");
  EXPECT_EQ(kit::Cp437ToUnicode(0xFF), U'\u00A0');
  EXPECT_EQ(kit::ScreenGlyphsUtf8("Plain ASCII ~"), "Plain ASCII ~");
}

TEST(Cp437, CodePointsOutsideTheTableHaveNoByte) {
  // Zero means no byte here, but byte 0 round-trips too, so the result alone cannot tell the two
  // apart.
  EXPECT_EQ(kit::UnicodeToCp437(U'€'), 0);
  EXPECT_EQ(kit::UnicodeToCp437(U'\u0007'), 0) << "a raw control code is not a glyph";
  EXPECT_EQ(kit::UnicodeToCp437(U'é'), 0x82);
}

}  // namespace
