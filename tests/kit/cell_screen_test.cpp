/*
 * Exercises the in-memory grid of screen cells: it starts blank, drops what is written outside
 * columns 1 to 80 and rows 1 to 25, and keeps raw bytes that Utf8Row turns into glyphs.
 */
#include "kit/backend/cell_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(CellScreen, StartsBlankInLightGrey) {
  kit::CellScreen s;
  EXPECT_EQ(s.At(1, 1), (kit::Cell{' ', 0x07}));
  EXPECT_EQ(s.At(80, 25), (kit::Cell{' ', 0x07}));
  EXPECT_EQ(s.GetCursorShape(), kit::CursorShape::kNormal);
}

TEST(CellScreen, WritesOutsideTheScreenAreIgnored) {
  kit::CellScreen s;
  s.Write(78, 1, "abcdef", 0x1E);  // clipped at the right edge, no wrap to row 2
  // The x and y fall on columns -1 and 0 and are lost; z lands in column 1.
  s.Write(-1, 3, "xyz", 0x1E);
  s.Put(0, 5, 'q', 0x1E);
  s.Put(5, 26, 'q', 0x1E);
  s.Fill({79, 24, 90, 30}, '#', 0x4F);
  EXPECT_EQ(s.Text(1, 76, 80), "  abc");
  EXPECT_EQ(s.Text(2, 1, 3), "   ");
  EXPECT_EQ(s.Text(3, 1, 2), "z ");
  EXPECT_EQ(s.Text(24, 78, 80), " ##");
  EXPECT_EQ(s.At(80, 25), (kit::Cell{'#', 0x4F}));
  EXPECT_EQ(s.At(0, 5), (kit::Cell{}));
  EXPECT_EQ(s.At(81, 1), (kit::Cell{}));
}

TEST(CellScreen, SetAttrKeepsTheCharacter) {
  kit::CellScreen s;
  s.Put(10, 10, 'Z', 0x1E);
  s.SetAttr(10, 10, 0x08);
  EXPECT_EQ(s.At(10, 10), (kit::Cell{'Z', 0x08}));
}

TEST(CellScreen, Utf8RowRendersGlyphsAndNulAsBlank) {
  kit::CellScreen s;
  s.Write(1, 2, "\xDA\xC4\xBF", 0x07);
  s.Put(4, 2, 0, 0x07);
  s.Put(5, 2, 0x01, 0x07);
  const std::string row = s.Utf8Row(2);
  // Three box glyphs of three bytes, one blank and a three-byte face make 13 bytes.
  EXPECT_EQ(row.substr(0, 13), "┌─┐ ☺");
  EXPECT_EQ(s.Text(2, 4, 4), std::string(1, '\0')) << "Text keeps the raw bytes";
}

}  // namespace
