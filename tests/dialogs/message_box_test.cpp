/*
 * Opens each kind of message box on a probe with scripted input and checks the answer, the layout
 * and the colours. Input is queued before the call, since a box returns only once it has been
 * answered; the probe's last-event screen shows the box that has since been removed, and a
 * Pending() of 0 shows that the box did not end before the whole script was read. Expected
 * positions are computed from the number of lines and the width, not read from the box. The last
 * test swaps the probe for the console backend, where no key is read.
 */
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include "dialogs/palettes.h"
#include "kit/commands.h"
#include "kit/backend/console_backend.h"
#include "kit/kit.h"
#include "screen_probe.h"
#include "support/box_recorder.h"

namespace dialogs {
namespace {

using testing_support::FindText;
using testing_support::ScreenPos;
using dialogs_test::ScreenProbe;
using dialogs_test::UseProbe;
using kit::Key;

// Text-mode attributes of the raised frame: the high digit is the grey background, the low one the
// line colour. The left and top edges use the light one, the right and bottom edges the dark one.
constexpr uint8_t kLight = 0x7F, kDark = 0x70;

// Interior of a centred box of n lines and width w on the 80 x 25 screen.
kit::Rect Interior(int n, int w) {
  // Coordinates start at 1 and the divisions round down. The inside has n + 4 rows: for n = 1 and
  // w = 34, x1 = 23 + 1 = 24 and y1 = 10 + 1 = 11, ending at (57, 15). The frame is one cell
  // outside this rectangle, so tests reach it with x1 - 1 or y2 + 1.
  const int x1 = (80 - w) / 2 + 1, y1 = (25 - (n + 4)) / 2 + 1;
  return {x1, y1, x1 + w - 1, y1 + n + 3};
}

// A carriage return in the string separates lines, so "A\rBBBB" becomes two.
LongText Long(const std::string& s) {
  LongText t;
  LongTextAppend(t, s);
  return t;
}

// Shorthand for the left-aligned box with all three buttons, the kind where No and Cancel are
// distinct answers.
Answer Long3(const std::string& title, const std::string& text) {
  return LongMessageBox(title, Long(text), {.alignment = 'L', .kind = LongBoxKind::kYesNoCancel});
}

TEST(OkBox, ShortTextGivesTheNarrowestBoxWithTheButtonCentred) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  OkBox(" Information ", "Hi");
  // This is the screen at the last key, with the box still up; kit::Screen() further down is the
  // live one after the box has closed.
  const kit::CellScreen& s = p.AtLastEvent();
  const kit::Rect in = Interior(1, 34);  // (24, 11)-(57, 15)
  // A short text leaves the width at its minimum of 34, so "Hi" starts (34 - 2) / 2 = 16 columns
  // in, at column 40.
  EXPECT_EQ(s.Text(in.y1 + 1, in.x1 + 16, in.x1 + 17), "Hi");  // centred on row 2
  // "O&k" at ((34 - 9) div 2) + 1 on row n + 3.
  EXPECT_EQ(s.At(in.x1 + 12, in.y1 + 3).attr, 0x2F);  // the focused default button
  EXPECT_EQ(FindText("Ok", s).value().row, in.y1 + 3);
  // The label is centred in the button as "   Ok   ", which puts the O three cells after the
  // button's left end.
  EXPECT_EQ(s.At(in.x1 + 12 + 3, in.y1 + 3).ch, 'O');
  EXPECT_EQ(s.At(in.x1 + 12 + 4, in.y1 + 3).attr, 0x2E);  // the hot letter

  // 3-D frame of the grey palette, title in the middle of the top edge.
  EXPECT_EQ(s.At(in.x1 - 1, in.y1 - 1), (kit::Cell{0xDA, kLight}));
  // The bottom left corner still belongs to the light left edge, although the bottom line beside
  // it is dark. In the same way the top right corner is dark.
  EXPECT_EQ(s.At(in.x1 - 1, in.y2 + 1), (kit::Cell{0xC0, kLight}));
  EXPECT_EQ(s.At(in.x2 + 1, in.y1 - 1), (kit::Cell{0xBF, kDark}));
  EXPECT_EQ(s.At(in.x2 + 1, in.y2 + 1), (kit::Cell{0xD9, kDark}));
  EXPECT_EQ(s.At(in.x1 + 5, in.y2 + 1), (kit::Cell{0xC4, kDark}));
  EXPECT_EQ(s.At(in.x2 + 1, in.y1 + 2), (kit::Cell{0xB3, kDark}));
  EXPECT_EQ(s.At(in.x1 - 1, in.y1 + 2), (kit::Cell{0xB3, kLight}));
  const ScreenPos title = FindText(" Information ", s).value();
  EXPECT_EQ(title.row, in.y1 - 1);
  EXPECT_EQ(s.At(title.col, title.row).attr, 0x7F);
  // Close box and shadow.
  EXPECT_EQ(s.Text(in.y1 - 1, in.x1 + 1, in.x1 + 3), "[\xFE]");
  EXPECT_EQ(s.At(in.x1 + 2, in.y1 - 1).attr, 0x7A);
  // The shadow is shifted: it runs down the column just right of the frame and along the row just
  // below it, recolouring those cells.
  EXPECT_EQ(s.At(in.x2 + 2, in.y1).attr, 0x08);
  EXPECT_EQ(s.At(in.x1 + 5, in.y2 + 2).attr, 0x08);
  // The screen underneath comes back.
  EXPECT_EQ(kit::Screen().Text(in.y1 + 1), std::string(80, ' '));
  EXPECT_EQ(p.Pending(), 0u);
}

TEST(OkBox, LongTextWrapsIntoFourLinesAtColumnThree) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEsc);
  std::string text;
  // Twelve words fill a line of 59 characters, so sixty words would need five lines. The box keeps
  // four, and the row below them stays blank.
  for (int i = 0; i < 60; ++i) text += "word ";  // 300 characters
  OkBox(" Error! ", text);
  const kit::CellScreen& s = p.AtLastEvent();
  // Beyond the longest line the width has two columns of margin on either side, 59 + 4 = 63, which
  // is why the text starts two cells in.
  const kit::Rect in = Interior(4, 63);  // longest line 59 + 4
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(s.Text(in.y1 + 1 + line, in.x1 + 2, in.x1 + 5), "word") << line;
  }
  EXPECT_EQ(s.Text(in.y1 + 5, in.x1, in.x2), std::string(63, ' '));  // the empty row n + 2
  EXPECT_EQ(s.At(in.x1 - 1, in.y1 - 1).ch, 0xDA);
}

// A 40-character title is longer than the box is wide, yet the width remains 34. LongMessageBox
// differs: there the title does count.
TEST(OkBox, TheTitleDoesNotWidenIt) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  OkBox(std::string(40, 'T'), "x");
  const kit::Rect in = Interior(1, 34);
  EXPECT_EQ(p.AtLastEvent().At(in.x1 - 1, in.y1 - 1).ch, 0xDA);
  EXPECT_EQ(p.AtLastEvent().At(in.x2 + 1, in.y1 - 1).ch, 0xBF);
}

// The script with Space, the arrows and Tab ends in a hot letter. Had any of the earlier keys
// closed the box, the rest would still be pending. Hot letters work in either case.
TEST(OkBox, EndsOnEveryWayOutAndNothingElse) {
  const kit::Rect in = Interior(1, 34);
  // The box ends as the button goes down on the close mark.
  const auto close = [&](ScreenProbe& p) { p.Push(kit::Event::Mouse(kit::EventType::kMouseDown, in.x1 + 2, in.y1 - 1)); };
  const std::function<void(ScreenProbe&)> ways[] = {
      [](ScreenProbe& p) { p.Press(Key::kEnter); },
      [](ScreenProbe& p) { p.Press(Key::kEsc); },
      [](ScreenProbe& p) { p.Type("k"); },
      [](ScreenProbe& p) { p.Type(" ").Press(Key::kUp).Press(Key::kDown).Press(Key::kTab).Type("K"); },
      [](ScreenProbe& p) { p.RightClick(1, 1); },
      close,
  };
  for (const auto& way : ways) {
    ScreenProbe& p = UseProbe();
    way(p);
    OkBox(" T ", "text");
    EXPECT_EQ(p.Pending(), 0u);
  }
}

// One scripted way to end a box and the answer it must give; `what` names the case in a failure
// message.
struct AnswerCase {
  const char* what;
  std::function<void(ScreenProbe&)> keys;
  Answer result;
};

// Only the first button gives kYes. Escape, the close box and the right mouse button cannot be
// told from the second button, so a caller that needs a separate cancel has to use LongMessageBox.
TEST(TwoButtonBox, AnswersYesForTheFirstButtonAndNoForAnyOtherEnd) {
  const kit::Rect in = Interior(1, 34);
  // Two 8-column buttons with a gap of 4 take 20 columns, so the first starts (34 - 20) / 2 = 7
  // cells in, at column 31, and the second 12 further on, at 43. The clicks aim two cells inside a
  // button.
  const int firstCol = in.x1 + (34 - 20) / 2, row = in.y1 + 3;
  const AnswerCase answers[] = {
      {"Enter", [](ScreenProbe& p) { p.Press(Key::kEnter); }, Answer::kYes},
      {"Esc", [](ScreenProbe& p) { p.Press(Key::kEsc); }, Answer::kNo},
      {"hot letter of the first", [](ScreenProbe& p) { p.Type("g"); }, Answer::kYes},
      {"hot letter of the second", [](ScreenProbe& p) { p.Type("S"); }, Answer::kNo},
      {"Tab, Enter", [](ScreenProbe& p) { p.Press(Key::kTab).Press(Key::kEnter); }, Answer::kNo},
      {"Tab, Shift-Tab, Enter",
       [](ScreenProbe& p) { p.Press(Key::kTab).Press(Key::kShiftTab).Press(Key::kEnter); }, Answer::kYes},
      {"Space goes on", [](ScreenProbe& p) { p.Type(" ").Press(Key::kTab).Type(" ").Press(Key::kEsc); }, Answer::kNo},
      {"Down and Up do nothing",
       [](ScreenProbe& p) { p.Press(Key::kDown).Press(Key::kUp).Press(Key::kEnter); }, Answer::kYes},
      {"click on the second", [=](ScreenProbe& p) { p.Click(firstCol + 12 + 2, row); }, Answer::kNo},
      {"click on the first", [=](ScreenProbe& p) { p.Click(firstCol + 2, row); }, Answer::kYes},
      {"close box",
       [=](ScreenProbe& p) { p.Push(kit::Event::Mouse(kit::EventType::kMouseDown, in.x1 + 2, in.y1 - 1)); }, Answer::kNo},
      {"right button", [](ScreenProbe& p) { p.RightClick(40, 12); }, Answer::kNo},
      {"a click elsewhere goes on",
       [](ScreenProbe& p) { p.Click(1, 1).Click(40, 12).Press(Key::kEnter); }, Answer::kYes},
  };
  for (const AnswerCase& a : answers) {
    ScreenProbe& p = UseProbe();
    a.keys(p);
    EXPECT_EQ(TwoButtonBox(" Q ", "Which?", "&Go", "&Stop"), a.result) << a.what;
    EXPECT_EQ(p.Pending(), 0u) << a.what;
  }
}

TEST(TwoButtonBox, ButtonsTwelveColumnsApartInTheMiddle) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  (void)TwoButtonBox(" Q ", "Which?", "&Go", "&Stop");  // the layout is checked here
  const kit::CellScreen& s = p.AtLastEvent();
  const kit::Rect in = Interior(1, 34);
  const int first = in.x1 + (34 - 20) / 2;  // interior column 8
  EXPECT_EQ(s.Text(in.y1 + 3, first, first + 7), "   Go   ");
  EXPECT_EQ(s.Text(in.y1 + 3, first + 12, first + 19), "  Stop  ");
  // The second button has the unfocused colour, since the focus starts on the first. That is why a
  // bare Enter answers yes.
  EXPECT_EQ(s.At(first + 12, in.y1 + 3).attr, 0x20);
}

// The dialog table is shared, so a program that binds the arrows for its own dialogs binds them
// for the boxes too. If Down moved the focus here, Enter would press the second button and the
// answer would be kNo.
TEST(TwoButtonBox, ArrowCommandsOfTheMergeProgramDoNothing) {
  kit::CommandTable& table = kit::Commands(kit::TableKind::kDialog);
  table.Bind(Key::kUp, kit::kCmdArrowUp);
  table.Bind(Key::kDown, kit::kCmdArrowDown);
  ScreenProbe& p = UseProbe();
  p.Press(Key::kDown).Press(Key::kEnter);
  const Answer result = TwoButtonBox(" Q ", "Which?", "&Go", "&Stop");
  // Unbound before the check, so that the bindings do not leak into later tests.
  table.Bind(Key::kUp, kit::kCmdNone);
  table.Bind(Key::kDown, kit::kCmdNone);
  EXPECT_EQ(result, Answer::kYes);
}

TEST(YesNoBox, YesOnlyWhenTheAnswerWasYes) {
  UseProbe().Press(Key::kEsc);
  EXPECT_EQ(YesNoBox(" Warning ", "Save changes?"), Answer::kNo);
  UseProbe().Type("n");
  EXPECT_EQ(YesNoBox(" Warning ", "Save changes?"), Answer::kNo);
  UseProbe().Type("y");
  EXPECT_EQ(YesNoBox(" Warning ", "Save changes?"), Answer::kYes);
}

// A key pressed before the box appeared must not answer it. Each swallowed key here would have
// meant yes, so the No and the Cancel prove that only the later Escape was heard.
TEST(MessageBoxes, AKeyTypedAheadIsSwallowed) {
  UseProbe().TypeAhead(kit::Event::OfKey(Key::kEnter)).Press(Key::kEsc);
  EXPECT_EQ(TwoButtonBox(" Q ", "Sure?", "&Yes", "&No"), Answer::kNo);
  // The long box drops one key itself and one more while its dialog is built.
  UseProbe().TypeAhead(kit::Event::OfChar('y')).TypeAhead(kit::Event::OfKey(Key::kEnter)).Press(Key::kEsc);
  EXPECT_EQ(Long3(" Q ", "Sure?"), Answer::kCancel);
}

// Escape and the close box answer kCancel here, not kNo as in the two-button box.
TEST(LongMessageBox, YesNoCancelRowAndItsAnswers) {
  const std::string title(40, 'T');
  // The title's 40 characters plus 8 give a width of 48, more than the 38 this box has at least.
  const kit::Rect in = Interior(1, 48);  // the title widens it
  // Three 8-column buttons with two gaps of 4 take 32 columns. The row starts (48 - 32) / 2 = 8
  // cells in, so Yes, No and Cancel are at columns 25, 37 and 49.
  const int yes = in.x1 + (48 - 32) / 2, row = in.y1 + 3;
  const AnswerCase answers[] = {
      {"Enter", [](ScreenProbe& p) { p.Press(Key::kEnter); }, Answer::kYes},
      {"y", [](ScreenProbe& p) { p.Type("y"); }, Answer::kYes},
      {"n", [](ScreenProbe& p) { p.Type("n"); }, Answer::kNo},
      {"c", [](ScreenProbe& p) { p.Type("C"); }, Answer::kCancel},
      {"Tab Tab Enter", [](ScreenProbe& p) { p.Press(Key::kTab).Press(Key::kTab).Press(Key::kEnter); }, Answer::kCancel},
      {"Space goes on", [](ScreenProbe& p) { p.Type(" ").Press(Key::kTab).Type(" ").Type("n"); }, Answer::kNo},
      {"Esc", [](ScreenProbe& p) { p.Press(Key::kEsc); }, Answer::kCancel},
      {"close box", [=](ScreenProbe& p) { p.Click(in.x1 + 2, in.y1 - 1); }, Answer::kCancel},
      {"click on No", [=](ScreenProbe& p) { p.Click(yes + 12 + 1, row); }, Answer::kNo},
  };
  for (const AnswerCase& a : answers) {
    ScreenProbe& p = UseProbe();
    a.keys(p);
    EXPECT_EQ(Long3(title, "One"), a.result) << a.what;
    const kit::CellScreen& s = p.AtLastEvent();
    EXPECT_EQ(s.Text(row, yes, yes + 7), "  Yes   ") << a.what;
    EXPECT_EQ(s.Text(row, yes + 12, yes + 19), "   No   ") << a.what;
    EXPECT_EQ(s.Text(row, yes + 24, yes + 31), " Cancel ") << a.what;
    EXPECT_EQ(s.At(in.x1 - 1, in.y1 - 1).ch, 0xDA) << a.what;
  }
}

// Escape gives kCancel even for kinds that show no Cancel button, and Ok counts as kYes. Callers
// therefore have to expect kCancel from every kind.
TEST(LongMessageBox, OkAndYesNoKinds) {
  const kit::Rect in = Interior(1, 38);
  struct KindCase { LongBoxKind kind; int firstCol; std::string label; Key key; Answer result; };
  // The single button is centred as if it were 9 columns wide, so it starts 29 / 2 = 14 cells in;
  // the pair starts 18 / 2 = 9 cells in.
  const KindCase kinds[] = {
      {LongBoxKind::kOk, (38 - 9) / 2, "   Ok   ", Key::kEnter, Answer::kYes},
      {LongBoxKind::kOk, (38 - 9) / 2, "   Ok   ", Key::kEsc, Answer::kCancel},
      {LongBoxKind::kYesNo, (38 - 20) / 2, "  Yes   ", Key::kEnter, Answer::kYes},
      {LongBoxKind::kYesNo, (38 - 20) / 2, "  Yes   ", Key::kEsc, Answer::kCancel},
  };
  for (const KindCase& k : kinds) {
    ScreenProbe& p = UseProbe();
    p.Press(k.key);
    EXPECT_EQ(LongMessageBox(" I ", Long("x"), {.kind = k.kind}), k.result);
    EXPECT_EQ(p.AtLastEvent().Text(in.y1 + 3, in.x1 + k.firstCol, in.x1 + k.firstCol + 7), k.label)
        << static_cast<int>(k.kind);
  }
  UseProbe().Type("n");
  EXPECT_EQ(LongMessageBox(" I ", Long("x"), {.kind = LongBoxKind::kYesNo}), Answer::kNo);
}

// 'L' sets several lines flush at the third column, and the default centres each line by its own
// length: in 38 columns "A" starts 18 cells in and "BBBB" 17. A single line is centred even when
// 'L' is asked for, "Single" at (38 - 6) / 2 = 16.
TEST(LongMessageBox, AlignmentOfSeveralLinesAndOfOne) {
  const std::string text = "A\rBBBB";
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  (void)LongMessageBox(" I ", Long(text), {.alignment = 'L'});
  const kit::Rect in = Interior(2, 38);
  EXPECT_EQ(p.AtLastEvent().At(in.x1 + 2, in.y1 + 1).ch, 'A');   // column 3
  EXPECT_EQ(p.AtLastEvent().At(in.x1 + 2, in.y1 + 2).ch, 'B');

  ScreenProbe& c = UseProbe();
  c.Press(Key::kEnter);
  (void)LongMessageBox(" I ", Long(text), {});
  EXPECT_EQ(c.AtLastEvent().At(in.x1 + (38 - 1) / 2, in.y1 + 1).ch, 'A');
  EXPECT_EQ(c.AtLastEvent().Text(in.y1 + 2, in.x1 + (38 - 4) / 2, in.x1 + (38 - 4) / 2 + 3), "BBBB");

  ScreenProbe& one = UseProbe();
  one.Press(Key::kEnter);
  (void)LongMessageBox(" I ", Long("Single"), {.alignment = 'L'});
  const kit::Rect in1 = Interior(1, 38);
  EXPECT_EQ(one.AtLastEvent().Text(in1.y1 + 1, in1.x1 + 16, in1.x1 + 21), "Single");
}

TEST(LongMessageBox, TakesTheCallersPaletteAndWindowOptions) {
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEnter);
  (void)LongMessageBox(" I ", Long("x"),
                       {.palette = &BluePalette, .explode = true, .explodeDelay = 5, .moveBar = true, .closeBox = false});
  const kit::CellScreen& s = p.AtLastEvent();
  const kit::Rect in = Interior(1, 38);
  // Same frame shape as in the grey box, but with the light and dark line colours of the blue
  // palette.
  EXPECT_EQ(s.At(in.x1 - 1, in.y1 - 1), (kit::Cell{0xDA, 0x19}));
  EXPECT_EQ(s.At(in.x2 + 1, in.y2 + 1), (kit::Cell{0xD9, 0x10}));
  EXPECT_EQ(s.At(in.x1 + 5, in.y1 + 1).attr, 0x1E);
  EXPECT_NE(s.Text(in.y1 - 1, in.x1 + 1, in.x1 + 3), "[\xFE]");  // no close box asked
  EXPECT_GT(p.SleptMs(), 0u);                                     // exploded
}

// Too many lines is fatal, not cut short as in OkBox: the process exits with code 1, so callers
// must keep their text within 17 lines. The Enter closes the error box, after which the child can
// exit.
TEST(LongMessageBoxDeathTest, AnEighteenthLineEndsTheProgramAfterTheErrorBox) {
  std::string text;
  for (int i = 0; i < 18; ++i) text += "line\r";
  EXPECT_EXIT(
      {
        ScreenProbe& p = UseProbe();
        p.PrintScreens();
        p.Press(Key::kEnter);
        (void)Long3(" Warning ", text);
      },
      testing::ExitedWithCode(1), "Attempted to display too many lines\\.");
}

// The largest text allowed. The final carriage return is cut off so that it cannot count as the
// start of another line.
TEST(LongMessageBox, SeventeenLinesOpenTheBox) {
  std::string text;
  for (int i = 0; i < 17; ++i) text += "line" + std::to_string(i) + "\r";
  ScreenProbe& p = UseProbe();
  p.Press(Key::kEsc);
  EXPECT_EQ(Long3(" Warning ", text.substr(0, text.size() - 1)), Answer::kCancel);
  EXPECT_TRUE(FindText("line16", p.AtLastEvent()).has_value());
  // With 17 lines the inside starts at row (25 - 21) / 2 + 1 = 3, so the first line of text is on
  // row 4.
  EXPECT_EQ(FindText("line0", p.AtLastEvent()).value().row, Interior(17, 38).y1 + 1);
}

// With nobody to ask, questions take the answer of an Escape, so nothing is confirmed by default.
// The long box with only an Ok button is the exception and returns kYes, as it merely informs.
TEST(MessageBoxes, WithoutAScreenTheyPrintAndAnswerAsCancelled) {
  kit::UseBackend(std::make_unique<kit::ConsoleBackend>());
  testing_support::BoxRecorder boxes;
  OkBox(" Error! ", "Disk full.");
  const Answer two = TwoButtonBox(" Warning ", "Go on?", "&Yes", "&No");
  const Answer yesNo = YesNoBox(" Warning ", "Save?");
  const Answer ok = LongMessageBox(" Done! ", Long("All\r\nfine."), {.explode = true, .explodeDelay = 3});
  const Answer question = Long3(" Warning! ", "Overwrite?");
  const std::string err = boxes.Take();
  EXPECT_EQ(two, Answer::kNo);
  EXPECT_EQ(yesNo, Answer::kNo);
  EXPECT_EQ(ok, Answer::kYes);
  EXPECT_EQ(question, Answer::kCancel);
  EXPECT_NE(err.find("Error!: Disk full."), std::string::npos);
  // The title loses its outer blanks and the line break in the text becomes one space, so each box
  // is a single line of output.
  EXPECT_NE(err.find("Done!: All fine."), std::string::npos);
}

}  // namespace
}  // namespace dialogs
