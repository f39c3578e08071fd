/*
 * Checks the two backends that work without a real screen, through the same free functions that
 * programs call. The headless one plays a script: ReadEvent takes the next event, runs any check
 * queued before it, and throws when nothing is left. The console one has no script and answers Esc
 * to every read tested here. The backend in use is global state, so each console test installs or
 * shuts down its own.
 */
#include "kit/backend/headless_backend.h"

#include <gtest/gtest.h>

#include "kit/backend/console_backend.h"
#include "kit/kit.h"
#include "support/headless_screen.h"

namespace {

using kit::Event;
using kit::EventType;
using kit::Key;

class HeadlessTest : public testing_support::ScreenTest {};

TEST_F(HeadlessTest, AnEmptyScriptFailsAtOnce) {
  EXPECT_THROW(kit::ReadEvent(), kit::ScriptExhausted);
  Script().Press(Key::kEnter);
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEnter));
  EXPECT_THROW(kit::ReadEvent(), kit::ScriptExhausted);
}

TEST_F(HeadlessTest, OnlyTypeAheadIsWaitingAndChecksRunWhenTheProgramWaits) {
  int checked = 0;
  // Then queues a check between two events. It runs during the read that fetches Esc, which is why
  // the count is still 0 after Enter was read.
  Script().TypeAhead(Event::OfChar('a')).Press(Key::kEnter).Then([&] { ++checked; }).Press(Key::kEsc);
  EXPECT_TRUE(kit::KeyWaiting()) << "typed before the program asked";
  EXPECT_EQ(kit::ReadEvent().ch, 'a');
  EXPECT_FALSE(kit::KeyWaiting()) << "a scripted key arrives only when the program waits";
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEnter));
  EXPECT_EQ(checked, 0);
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEsc));
  EXPECT_EQ(checked, 1);
}

bool Same(const Event& a, const Event& b) {
  return a.type == b.type && a.key == b.key && a.ch == b.ch && a.col == b.col && a.row == b.row;
}

TEST_F(HeadlessTest, ScriptHelpersQueueEventsInOrder) {
  // Ctrl and Alt turn the letter into upper case. A click becomes a press and a release, and a
  // drag has both its move and its release at the end point: ten events from six calls.
  Script().Type("a\x82").Ctrl('y').Alt('x').Click(3, 4).Drag(5, 1, 9, 2).RightClick(7, 7);
  const Event expected[] = {
      Event::OfChar('a'),
      Event::OfChar(0x82),
      Event::OfCtrl('Y'),
      Event::OfAlt('X'),
      Event::Mouse(EventType::kMouseDown, 3, 4),
      Event::Mouse(EventType::kMouseUp, 3, 4),
      Event::Mouse(EventType::kMouseDown, 5, 1),
      Event::Mouse(EventType::kMouseDrag, 9, 2),
      Event::Mouse(EventType::kMouseUp, 9, 2),
      Event::Mouse(EventType::kMouseRight, 7, 7),
  };
  EXPECT_EQ(Script().Pending(), std::size(expected));
  for (const Event& e : expected) EXPECT_TRUE(Same(kit::ReadEvent(), e));
}

TEST_F(HeadlessTest, DelaysAreCountedNeverSlept) {
  kit::Delay(5);
  kit::Delay(0);
  kit::Delay(7);
  // 5 + 0 + 7, added up by the backend without waiting.
  EXPECT_EQ(Script().SleptMs(), 12u);
}

TEST_F(HeadlessTest, EachHeadlessStartBeginsOnAClearedScreen) {
  kit::Screen().Put(1, 1, 'X', 0x4F);
  kit::Screen().SetCursor(10, 10);
  // Installing a new headless backend drops what was drawn before, along with the cursor position
  // and the script.
  kit::HeadlessBackend& fresh = kit::UseHeadless();
  EXPECT_EQ(kit::Screen().At(1, 1), (kit::Cell{' ', 0x07}));
  EXPECT_EQ(kit::Screen().CursorCol(), 1);
  EXPECT_EQ(fresh.Pending(), 0u);
}

TEST(ConsoleBackend, HasNoScreenAndAnswersEsc) {
  kit::UseBackend(std::make_unique<kit::ConsoleBackend>());
  EXPECT_FALSE(kit::HasScreen());
  EXPECT_FALSE(kit::KeyWaiting());
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEsc));
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEsc)) << "a waiting loop ends cancelled, every time";
}

TEST(ConsoleBackend, ShutdownLeavesTheConsoleAndIsSafeTwice) {
  kit::UseHeadless();
  kit::ShutdownKit();
  // The second call finds nothing left to shut down and must do no harm; reads then answer Esc as
  // on a console.
  kit::ShutdownKit();
  EXPECT_FALSE(kit::HasScreen());
  EXPECT_TRUE(kit::ReadEvent().IsKey(Key::kEsc));
}

}  // namespace
