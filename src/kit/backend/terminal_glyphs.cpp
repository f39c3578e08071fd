#include "kit/backend/terminal_glyphs.h"

#include "dos/cp437.h"

namespace kit {
namespace {

// Rows are keyed by Unicode character, not by code page byte, so a new row must use the character
// that dos::Cp437Glyph answers.
struct Stand {
  char32_t glyph;
  NarrowGlyph narrow;
};

// The letter names a line-drawing glyph and is not the text to show; the ASCII form travels with
// it.
constexpr NarrowGlyph Line(char letter, char ascii) { return {letter, ascii}; }
// A zero letter marks a glyph for which the ASCII form is the only choice.
constexpr NarrowGlyph Plain(char ascii) { return {0, ascii}; }

// Frames (double and mixed lines as single ones), shades, blocks, arrows and
// the few signs the line-drawing set has. The ASCII forms are what the
// curses library itself falls back to.
constexpr Stand kStands[] = {
    {U'─', Line('q', '-')}, {U'═', Line('q', '=')}, {U'│', Line('x', '|')}, {U'║', Line('x', '|')},
    {U'┌', Line('l', '+')}, {U'╔', Line('l', '+')}, {U'╒', Line('l', '+')}, {U'╓', Line('l', '+')},
    {U'┐', Line('k', '+')}, {U'╗', Line('k', '+')}, {U'╕', Line('k', '+')}, {U'╖', Line('k', '+')},
    {U'└', Line('m', '+')}, {U'╚', Line('m', '+')}, {U'╘', Line('m', '+')}, {U'╙', Line('m', '+')},
    {U'┘', Line('j', '+')}, {U'╝', Line('j', '+')}, {U'╛', Line('j', '+')}, {U'╜', Line('j', '+')},
    {U'├', Line('t', '+')}, {U'╠', Line('t', '+')}, {U'╞', Line('t', '+')}, {U'╟', Line('t', '+')},
    {U'┤', Line('u', '+')}, {U'╣', Line('u', '+')}, {U'╡', Line('u', '+')}, {U'╢', Line('u', '+')},
    {U'┬', Line('w', '+')}, {U'╦', Line('w', '+')}, {U'╤', Line('w', '+')}, {U'╥', Line('w', '+')},
    {U'┴', Line('v', '+')}, {U'╩', Line('v', '+')}, {U'╧', Line('v', '+')}, {U'╨', Line('v', '+')},
    {U'┼', Line('n', '+')}, {U'╬', Line('n', '+')}, {U'╪', Line('n', '+')}, {U'╫', Line('n', '+')},
    {U'░', Line('h', '#')}, {U'▒', Line('a', ':')}, {U'▓', Line('a', '#')}, {U'█', Line('0', '#')},
    {U'■', Line('0', '#')}, {U'▄', Plain(' ')}, {U'▀', Plain(' ')}, {U'▌', Plain(' ')},
    {U'▐', Plain(' ')},
    {U'↑', Line('-', '^')}, {U'▲', Line('-', '^')}, {U'↓', Line('.', 'v')}, {U'▼', Line('.', 'v')},
    {U'→', Line('+', '>')}, {U'►', Line('+', '>')}, {U'←', Line(',', '<')}, {U'◄', Line(',', '<')},
    {U'↕', Plain('|')}, {U'↔', Plain('-')}, {U'♦', Line('`', '+')}, {U'•', Line('~', 'o')},
    {U'∙', Line('~', '.')}, {U'·', Line('~', '.')}, {U'°', Line('f', '\'')}, {U'±', Line('g', '#')},
    {U'≤', Line('y', '<')}, {U'≥', Line('z', '>')}, {U'π', Line('{', '*')}, {U'£', Line('}', 'f')},
    {U'⌂', Plain('^')}, {U'√', Plain('v')}, {U'÷', Plain('/')}, {U'≈', Plain('~')},
    {U'¢', Plain('c')}, {U'¥', Plain('Y')}, {U'ƒ', Plain('f')}, {U'¿', Plain('?')},
    {U'¡', Plain('!')}, {U'«', Plain('<')}, {U'»', Plain('>')}, {U'ª', Plain('a')},
    {U'º', Plain('o')}, {U'²', Plain('2')}, {U'½', Plain('/')}, {U'¼', Plain('/')},
    {U'ß', Plain('s')}, {U'µ', Plain('u')}, {U'☺', Plain('o')}, {U'☻', Plain('o')},
    {U'♥', Plain('*')}, {U'♣', Plain('*')}, {U'♠', Plain('*')}, {U'◘', Plain('#')},
    {U'○', Plain('o')}, {U'◙', Plain('o')}, {U'♂', Plain('*')}, {U'♀', Plain('*')},
    {U'♪', Plain('*')}, {U'♫', Plain('*')}, {U'☼', Plain('*')}, {U'‼', Plain('!')},
    {U'¶', Plain('P')}, {U'§', Plain('S')}, {U'▬', Plain('-')}, {U'↨', Plain('|')},
    {U'∟', Plain('L')}, {U'¬', Plain('-')}, {U'⌐', Plain('-')},
};

// U+00C0 to U+00FF without their accents.
constexpr char kLatin1Letters[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";

}  // namespace

NarrowGlyph NarrowGlyphOf(uint8_t cp437) {
  const char32_t u = dos::Cp437Glyph(cp437);
  if (u >= 0x20 && u < 0x7F) return Plain(static_cast<char>(u));
  // Neither a null nor a no-break space is printable ASCII, so both become a blank that still
  // fills the cell.
  if (u == 0 || u == 0xA0) return Plain(' ');
  // The first match wins, so a second row for the same character would have no effect.
  for (const Stand& s : kStands) {
    if (s.glyph == u) return s.narrow;
  }
  // The string holds 64 letters, one for each value in the range: é is U+00E9, index 0x29 = 41,
  // which gives 'e'.
  if (u >= 0xC0 && u <= 0xFF) return Plain(kLatin1Letters[u - 0xC0]);
  // Characters with neither a row nor a Latin-1 letter end here, such as the Greek α.
  return Plain('?');
}

}  // namespace kit
