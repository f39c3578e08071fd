/*
 * Feeds byte strings to DecodeTerminalInput and checks the event it returns and used, the number
 * of bytes it took from the front. With false as second argument, a count of 0 asks for more
 * bytes; with true the wait is over and at least one byte must be taken. The tables cover finished
 * sequences, input that yields no event and sequences cut short, and the last test covers a
 * doubled ESC.
 */
#include "kit/backend/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::DecodeTerminalInput;
using kit::Event;
using kit::EventType;
using kit::Key;

// Joins five fields into one string, so a single EXPECT_EQ compares them together and a failure
// prints both events legibly.
std::string Describe(const Event& e) {
  return std::to_string(static_cast<int>(e.type)) + "/" + std::to_string(static_cast<int>(e.key)) + "/" +
         std::to_string(e.ch) + "@" + std::to_string(e.col) + "," + std::to_string(e.row);
}

struct Case {
  const char* bytes;
  Event expected;
};

// Complete sequences, as xterm, tmux, rxvt and the Linux console send them.
TEST(TerminalKeys, SequencesDecodeToTheirEvents) {
  // Legacy mouse bytes carry value plus 32: in " +%" the space is button 0, '+' (43) is column 11
  // and '%' (37) is row 5. A byte of 0xFF gives 223, which is pulled back to column 80 or row 25.
  // The literal for Alt+7 is split in two because a hex escape takes as many hex digits as follow,
  // so an unsplit 7 would join the ESC.
  const Case cases[] = {
      {"\r", Event::OfKey(Key::kEnter)},
      {"\n", Event::OfKey(Key::kEnter)},
      {"\t", Event::OfKey(Key::kTab)},
      {"\x7F", Event::OfKey(Key::kBackspace)},
      {"\x08", Event::OfKey(Key::kBackspace)},
      {"a", Event::OfChar('a')},
      {"~", Event::OfChar('~')},
      {"\x01", Event::OfCtrl('A')},
      {"\x19", Event::OfCtrl('Y')},
      {"\xC3\xA9", Event::OfChar(0x82)},         // é
      {"\xE2\x96\x91", Event::OfChar(0xB0)},     // ░
      {"\x1B[A", Event::OfKey(Key::kUp)},
      {"\x1BOB", Event::OfKey(Key::kDown)},
      {"\x1B[C", Event::OfKey(Key::kRight)},
      {"\x1BOD", Event::OfKey(Key::kLeft)},
      {"\x1B[H", Event::OfKey(Key::kHome)},
      {"\x1B[1~", Event::OfKey(Key::kHome)},
      {"\x1B[7~", Event::OfKey(Key::kHome)},
      {"\x1BOF", Event::OfKey(Key::kEnd)},
      {"\x1B[4~", Event::OfKey(Key::kEnd)},
      {"\x1B[2~", Event::OfKey(Key::kInsert)},
      {"\x1B[3~", Event::OfKey(Key::kDelete)},
      {"\x1B[5~", Event::OfKey(Key::kPgUp)},
      {"\x1B[6~", Event::OfKey(Key::kPgDn)},
      {"\x1B[Z", Event::OfKey(Key::kShiftTab)},
      {"\x1BOP", Event::OfKey(Key::kF1)},
      {"\x1BOS", Event::OfKey(Key::kF4)},
      {"\x1B[11~", Event::OfKey(Key::kF1)},
      {"\x1B[15~", Event::OfKey(Key::kF5)},
      {"\x1B[17~", Event::OfKey(Key::kF6)},
      {"\x1B[21~", Event::OfKey(Key::kF10)},
      {"\x1B[24~", Event::OfKey(Key::kF12)},
      {"\x1B[[A", Event::OfKey(Key::kF1)},
      {"\x1B[[E", Event::OfKey(Key::kF5)},
      {"\x1B[1;5H", Event::OfKey(Key::kCtrlHome)},
      {"\x1B[1;5F", Event::OfKey(Key::kCtrlEnd)},
      {"\x1B[5;5~", Event::OfKey(Key::kCtrlPgUp)},
      {"\x1B[6;5~", Event::OfKey(Key::kCtrlPgDn)},
      {"\x1B[1;5D", Event::OfKey(Key::kCtrlLeft)},
      {"\x1B[1;5C", Event::OfKey(Key::kCtrlRight)},
      {"\x1B[1;5A", Event::OfKey(Key::kUp)},
      {"\x1B[7^", Event::OfKey(Key::kCtrlHome)},
      {"\x1BOd", Event::OfKey(Key::kCtrlLeft)},
      {"\x1B[1;2D", Event::OfKey(Key::kLeft)},  // Shift alone changes nothing
      {"\x1B[1;3P", Event::OfKey(Key::kAltF1)},
      {"\x1B[11;3~", Event::OfKey(Key::kAltF1)},
      {"\x1B\x1BOP", Event::OfKey(Key::kAltF1)},
      {"\x1B\x1B[A", Event::OfKey(Key::kUp)},
      {"\x1Bx", Event::OfAlt('X')},
      {"\x1BQ", Event::OfAlt('Q')},
      {"\x1B" "7", Event::OfAlt('7')},
      {"\x1B[<0;12;5M", Event::Mouse(EventType::kMouseDown, 12, 5)},
      {"\x1B[<32;14;6M", Event::Mouse(EventType::kMouseDrag, 14, 6)},
      {"\x1B[<0;14;6m", Event::Mouse(EventType::kMouseUp, 14, 6)},
      {"\x1B[<2;80;25M", Event::Mouse(EventType::kMouseRight, 80, 25)},
      {"\x1B[M +%", Event::Mouse(EventType::kMouseDown, 11, 5)},  // legacy: bytes offset by 32
      {"\x1B[M#+%", Event::Mouse(EventType::kMouseUp, 11, 5)},
      {"\x1B[M\"+%", Event::Mouse(EventType::kMouseRight, 11, 5)},
      {"\x1B[<64;10;7M", Event::Mouse(EventType::kWheelUp, 10, 7)},
      {"\x1B[<65;10;7M", Event::Mouse(EventType::kWheelDown, 10, 7)},
      {"\x1B[<80;10;7M", Event::Mouse(EventType::kWheelUp, 10, 7)},  // with Ctrl
      {"\x1B[Ma+%", Event::Mouse(EventType::kWheelDown, 11, 5)},
      // Cells off the screen are the nearest cell on it.
      {"\x1B[M \x01\x1F", Event::Mouse(EventType::kMouseDown, 1, 1)},
      {"\x1B[M \xFF\xFF", Event::Mouse(EventType::kMouseDown, 80, 25)},
      {"\x1B[<32;0;0M", Event::Mouse(EventType::kMouseDrag, 1, 1)},
      {"\x1B[<0;200;60m", Event::Mouse(EventType::kMouseUp, 80, 25)},
  };
  for (const Case& c : cases) {
    // The string ends at the first NUL, so a sequence containing a zero byte can't be put in this
    // table.
    const std::string bytes = c.bytes;
    const kit::DecodedInput d = DecodeTerminalInput(bytes, false);
    EXPECT_EQ(d.used, bytes.size()) << testing::PrintToString(bytes);
    EXPECT_EQ(Describe(d.event), Describe(c.expected)) << testing::PrintToString(bytes);
  }
}

// Reports and keys the programs have no use for are used up whole and give nothing.
TEST(TerminalKeys, UnknownInputIsSwallowedWhole) {
  // The long number is 2 to the power 32 plus 11. Cut to 32 bits it would become 11 and pass for
  // F1, which the table above expects for 11.
  const char* cases[] = {
      "\x1B[<66;10;10M",  // wheel left
      "\x1B[<35;10;10M",  // motion without a button
      "\x1B[<1;10;10M",   // middle button
      "\x1B[I",           // focus in
      "\x1B[?1;2c",       // a device attribute reply
      "\x1B[99~",
      "\x1B[4294967307~",  // no key, however the number would wrap
      "\xE2\x82\xAC",  // € has no code page 437 byte
      "\x1C",
  };
  for (const char* c : cases) {
    const std::string bytes = c;
    const kit::DecodedInput d = DecodeTerminalInput(bytes, false);
    // The full count matters as much as the missing event: bytes left over would be decoded next
    // as typed characters.
    EXPECT_EQ(d.used, bytes.size()) << testing::PrintToString(bytes);
    EXPECT_EQ(d.event.type, EventType::kNone) << testing::PrintToString(bytes);
  }
}

TEST(TerminalKeys, UnfinishedSequencesWaitUnlessTheDelayHasPassed) {
  // Each entry lacks its end: the legacy mouse report has two of its three bytes, and the last
  // entry two bytes of a three-byte UTF-8 character.
  const char* unfinished[] = {"\x1B", "\x1B[", "\x1B[1;5", "\x1BO", "\x1B[<0;12", "\x1B[M +", "\xE2\x96"};
  for (const char* c : unfinished) {
    EXPECT_EQ(DecodeTerminalInput(c, false).used, 0u) << testing::PrintToString(std::string(c));
    EXPECT_GT(DecodeTerminalInput(c, true).used, 0u) << "final always makes progress";
  }
  // After the delay a lone ESC is Esc, and so is the ESC of a sequence that never came.
  EXPECT_TRUE(DecodeTerminalInput("\x1B", true).event.IsKey(Key::kEsc));
  // Only the ESC is taken; the four bytes "[1;5" stay in the input for later calls.
  const kit::DecodedInput broken = DecodeTerminalInput("\x1B[1;5", true);
  EXPECT_TRUE(broken.event.IsKey(Key::kEsc));
  EXPECT_EQ(broken.used, 1u);
  // ESC O starts a function key sequence but is also what Alt+O sends; only the passed delay
  // settles it.
  EXPECT_EQ(Describe(DecodeTerminalInput("\x1BO", true).event), Describe(Event::OfAlt('O')));
}

TEST(TerminalKeys, TwoEscapesAreEscThenWhatFollows) {
  const kit::DecodedInput first = DecodeTerminalInput("\x1B\x1B", true);
  EXPECT_TRUE(first.event.IsKey(Key::kEsc));
  EXPECT_EQ(first.used, 1u);
  // The third byte decides, even before the delay. With x the first ESC stands alone and ESC x
  // remains, which is Alt+X; with O or [ the pair can open one longer sequence, as in the table
  // above.
  const kit::DecodedInput escThenAlt = DecodeTerminalInput("\x1B\x1Bx", false);
  EXPECT_TRUE(escThenAlt.event.IsKey(Key::kEsc));
  EXPECT_EQ(escThenAlt.used, 1u);
}

}  // namespace
