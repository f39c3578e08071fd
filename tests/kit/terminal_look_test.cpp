// How cells look on terminals of few colours, none, or no UTF-8.
#include <gtest/gtest.h>

#include "kit/backend/terminal_colors.h"
#include "kit/backend/terminal_glyphs.h"

namespace kit {
namespace {

TEST(EightColors, EveryColourStaysVisibleOnItsBackground) {
  // The low four bits of an attribute are the foreground and the high four the background. In 0x1E
  // the foreground 14 becomes 6 with bold. In 0x19 the foreground 9 would become 1, the same as
  // the background, so 7 is used instead.
  const struct { uint8_t attr; EightColorCell cell; const char* what; } cases[] = {
      {0x08, {7, 0, false, true}, "dark grey on black: dimmed light grey, not bold black"},
      {0x07, {7, 0, false, false}, "light grey on black"},
      {0x1E, {6, 1, true, false}, "yellow on blue: bold brown"},
      {0x2F, {7, 2, true, false}, "white on green"},
      {0x78, {0, 7, false, false}, "dark grey on grey: black"},
      {0x7F, {0, 7, true, false}, "white on grey would vanish where bold does not brighten"},
      {0x3B, {0, 3, true, false}, "light cyan on cyan"},
      {0x19, {7, 1, true, false}, "light blue on blue (the blue frames): white"},
      {0x9F, {7, 1, true, false}, "a bright background is its base colour"},
      {0x80, {7, 0, false, false}, "black on dark grey: black on black would vanish"},
      {0x77, {7, 7, false, false}, "grey on grey is meant to be invisible"},
      {0x00, {0, 0, false, false}, "so is black on black"},
  };
  for (const auto& c : cases) EXPECT_EQ(EightColors(c.attr), c.cell) << c.what;
}

TEST(EightColors, NoForegroundMeetsItsBackgroundUnlessItWasMeantTo) {
  for (int attr = 0; attr < 256; ++attr) {
    const EightColorCell cell = EightColors(static_cast<uint8_t>(attr));
    // The shift binds tighter than the comparison, so this compares the two halves of the
    // attribute. The 16 attributes with equal halves are left out; 0x80 is not, although 8 and 0
    // share the base colour black.
    if ((attr & 0x0F) != attr >> 4) {
      EXPECT_NE(cell.fg, cell.bg) << std::hex << attr;
    }
  }
}

TEST(MonochromeLook, ReverseBoldUnderlineAndHidden) {
  // The flags stand in the order of the test's name. In 0x79 the foreground is 9: its bit 3 gives
  // bold and the blue 1 beneath it gives underline, while the background 7 gives reverse. 0x08
  // stays plain although its bit 3 is set.
  const struct { uint8_t attr; MonochromeCell look; } cases[] = {
      {0x07, {false, false, false, false}}, {0x0F, {false, true, false, false}},
      {0x70, {true, false, false, false}},  {0x01, {false, false, true, false}},
      {0x09, {false, true, true, false}},   {0x79, {true, true, true, false}},
      {0x00, {false, false, false, true}},  {0x77, {true, false, false, true}},
      {0x08, {false, false, false, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(MonochromeLook(c.attr), c.look) << std::hex << int{c.attr};
}

TEST(NarrowGlyph, FramesShadesAndArrowsUseTheLineDrawingSetTheRestASCII) {
  // A lineDrawing of 0 means that the set has no such character and only the ASCII one can serve.
  // Single and double corners share 'l', while in ASCII the horizontal edges still differ as '-'
  // and '='.
  const struct { uint8_t cp437; char lineDrawing, ascii; } cases[] = {
      {0xDA, 'l', '+'}, {0xC4, 'q', '-'}, {0xB3, 'x', '|'}, {0xD9, 'j', '+'}, {0xC9, 'l', '+'},
      {0xCD, 'q', '='}, {0xB4, 'u', '+'}, {0xC3, 't', '+'}, {0xB1, 'a', ':'}, {0xB0, 'h', '#'},
      {0xDB, '0', '#'}, {0xFE, '0', '#'}, {0x18, '-', '^'}, {0x19, '.', 'v'}, {0x10, '+', '>'},
      {0x11, ',', '<'}, {'A', 0, 'A'}, {0x82, 0, 'e'}, {0x9A, 0, 'U'}, {0xDC, 0, ' '},
      {0x00, 0, ' '}, {0xEC, 0, '?'},
  };
  for (const auto& c : cases) {
    const NarrowGlyph g = NarrowGlyphOf(c.cp437);
    EXPECT_EQ(g.lineDrawing, c.lineDrawing) << std::hex << int{c.cp437};
    EXPECT_EQ(g.ascii, c.ascii) << std::hex << int{c.cp437};
  }
}

}  // namespace
}  // namespace kit
