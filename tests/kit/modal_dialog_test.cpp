// The dialog's modal loop: focus, Enter, hot letters, bound keys and the
// command hook, help, notifications, validation and the mouse.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "kit/kit.h"
#include "kit/window.h"

namespace kit_test {
namespace {

using kit::Dialog;
using kit::Event;
using kit::Key;
using kit::Prompt;
using kit::PushButton;
using kit::StringField;
using testing_support::CharAt;

// Has to differ from the kit commands the tests compare with, so that this answer points to the
// Run button.
constexpr int kRun = 201;

TEST_F(DialogTest, TabAndShiftTabSkipControlsThatCannotTakeTheFocusAndWrap) {
  std::string a, b, c;
  dialog_.Emplace<StringField>(Prompt{"&Alpha", 1, 2}, 1, 12, 10, 20, 'X', &a);
  // Emplace returns the new control, so it can be set up on the spot. Controls are numbered from 0
  // in the order they are added: Alpha 0, Beta 1, Gamma 2, the note 3, Ok 4.
  dialog_.Emplace<StringField>(Prompt{"&Beta", 2, 2}, 2, 12, 10, 20, 'X', &b).SetEnabled(false);
  dialog_.Emplace<StringField>(Prompt{"&Gamma", 3, 2}, 3, 12, 10, 20, 'X', &c).SetProtected(true);
  dialog_.Emplace<kit::StaticText>(4, 2, "note");
  dialog_.Emplace<PushButton>(6, 2, 8, "O&k", kit::kCmdSelect, true);

  // Each step runs the dialog again: the focus stays where it was left.
  const struct { Event e; int focus; } steps[] = {
      {Event::OfKey(Key::kTab), 4},      {Event::OfKey(Key::kTab), 0},
      {Event::OfKey(Key::kShiftTab), 4}, {Event::OfKey(Key::kShiftTab), 0},
      {Event::OfAlt('B'), 0},            {Event::OfAlt('G'), 0},
  };
  // Tab goes from 0 straight to 4, past the disabled field, the protected one and the static text,
  // and the next Tab wraps to 0. Alt+B and Alt+G name controls that cannot take the focus, so it
  // stays where it is.
  for (const auto& s : steps) {
    Script().Push(s.e).Press(Key::kEsc);
    EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
    EXPECT_EQ(dialog_.Current(), s.focus);
  }
}

TEST_F(DialogTest, NotificationsComeInOrderAndThePostEditMayOpenTheNextControl) {
  std::string source, dest;
  dialog_.Emplace<StringField>(Prompt{"Source", 1, 2}, 1, 12, 10, 20, '!', &source);
  dialog_.Emplace<StringField>(Prompt{"Dest", 2, 2}, 2, 12, 10, 20, '!', &dest).SetProtected(true);
  dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
  std::vector<std::string> log;
  dialog_.SetPreEdit([&](Dialog&, int i) { log.push_back("pre" + std::to_string(i)); });
  // Runs when the focus leaves a control, before the next one is looked for. That order lets it
  // open Dest in time; otherwise Tab would pass the protected field and land on the button.
  dialog_.SetPostEdit([&](Dialog& d, int i) {
    log.push_back("post" + std::to_string(i));
    if (i == 0) {
      d.At(1).SetProtected(false);
      dest = "C:\\TAMLET";  // the field takes it up as it receives the cursor
    }
  });

  Script().Press(Key::kTab).Press(Key::kEsc);
  dialog_.Process();

  // There is no "post1": leaving with Esc does not run the post-edit.
  EXPECT_EQ(log, (std::vector<std::string>{"pre0", "post0", "pre1"}));
  EXPECT_EQ(dialog_.Current(), 1);
  // The field shows 10 columns and the path has 9 characters, so a blank follows it.
  EXPECT_EQ(testing_support::RowText(Row(2), Col(12), Col(21)), "C:\\TAMLET ");
}

class EnterTest : public DialogTest {
 protected:
  // Name is control 0, Code 1, the default button Ok 2 and Run 3. The tests compare Current() with
  // these numbers, so a control added in between shifts them.
  EnterTest() {
    dialog_.Emplace<StringField>(Prompt{"&Name", 1, 2}, 1, 12, 10, 20, 'X', &name_);
    dialog_.Emplace<StringField>(Prompt{"&Code", 2, 2}, 2, 12, 10, 20, 'X', &code_);
    dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
    dialog_.Emplace<PushButton>(4, 14, 8, "&Run", kRun, false);
  }
  std::string name_, code_;
};

TEST_F(EnterTest, EnterInAFieldChoosesTheDefaultButtonAndStoresTheField) {
  Script().Type("job").Press(Key::kEnter);
  EXPECT_EQ(dialog_.Process(), kit::kCmdSelect);
  EXPECT_EQ(name_, "job");
  // The default button is pushed from a distance: the focus stays in the field.
  EXPECT_EQ(dialog_.Current(), 0);
}

TEST_F(EnterTest, EnterMovesToTheNextControlWhenAskedAndPushesAButton) {
  dialog_.SetEnterMovesToNext(true);
  // The two Enters go from Name to Code and on to Ok, Tab goes to Run, and the last Enter pushes
  // it. Without the setting the first Enter would have ended the dialog with kCmdSelect.
  Script().Press(Key::kEnter).Press(Key::kEnter).Press(Key::kTab).Press(Key::kEnter);
  EXPECT_EQ(dialog_.Process(), kRun);
  EXPECT_EQ(dialog_.Current(), 3);
}

TEST_F(EnterTest, HotLettersMoveTheFocusAndPushButtons) {
  Script().Alt('C').Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 1);

  Script().Type("r").Press(Key::kEsc);  // typed into the field, not a hot letter
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
  // The text is stored although Esc ended the dialog. It keeps its small letter, unlike text typed
  // into a field made with '!', where "a" becomes "A".
  EXPECT_EQ(code_, "r");

  // No Esc is needed after it: Alt with a button's letter pushes the button, which ends Process,
  // and the focus moves there too.
  Script().Alt('R');
  EXPECT_EQ(dialog_.Process(), kRun);
  EXPECT_EQ(dialog_.Current(), 3);

  Script().Type("k");  // a plain letter while a button holds the focus
  EXPECT_EQ(dialog_.Process(), kit::kCmdSelect);
  EXPECT_EQ(dialog_.Current(), 2);

  // From a button a plain letter also reaches a field, but there it moves the focus and ends
  // nothing, hence the Esc.
  Script().Type("n").Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 0);
}

TEST_F(DialogTest, BoundArrowKeysGoToTheCommandHookWhichMayPassThemToAGroup) {
  // Binding turns the key into a command, and commands go through the hook. Unbound, Up and Down
  // do not move the focus, as a later test shows.
  kit::Commands(kit::TableKind::kDialog).Bind(Key::kUp, kit::kCmdArrowUp);
  kit::Commands(kit::TableKind::kDialog).Bind(Key::kDown, kit::kCmdArrowDown);
  std::string name;
  bool first = false, second = false;
  dialog_.Emplace<StringField>(Prompt{"&Name", 1, 2}, 1, 12, 10, 20, 'X', &name);
  dialog_.Emplace<kit::CheckBoxGroup>(Prompt{"&Type", 2, 2}, 2, 12, 20,
                                      std::vector<std::string>{"One", "Two"},
                                      std::vector<bool*>{&first, &second});
  dialog_.Emplace<PushButton>(5, 2, 8, "O&k", kit::kCmdSelect, true);
  std::vector<int> arrows;
  dialog_.SetCommandHook([&](Dialog& d, int command) {
    // Returning false leaves the command to the dialog, so the hook claims nothing but the two
    // arrows.
    if (command != kit::kCmdArrowUp && command != kit::kCmdArrowDown) return false;
    arrows.push_back(command);
    return d.ApplyArrowCommand(command);
  });

  // Down into the group, within it, a toggle, Down out of it, Up back.
  Script().Press(Key::kDown).Press(Key::kDown).Type(" ").Press(Key::kDown).Press(Key::kUp);
  Script().Press(Key::kEsc);
  dialog_.Process();

  // The hook sees three Downs and one Up, including the Down that stays inside the group. The
  // first enters the group at One, the second goes to Two, which the space ticks, the third leaves
  // for the button, and Up returns to the group.
  EXPECT_EQ(arrows, (std::vector<int>{246, 246, 246, 245}));
  EXPECT_EQ(dialog_.Current(), 1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(DialogTest, UnboundUpAndDownLeaveTheFocusInAField) {
  std::string a, b;
  dialog_.Emplace<StringField>(Prompt{"A", 1, 2}, 1, 12, 10, 20, 'X', &a);
  dialog_.Emplace<StringField>(Prompt{"B", 2, 2}, 2, 12, 10, 20, 'X', &b);
  // An odd number of arrows: if they moved the focus, it would end on control 1 and not back on 0.
  Script().Press(Key::kDown).Press(Key::kUp).Press(Key::kDown).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 0);
}

TEST_F(DialogTest, F1CallsTheHelpProcedureWithTheHelpIndexAndTheDialogGoesOn) {
  std::string a, b;
  // The last argument is the help index that F1 hands to the help procedure.
  dialog_.Emplace<StringField>(Prompt{"A", 1, 2}, 1, 12, 10, 20, 'X', &a, 10);
  dialog_.Emplace<StringField>(Prompt{"B", 2, 2}, 2, 12, 10, 20, 'X', &b, 11);
  std::vector<int> topics;
  kit::Commands(kit::TableKind::kDialog).SetHelpProc([&](int topic) { topics.push_back(topic); });
  Script().Press(Key::kF1).Press(Key::kTab).Press(Key::kF1).Press(Key::kEsc);
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
  EXPECT_EQ(topics, (std::vector<int>{10, 11}));
}

TEST_F(DialogTest, SelectWithAnEmptyRequiredFieldIsRefusedAndFocusesIt) {
  std::string source, dest;
  dialog_.Emplace<StringField>(Prompt{"Source", 1, 2}, 1, 12, 10, 20, '!', &source)
      .SetRequired(true);
  auto& protectedField = dialog_.Emplace<StringField>(Prompt{"Dest", 2, 2}, 2, 12, 10, 20, '!', &dest);
  protectedField.SetRequired(true);
  protectedField.SetProtected(true);  // never checked
  dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);

  // The typed letter lands in the source field only if the refusal moved
  // the focus back there.
  Script().Press(Key::kTab).Press(Key::kEnter).Type("a").Press(Key::kTab).Press(Key::kEnter);
  EXPECT_EQ(dialog_.Process(), kit::kCmdSelect);

  // A single error, for Source. The protected Dest is just as empty and required, yet causes none.
  EXPECT_EQ(errors_, (std::vector<std::pair<int, std::string>>{{7003, "Field is required"}}));
  EXPECT_EQ(source, "A");
}

TEST_F(DialogTest, NumberFieldErrorsGoToTheErrorProcedureAndKeepTheFocus) {
  uint16_t delay = 3;
  // The field takes five digits while the range ends at 999, so numbers that are too large can be
  // typed and have to be caught by value.
  dialog_.Emplace<kit::NumberField>(Prompt{"&Delay", 1, 2}, 1, 12, 5, 0, 999, &delay);
  dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);

  Script().Type("12a34").Press(Key::kTab);                  // letters refused: 1234
  Script().Ctrl('Y').Type("70000").Press(Key::kTab);        // no 16-bit number
  Script().Ctrl('Y').Press(Key::kTab).Press(Key::kEsc);     // empty counts as 0
  dialog_.Process();

  // 1234 is a number but above 999, so it gives 7002. 70000 exceeds 65535, the most a uint16_t
  // holds, and gives 7001. After either one the focus stays, which is why Ctrl+Y can clear the
  // same field.
  EXPECT_EQ(errors_, (std::vector<std::pair<int, std::string>>{
                         {7002, "Value not in valid range"}, {7001, "Invalid number"}}));
  EXPECT_EQ(delay, 0);
  EXPECT_EQ(dialog_.Current(), 1);

  // Esc still leaves when the field holds an invalid number, storing nothing.
  Script().Press(Key::kShiftTab).Type("5000").Press(Key::kEsc);
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
  EXPECT_EQ(delay, 0);
  // Still the two from before: Esc does not report the 5000 it throws away.
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(DialogTest, WithoutAnErrorProcedureAnErrorEndsTheDialog) {
  // A dialog of its own, because the fixture's dialog_ has an error procedure that fills errors_.
  Dialog bare(kArea, DistinctColors());
  uint16_t delay = 3;
  bare.Emplace<kit::NumberField>(Prompt{"&Delay", 1, 2}, 1, 12, 3, 0, 99, &delay);
  bare.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
  Script().Type("500").Press(Key::kTab);
  EXPECT_EQ(bare.Process(), kit::kCmdError);
  EXPECT_EQ(bare.Status(), 7002);
  // Nothing is queued for this call. The error is kept, so the dialog ends at once instead of
  // waiting for a key.
  EXPECT_EQ(bare.Process(), kit::kCmdError);
}

class MouseTest : public DialogTest {
 protected:
  MouseTest() {
    dialog_.Emplace<StringField>(Prompt{"&Name", 1, 2}, 1, 12, 10, 20, 'X', &name_);
    dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
    dialog_.Emplace<PushButton>(4, 14, 8, "&Run", kRun, false);
  }
  std::string name_ = "abcdef";
};

TEST_F(MouseTest, AClickPushesAButtonWhenReleasedOverIt) {
  Script().Push(Event::Mouse(kit::EventType::kMouseDown, Col(15), Row(4)));
  // The release is far from the button, so the press is called off and Esc is what ends the
  // dialog.
  Script().Push(Event::Mouse(kit::EventType::kMouseUp, Col(30), Row(8))).Press(Key::kEsc);
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
  EXPECT_EQ(dialog_.Current(), 2);  // the press took the focus

  Script().Click(Col(15), Row(4));
  EXPECT_EQ(dialog_.Process(), kRun);
}

TEST_F(MouseTest, AClickInAFieldFocusesItAndPlacesTheCursor) {
  // Tab first takes the focus to the button, so the click has to bring it back. The field starts
  // at column 12, so column 15 is before the "d". The X goes in there and leaves the cursor at 16.
  Script().Press(Key::kTab).Click(Col(15), Row(1)).Type("X").Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 0);
  EXPECT_EQ(name_, "abcXdef");
  EXPECT_EQ(kit::Screen().CursorCol(), Col(16));
  EXPECT_EQ(kit::Screen().CursorRow(), Row(1));
}

TEST_F(MouseTest, FrameHotSpotsAndTheRightButtonEndTheDialog) {
  // Hot spots are counted from the frame's corner, one cell outside the interior, which is why the
  // clicks add the same offsets to left and use the row top.
  dialog_.AddHotSpot(3, 0, 1, kit::kHotClose);
  dialog_.AddHotSpot(6, 0, 1, kit::kHotZoom);
  const int top = kArea.y1 - 1, left = kArea.x1 - 1;
  Script().Click(left + 3, top);
  // A dialog answers its close mark with kCmdQuit, the same as Esc and the right button.
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
  Script().Click(left + 6, top);
  EXPECT_EQ(dialog_.Process(), kit::kCmdZoom);
  Script().RightClick(Col(30), Row(8));
  EXPECT_EQ(dialog_.Process(), kit::kCmdQuit);
}

TEST_F(MouseTest, DraggingTheMoveBarMovesTheDialog) {
  // Starts one cell in from the frame's corner and covers the top edge over the interior's width,
  // so the drag may begin at any of those columns.
  dialog_.AddHotSpot(1, 0, kArea.Width(), kit::kHotMove);
  const int top = kArea.y1 - 1;
  Script().Drag(kArea.x1 + 10, top, kArea.x1 + 15, top + 2).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Interior().x1, kArea.x1 + 5);
  EXPECT_EQ(dialog_.Interior().y1, kArea.y1 + 2);
  // The button is 8 wide from column 2, so its two-letter label starts at 2 + (8 - 2) / 2 = 5. The
  // drag adds 5 columns and 2 rows to that.
  EXPECT_EQ(CharAt(Col(5) + 5, Row(4) + 2), 'O');  // the Ok label went along
}

}  // namespace
}  // namespace kit_test
