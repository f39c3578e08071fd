// The controls: the line editor's keys, field scrolling and limits, the
// one-character and yes/no fields, check boxes, push buttons, pick lists and
// the roles everything is drawn in.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "kit/line_editor.h"

namespace kit_test {
namespace {

using kit::Event;
using kit::Key;
using kit::Prompt;
using kit::PushButton;
using kit::Role;
using kit::StringField;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::RowText;

Event K(Key k) { return Event::OfKey(k); }
// The cast gives a code from 0 to 255 whether or not char is signed.
Event C(char c) { return Event::OfChar(static_cast<uint8_t>(c)); }

TEST(LineEditorTest, EditingKeys) {
  // Each case starts from HELLO, which the first typed character would replace. A cursor key, Home
  // or End ends that state, so the next character is inserted instead. Backspace at Home has
  // nothing to its left and changes nothing.
  const struct { const char* what; std::vector<Event> events; const char* text; } cases[] = {
      {"the first character typed replaces the text", {C('a'), C('b')}, "ab"},
      {"End appends", {K(Key::kEnd), C('!')}, "HELLO!"},
      {"a cursor key keeps the text", {K(Key::kRight), C('x')}, "HxELLO"},
      {"Backspace at the end", {K(Key::kEnd), K(Key::kBackspace)}, "HELL"},
      {"Backspace at the start", {K(Key::kHome), K(Key::kBackspace)}, "HELLO"},
      {"Delete at the start", {K(Key::kHome), K(Key::kDelete)}, "ELLO"},
      {"Left then insert", {K(Key::kEnd), K(Key::kLeft), K(Key::kLeft), C('X')}, "HELXLO"},
      {"Insert switches to overwrite", {K(Key::kInsert), K(Key::kHome), C('J')}, "JELLO"},
      {"overwrite at the end appends", {K(Key::kInsert), K(Key::kEnd), C('S')}, "HELLOS"},
      {"Ctrl-Y clears", {Event::OfCtrl('Y'), C('A')}, "A"},
      {"the maximum holds in insert mode", {K(Key::kEnd), C('1'), C('2'), C('3')}, "HELLO12"},
  };
  for (const auto& c : cases) {
    // A new editor for each case, so that a switch to overwrite does not carry over. The maximum
    // of 7 leaves room for two characters after HELLO: 1 and 2 go in, 3 is refused.
    kit::LineEditor editor(4, 7, kit::AnyChar);
    editor.Load("HELLO");
    editor.StartEdit();
    for (const Event& e : c.events) editor.Handle(e);
    EXPECT_EQ(editor.Text(), c.text) << c.what;
  }
}

TEST_F(DialogTest, AStringFieldScrollsAndRefusesTheCharacterBeyondItsMaximum) {
  std::string code;
  dialog_.Emplace<StringField>(Prompt{"Pr&e-File Code", 1, 2}, 1, 18, 30, 80, 'X', &code);
  std::string typed;
  // The letters repeat every 26 places, so a view that is one column off shows different text and
  // fails the comparison.
  for (int i = 0; i < 81; ++i) typed += static_cast<char>('A' + i % 26);

  // Esc ends the run, yet the field is still stored: 80 of the 81 typed characters, the last one
  // having been refused.
  Script().Type(typed).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(code, typed.substr(0, 80));
  // With the cursor at the end of the text, the 30 columns show its last 30 characters, offsets 50
  // to 79.
  EXPECT_EQ(RowText(Row(1), Col(18), Col(47)), typed.substr(50, 30));

  // The second run goes on with the same text; Home scrolls the view back to offset 0.
  Script().Press(Key::kHome).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(RowText(Row(1), Col(18), Col(47)), typed.substr(0, 30));
}

// The maximum holds what is typed. A longer value that the field is given
// stays whole when the field is left: cut, it would be another name, or
// another number.
TEST_F(DialogTest, AValueLongerThanTheFieldTakesIsKeptWhole) {
  // The name has 19 characters against a maximum of 12; the delay of 5000 has four digits against
  // a width of 3 and a top value of 999.
  std::string name = "C:\\DEEP\\JOBFILE.TML";
  uint16_t delay = 5000;
  dialog_.Emplace<StringField>(Prompt{"Name", 1, 2}, 1, 12, 10, 12, '!', &name);
  dialog_.Emplace<kit::NumberField>(Prompt{"Delay", 2, 2}, 2, 12, 3, 0, 999, &delay);
  // The first Tab goes to the number field. The second tries to leave it, but 5000 is out of
  // range, so the error is reported, the focus stays and delay keeps its value.
  Script().Press(Key::kEnd).Type("x").Press(Key::kTab).Press(Key::kTab).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(name, "C:\\DEEP\\JOBFILE.TML");  // a typed character was refused
  EXPECT_EQ(delay, 5000);
  EXPECT_EQ(errors_, (std::vector<std::pair<int, std::string>>{{7002, "Value not in valid range"}}));

  // Still in the number field; then the name's last character taken off.
  Script().Ctrl('Y').Type("9").Press(Key::kTab).Press(Key::kEnd).Press(Key::kBackspace);
  // Leaving the name field stores 18 characters. That is still more than 12, so a value that is
  // too long can be shortened step by step.
  Script().Press(Key::kTab).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(delay, 9);
  EXPECT_EQ(name, "C:\\DEEP\\JOBFILE.TM");
}

// The picture character decides: '!' raises typed letters, including code page letters beyond
// ASCII, and 'X' leaves them as typed.
TEST_F(DialogTest, APictureOfExclamationTurnsTypedLettersToUpperCase) {
  std::string upper, kept;
  dialog_.Emplace<StringField>(Prompt{"Upper", 1, 2}, 1, 12, 20, 40, '!', &upper);
  dialog_.Emplace<StringField>(Prompt{"Kept", 2, 2}, 2, 12, 20, 40, 'X', &kept);
  Script().Type("c:\\tamlet \x87").Press(Key::kTab).Type("c:\\tamlet \x87").Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(upper, "C:\\TAMLET \x80");  // ç becomes Ç
  EXPECT_EQ(kept, "c:\\tamlet \x87");
}

TEST_F(DialogTest, PromptsAndFieldsShowTheFocusAndTheProtection) {
  std::string a, b, c;
  dialog_.Emplace<StringField>(Prompt{"&Alpha", 1, 2}, 1, 12, 5, 20, 'X', &a);
  dialog_.Emplace<StringField>(Prompt{"&Beta", 2, 2}, 2, 12, 5, 20, 'X', &b);
  dialog_.Emplace<StringField>(Prompt{"&Gamma", 3, 2}, 3, 12, 5, 20, 'X', &c).SetProtected(true);
  Script().Press(Key::kEsc);
  dialog_.Process();

  const struct { int row; Role hot, prompt, field; } rows[] = {
      {1, Role::kHighPrompt, Role::kSelPrompt, Role::kSelField},
      {2, Role::kHighPrompt, Role::kPrompt, Role::kField},
      {3, Role::kProPrompt, Role::kProPrompt, Role::kProField},
  };
  // The & stands first in each prompt, so column 2 holds the hot letter and column 3 the text
  // after it. The focus changes the prompt and the field but not the hot letter. A protected field
  // loses the hot-letter colour as well.
  for (const auto& r : rows) {
    EXPECT_EQ(AttrAt(Col(2), Row(r.row)), RoleAttr(r.hot)) << "row " << r.row;
    EXPECT_EQ(AttrAt(Col(3), Row(r.row)), RoleAttr(r.prompt)) << "row " << r.row;
    EXPECT_EQ(AttrAt(Col(12), Row(r.row)), RoleAttr(r.field)) << "row " << r.row;
  }
}

TEST_F(DialogTest, CharacterFieldsKeepOrRaiseTheCaseAndClearToABlank) {
  uint8_t pad = '*', delimiter = '"';
  dialog_.Emplace<kit::CharField>(Prompt{"Pad", 1, 2}, 1, 12, false, &pad);
  // The true asks for upper case: q is stored as Q, while the pad field above keeps its small x.
  dialog_.Emplace<kit::CharField>(Prompt{"Delimiter", 2, 2}, 2, 12, true, &delimiter);
  Script().Type("x").Press(Key::kTab).Type("q").Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(pad, 'x');
  EXPECT_EQ(delimiter, 'Q');
  EXPECT_EQ(CharAt(Col(12), Row(2)), 'Q');

  // The focus is still on the delimiter. Backspace stores a blank there, not a zero byte.
  Script().Press(Key::kBackspace).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(delimiter, ' ');
}

TEST_F(DialogTest, AYesNoFieldShowsWhatIsTypedAndIsOnOnlyForY) {
  const struct { char typed; uint8_t shown; bool on; } cases[] = {
      {'y', 'Y', true}, {'x', 'X', false}, {'N', 'N', false}};
  for (const auto& c : cases) {
    bool option = !c.on;  // every case changes the option
    kit::Dialog dialog(kArea, DistinctColors());
    dialog.Emplace<kit::YesNoField>(Prompt{"Use &Activity Log", 1, 2}, 1, 24, &option);
    // Gives the Tab further down another control to move to.
    dialog.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
    dialog.Draw();
    EXPECT_EQ(CharAt(Col(24), Row(1)), option ? 'Y' : 'N') << c.typed;
    Script().Type(std::string(1, c.typed)).Press(Key::kEsc);
    dialog.Process();
    // What was typed stays in sight until the field is left. For x the cell shows X although the
    // option is already false; the Tab below then turns it into N.
    EXPECT_EQ(CharAt(Col(24), Row(1)), c.shown) << c.typed;
    EXPECT_EQ(option, c.on) << c.typed;

    Script().Press(Key::kTab).Press(Key::kEsc);  // left: shows the stored option
    dialog.Process();
    EXPECT_EQ(CharAt(Col(24), Row(1)), c.on ? 'Y' : 'N') << c.typed;
  }
}

class CheckBoxTest : public DialogTest {
 protected:
  // The group is control 0 with both boxes inside it, and the button is control 1. The group
  // changes the two flags through their addresses; they already hold false and true when this body
  // runs.
  CheckBoxTest() {
    dialog_.Emplace<kit::CheckBoxGroup>(Prompt{"File T&ype", 1, 2}, 1, 24, 29,
                                        std::vector<std::string>{"Use &Delimited File", "Other"},
                                        std::vector<bool*>{&delimited_, &other_});
    dialog_.Emplace<PushButton>(4, 2, 8, "O&k", kit::kCmdSelect, true);
  }
  bool delimited_ = false, other_ = true;
};

TEST_F(CheckBoxTest, SpaceAndClicksToggleAndUpDownMoveWithinTheGroup) {
  dialog_.Draw();
  // A box row has a blank at column 24, the box at 25 to 27 and the label from 29, which puts the
  // D of Delimited at 33.
  EXPECT_EQ(RowText(Row(1), Col(24), Col(46)), " [ ] Use Delimited File");
  EXPECT_EQ(RowText(Row(2), Col(24), Col(33)), " [X] Other");

  // Space turns the first box on, Down goes to the second box, and Space turns that one off.
  Script().Type(" ").Press(Key::kDown).Type(" ").Press(Key::kEsc);
  dialog_.Process();
  EXPECT_TRUE(delimited_);
  EXPECT_FALSE(other_);
  EXPECT_EQ(RowText(Row(1), Col(24), Col(28)), " [X] ");
  EXPECT_EQ(AttrAt(Col(25), Row(2)), RoleAttr(Role::kSelGroup));  // the box under the cursor
  EXPECT_EQ(AttrAt(Col(25), Row(1)), RoleAttr(Role::kGroup));
  EXPECT_EQ(AttrAt(Col(33), Row(1)), RoleAttr(Role::kGroupHot));  // the D

  // Column 30 lies in the word Use: a click on the label toggles the box too.
  Script().Click(Col(30), Row(1)).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_FALSE(delimited_);
}

TEST_F(CheckBoxTest, DownPastTheLastBoxLeavesTheGroupAndABoxHotLetterLeadsBack) {
  // The first Down moves to the second box; the second finds no box below and goes on to the
  // button.
  Script().Press(Key::kDown).Press(Key::kDown).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 1);

  // D is the letter of the first box, not of the group's prompt, whose letter is y.
  Script().Alt('D').Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(dialog_.Current(), 0);
}

TEST_F(DialogTest, PushButtonsShowTheirStateLabelAndShadow) {
  dialog_.Emplace<PushButton>(2, 5, 8, "O&k", kit::kCmdSelect, true);
  dialog_.Emplace<PushButton>(2, 17, 8, "&Cancel", kit::kCmdQuit, false);
  dialog_.Emplace<PushButton>(2, 29, 8, "&Help", kit::kCmdHelp, false).SetEnabled(false);
  Script().Press(Key::kEsc);
  dialog_.Process();

  // Ok takes two of the 8 columns, so three blanks stand on each side and the k falls on column 9.
  EXPECT_EQ(RowText(Row(2), Col(5), Col(12)), "   Ok   ");
  EXPECT_EQ(AttrAt(Col(5), Row(2)), RoleAttr(Role::kSelButton));  // focused
  EXPECT_EQ(AttrAt(Col(9), Row(2)), RoleAttr(Role::kButtonHot));
  EXPECT_EQ(CharAt(Col(13), Row(2)), 0xDC);  // ▄ at the right
  EXPECT_EQ(AttrAt(Col(13), Row(2)), RoleAttr(Role::kButtonShadow));
  // The shadow lies one column to the right and one row down: columns 6 to 13 for a button at 5 to
  // 12, which leaves column 5 blank.
  EXPECT_EQ(RowText(Row(3), Col(6), Col(13)), "▀▀▀▀▀▀▀▀");
  EXPECT_EQ(AttrAt(Col(6), Row(3)), RoleAttr(Role::kButtonShadow));
  EXPECT_EQ(CharAt(Col(5), Row(3)), ' ');

  EXPECT_EQ(RowText(Row(2), Col(17), Col(24)), " Cancel ");
  EXPECT_EQ(AttrAt(Col(17), Row(2)), RoleAttr(Role::kButton));
  EXPECT_EQ(AttrAt(Col(18), Row(2)), RoleAttr(Role::kButtonHot));
  EXPECT_EQ(AttrAt(Col(31), Row(2)), RoleAttr(Role::kProButton));  // H not highlighted

  // Once the focus has moved on, Ok shows the colour of the default button; while focused, the
  // selected colour took precedence.
  Script().Press(Key::kTab).Press(Key::kEsc);
  dialog_.Process();
  EXPECT_EQ(AttrAt(Col(5), Row(2)), RoleAttr(Role::kDefButton));
  EXPECT_EQ(AttrAt(Col(17), Row(2)), RoleAttr(Role::kSelButton));
}

class PickListTest : public DialogTest {
 protected:
  // dialog_ is a member of the base class, so it exists before list_ is bound to the control made
  // in it. The rectangle shows 4 rows for 9 items. Two items begin with A, and none with Z, the
  // button's letter.
  PickListTest()
      : list_(dialog_.Emplace<kit::PickList>(Prompt{"&Files", 1, 2}, kit::Rect{2, 2, 16, 5})) {
    list_.SetItems({"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL",
                    "ALPINE"});
    // Set after the items, so the log begins with the first move a test makes.
    list_.OnChange([this](kit::PickList& l) { changes_.push_back(l.Highlighted()); });
    dialog_.Emplace<PushButton>(7, 2, 8, "&Zap", 201, false);
  }
  kit::PickList& list_;
  std::vector<int> changes_;
};

TEST_F(PickListTest, KeysMoveTheHighlightAndEveryMoveIsNotified) {
  // A page is the 4 visible rows, so PgDn goes from 0 to 4. A letter is looked up without regard
  // to case, from the item after the highlight.
  const struct { Event e; int highlighted; } steps[] = {
      {K(Key::kDown), 1},  {K(Key::kEnd), 8},  {K(Key::kHome), 0}, {K(Key::kUp), 0},
      {K(Key::kPgDn), 4},  {K(Key::kPgUp), 0}, {C('d'), 3},
      {C('a'), 8},  // the next item after the highlighted one
      {C('a'), 0},  // and round again
  };
  for (const auto& s : steps) {
    // Each step is a run of its own that starts from the highlight the last one left.
    Script().Push(s.e).Press(Key::kEsc);
    dialog_.Process();
    EXPECT_EQ(list_.Highlighted(), s.highlighted);
  }
  // Eight entries for nine steps: Up at item 0 moves nothing and is not notified.
  EXPECT_EQ(changes_, (std::vector<int>{1, 8, 0, 4, 0, 3, 8, 0}));
}

TEST_F(PickListTest, TheListScrollsToKeepTheHighlightInSight) {
  Script().Press(Key::kEnd).Press(Key::kEsc);
  dialog_.Process();
  // With item 8 highlighted in the last of the 4 rows, the first row shows item 5.
  EXPECT_EQ(RowText(Row(2), Col(2), Col(16)), "FOXTROT        ");
  EXPECT_EQ(RowText(Row(5), Col(2), Col(16)), "ALPINE         ");
  EXPECT_EQ(AttrAt(Col(2), Row(5)), RoleAttr(Role::kSelItem));
  EXPECT_EQ(AttrAt(Col(2), Row(4)), RoleAttr(Role::kText));
}

TEST_F(PickListTest, EnterOrASecondClickOnTheSameItemSelects) {
  Script().Press(Key::kDown).Press(Key::kEnter);
  EXPECT_EQ(dialog_.Process(), kit::kCmdSelect);
  EXPECT_EQ(list_.Highlighted(), 1);

  // Row 4 is item 2 and row 3 is item 1. The second click selects nothing because it hits another
  // item; the third repeats the item and selects it without a further notification.
  Script().Click(Col(2), Row(4)).Click(Col(5), Row(3)).Click(Col(5), Row(3));
  EXPECT_EQ(dialog_.Process(), kit::kCmdSelect);
  EXPECT_EQ(list_.Highlighted(), 1);
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 1}));
}

TEST_F(PickListTest, AnEmptyListIgnoresEnterAndAnUnmatchedLetterIsAHotLetter) {
  list_.SetItems({});
  // Had Enter selected something, the run would have ended before z reached the button.
  Script().Press(Key::kEnter).Type("z");
  EXPECT_EQ(dialog_.Process(), 201);
  EXPECT_EQ(list_.Highlighted(), -1);
}

}  // namespace
}  // namespace kit_test
