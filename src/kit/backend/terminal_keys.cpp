#include "kit/backend/terminal_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "dos/cp437.h"
#include "kit/backend/geometry.h"
#include "kit/backend/screen_glyphs.h"

namespace kit {
namespace {

constexpr uint8_t kEscByte = 0x1B;

// With `used` above 0 the bytes are swallowed without an event; with 0 they stay in the buffer
// until more arrive.
DecodedInput Nothing(size_t used) { return {Event{}, used}; }
DecodedInput Gives(const Event& e, size_t used) { return {e, used}; }
DecodedInput GivesKey(Key k, size_t used) { return {Event::OfKey(k), used}; }

// Relies on the function keys standing in sequence in Key, starting at kF1; `n` counts from 1.
Key FunctionKey(int n) { return static_cast<Key>(static_cast<int>(Key::kF1) + n - 1); }

// xterm sends modifiers as 1 + (shift 1 | alt 2 | ctrl 4).
struct Mods {
  // Shift is not kept, so a shifted arrow decodes as the plain arrow.
  bool alt = false, ctrl = false;
};
// Parameter 5 gives m = 4, Ctrl alone; 7 gives 6, Alt and Ctrl. A missing parameter (0) and 1 both
// mean no modifier.
Mods ModsOf(int param) {
  const int m = param > 1 ? param - 1 : 0;
  return {(m & 2) != 0, (m & 4) != 0};
}

// Keys without a Ctrl form of their own, Up and Down among them, come back unchanged, so the
// modifier is dropped rather than the key.
Key WithCtrl(Key k) {
  switch (k) {
    case Key::kHome: return Key::kCtrlHome;
    case Key::kEnd: return Key::kCtrlEnd;
    case Key::kPgUp: return Key::kCtrlPgUp;
    case Key::kPgDn: return Key::kCtrlPgDn;
    case Key::kLeft: return Key::kCtrlLeft;
    case Key::kRight: return Key::kCtrlRight;
    default: return k;
  }
}

// An unknown key still uses up its bytes; otherwise the tail of its sequence would be read as
// typed characters.
DecodedInput Modified(Key k, Mods m, size_t used) {
  if (k == Key::kNone) return Nothing(used);
  if (m.ctrl) k = WithCtrl(k);
  if (m.alt && k == Key::kF1) k = Key::kAltF1;
  return GivesKey(k, used);
}

// The final letter of "ESC [ ... x" and "ESC O x".
Key LetterKey(char c) {
  switch (c) {
    case 'A': return Key::kUp;
    case 'B': return Key::kDown;
    case 'C': return Key::kRight;
    case 'D': return Key::kLeft;
    case 'H': return Key::kHome;
    case 'F': return Key::kEnd;
    case 'P': return Key::kF1;
    case 'Q': return Key::kF2;
    case 'R': return Key::kF3;
    case 'S': return Key::kF4;
    case 'M': return Key::kEnter;  // keypad Enter in application mode
    case 'Z': return Key::kShiftTab;
    default: return Key::kNone;
  }
}

// The number of "ESC [ n ~".
Key TildeKey(int n) {
  // The numbering has gaps at 16 and 22, hence the different offsets: 15 is F5, 17 is F6, 21 is
  // F10 and 23 is F11.
  switch (n) {
    case 1: case 7: return Key::kHome;
    case 2: return Key::kInsert;
    case 3: return Key::kDelete;
    case 4: case 8: return Key::kEnd;
    case 5: return Key::kPgUp;
    case 6: return Key::kPgDn;
    case 11: case 12: case 13: case 14: case 15: return FunctionKey(n - 10);
    case 17: case 18: case 19: case 20: case 21: return FunctionKey(n - 11);
    case 23: case 24: return FunctionKey(n - 12);
    default: return Key::kNone;
  }
}

// The numbers of a sequence. Each stops growing at kParamCeiling, which no
// key or screen cell reaches: a longer run of digits (pasted, or forged) is
// no key and cannot overflow.
constexpr int kParamCeiling = 100000;

// Starts with one zero, so p[0] exists even for an empty text, and an omitted number reads as 0:
// "1;5" gives {1, 5} and ";5" gives {0, 5}. Other characters are skipped.
std::vector<int> Params(std::string_view text) {
  std::vector<int> out(1, 0);
  for (char c : text) {
    if (c == ';') {
      out.push_back(0);
    } else if (c >= '0' && c <= '9') {
      out.back() = std::min(out.back() * 10 + (c - '0'), kParamCeiling);
    }
  }
  return out;
}

// Button bits of a mouse report: 0 left, 2 right, +32 motion, +64 wheel
// (0 up, 1 down).
// A cell beyond the screen (a terminal larger than it, a legacy report
// byte below 0x21) counts as the nearest cell on it.
Event MouseEvent(int button, bool release, int col, int row) {
  col = std::clamp(col, 1, kScreenCols);
  row = std::clamp(row, 1, kScreenRows);
  const int which = button & 3;
  if ((button & 64) != 0) {
    if (which > 1) return Event{};
    return Event::Mouse(which == 0 ? EventType::kWheelUp : EventType::kWheelDown, col, row);
  }
  if ((button & 32) != 0) {
    return which == 0 ? Event::Mouse(EventType::kMouseDrag, col, row) : Event{};
  }
  if (release) return Event::Mouse(EventType::kMouseUp, col, row);
  if (which == 0) return Event::Mouse(EventType::kMouseDown, col, row);
  if (which == 2) return Event::Mouse(EventType::kMouseRight, col, row);
  return Event{};
}

// "ESC [ ..." with b.size() >= 2.
DecodedInput DecodeCsi(std::string_view b) {
  size_t end = 2;
  while (end < b.size() && b[end] >= 0x20 && b[end] <= 0x3F) ++end;
  // No final byte has come yet, so the whole sequence waits.
  if (end == b.size()) return Nothing(0);
  const char final = b[end];
  const std::string_view body = b.substr(2, end - 2);
  const size_t used = end + 1;
  // A byte that cannot end a sequence breaks it off. Only the bytes before it are used, so an ESC
  // that starts the next sequence is kept.
  if (final < 0x40 || final > 0x7E) return Nothing(end);

  // Must come before LetterKey, where 'M' is the keypad Enter. The three bytes after 'M' lie
  // outside `used`, hence the fixed lengths. A button byte of 35 gives 3, a release; 67 gives 35,
  // motion with no button held, which is no release and yields no event.
  if (body.empty() && final == 'M') {  // legacy mouse: three bytes offset by 32
    if (b.size() < 6) return Nothing(0);
    const int button = static_cast<uint8_t>(b[3]) - 32;
    const bool release = (button & 3) == 3 && (button & 32) == 0;
    return Gives(MouseEvent(button, release, static_cast<uint8_t>(b[4]) - 32, static_cast<uint8_t>(b[5]) - 32), 6);
  }
  // Here '[' only looks like a final byte: the letter that names the key follows it, 'A' for F1 to
  // 'E' for F5.
  if (body.empty() && final == '[') {  // the Linux console's F1-F5
    if (b.size() < 4) return Nothing(0);
    return b[3] >= 'A' && b[3] <= 'E' ? GivesKey(FunctionKey(b[3] - 'A' + 1), 4) : Nothing(4);
  }
  // "ESC [ < 0 ; 10 ; 5 M" is the left button pressed at column 10, row 5; a final 'm' is its
  // release.
  if (!body.empty() && body[0] == '<') {  // SGR mouse
    if (final != 'M' && final != 'm') return Nothing(used);
    const std::vector<int> p = Params(body.substr(1));
    if (p.size() < 3) return Nothing(used);
    return Gives(MouseEvent(p[0], final == 'm', p[1], p[2]), used);
  }
  if (!body.empty() && (body[0] < '0' || body[0] > ';')) return Nothing(used);  // private replies

  const std::vector<int> p = Params(body);
  // "ESC [ 1 ; 5 C" gives {1, 5}: letter C is Right and 5 is Ctrl, so the key is kCtrlRight.
  const Mods mods = ModsOf(p.size() > 1 ? p[1] : 0);
  if (final == '~') return Modified(TildeKey(p[0]), mods, used);
  if (final == '^') return Modified(TildeKey(p[0]), {false, true}, used);  // rxvt's Ctrl forms
  return Modified(LetterKey(final), mods, used);
}

// "ESC O x", or "ESC O m x" with a modifier digit.
DecodedInput DecodeSs3(std::string_view b) {
  if (b.size() < 3) return Nothing(0);
  // The digit is a modifier in xterm's numbering: "ESC O 5 P" is F1 with Ctrl.
  if (b[2] >= '2' && b[2] <= '8') {
    if (b.size() < 4) return Nothing(0);
    return Modified(LetterKey(b[3]), ModsOf(b[2] - '0'), 4);
  }
  // Up and Down lose their Ctrl here just as they do in WithCtrl.
  switch (b[2]) {  // rxvt's Ctrl-arrows
    case 'a': return GivesKey(Key::kUp, 3);
    case 'b': return GivesKey(Key::kDown, 3);
    case 'c': return GivesKey(Key::kCtrlRight, 3);
    case 'd': return GivesKey(Key::kCtrlLeft, 3);
    default: return Modified(LetterKey(b[2]), {}, 3);
  }
}

// Tells keys that can sensibly follow an Alt prefix from characters, Ctrl and Alt letters and Esc
// itself.
bool IsSpecialKey(const Event& e) {
  return e.type == EventType::kKey && e.key != Key::kChar && e.key != Key::kCtrl &&
         e.key != Key::kAlt && e.key != Key::kEsc;
}

DecodedInput DecodeEscape(std::string_view b, bool final) {
  // A lone ESC may be the Esc key or the start of a sequence; only the passing of time decides.
  if (b.size() == 1) return final ? GivesKey(Key::kEsc, 1) : Nothing(0);
  const auto next = static_cast<uint8_t>(b[1]);
  DecodedInput d;
  if (next == '[') {
    d = DecodeCsi(b);
  } else if (next == 'O') {
    d = DecodeSs3(b);
  } else if (next == kEscByte) {
    // A key sent with an ESC in front for Alt, or Esc pressed twice.
    const DecodedInput inner = DecodeTerminalInput(b.substr(1), final);
    if (inner.used == 0) return Nothing(0);
    // Only the first ESC is used, and the rest is decoded by the next call. So two ESC bytes give
    // Esc twice, and a mouse report right after Esc is not lost. "ESC ESC [ A", by contrast, is
    // one Up key of four bytes.
    if (!IsSpecialKey(inner.event)) return GivesKey(Key::kEsc, 1);
    Event e = inner.event;
    if (e.key == Key::kF1) e.key = Key::kAltF1;
    return Gives(e, inner.used + 1);
  } else if (std::isalnum(next)) {
    return Gives(Event::OfAlt(static_cast<char>(std::toupper(next))), 2);
  } else {
    // The byte after ESC stays in the buffer and becomes an event of its own.
    return GivesKey(Key::kEsc, 1);
  }
  // Only '[' and 'O' can get here. "ESC [" becomes Esc, and the '[' is left to be read as a
  // character.
  if (d.used == 0 && final) {  // not a sequence after all: ESC O is Alt-O
    return std::isalnum(next) ? Gives(Event::OfAlt(static_cast<char>(std::toupper(next))), 2)
                              : GivesKey(Key::kEsc, 1);
  }
  return d;
}

DecodedInput DecodeUtf8(std::string_view b, bool final) {
  const size_t length = dos::Utf8SequenceLength(static_cast<uint8_t>(b[0]));
  if (length < 2) return Nothing(1);  // a stray continuation byte
  // Once no more bytes are coming, a cut-off character is dropped byte by byte, which keeps the
  // buffer moving.
  if (b.size() < length) return final ? Nothing(1) : Nothing(0);
  size_t at = 0;
  char32_t u = 0;
  // Zero stands for both a malformed sequence and a character without a code page 437 equivalent;
  // either way the whole length is swallowed.
  const uint8_t c = dos::DecodeUtf8(b.substr(0, length), &at, &u) ? UnicodeToCp437(u) : 0;
  return c != 0 ? Gives(Event::OfChar(c), length) : Nothing(length);
}

Event ControlOrChar(uint8_t c) {
  switch (c) {
    case '\r': case '\n': return Event::OfKey(Key::kEnter);
    case '\t': return Event::OfKey(Key::kTab);
    case 0x08: case 0x7F: return Event::OfKey(Key::kBackspace);
    default: break;
  }
  // 3 becomes Ctrl-C ('A' + 3 - 1). Ctrl-H, I, J and M never get this far, since their codes are
  // Backspace, Tab and Enter above.
  if (c >= 1 && c <= 26) return Event::OfCtrl(static_cast<char>('A' + c - 1));
  if (c >= 0x20 && c < 0x7F) return Event::OfChar(c);
  return Event{};
}

}  // namespace

// `bytes` may hold several events; only the first is decoded. An empty buffer uses nothing, even
// with `final`.
DecodedInput DecodeTerminalInput(std::string_view bytes, bool final) {
  if (bytes.empty()) return Nothing(0);
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (first == kEscByte) return DecodeEscape(bytes, final);
  if (first >= 0x80) return DecodeUtf8(bytes, final);
  return Gives(ControlOrChar(first), 1);
}

}  // namespace kit
