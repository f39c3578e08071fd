/*
 * Drives the file dialog through scripted keys and mouse events on a headless screen, over a
 * temporary drive C: whose files are written beforehand. Building a dialog already reads its
 * directory, so lists, pattern and status can be checked before a run. Keys are queued first and
 * Run then consumes them until a command ends it, so a script that leaves the dialog open has to
 * finish with Esc. A dialog may be run again and keeps its directory, pattern and focus, which
 * several tests use to check one stage at a time. Tests that drop rights or memory do so in a
 * child process, leaving the others unaffected.
 */
#include "kit/file_list_dialog.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "dos/drives.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"
#include "support/headless_screen.h"
#include "support/temp_drive.h"

namespace kit {
namespace {

using Items = std::vector<std::string>;

// Mouse positions below are counted from this corner, starting at 1: interior column 5, row 9 is
// screen cell 17+5-1, 6+9-1, that is 21, 14.
constexpr Rect kInterior{17, 6, 63, 20};
// Positions for At(), which must follow the order in which the dialog creates its controls. Tab
// goes from the name straight to the files and then to the directories, passing over the directory
// field.
constexpr int kName = 0, kDirField = 1, kFiles = 2, kDirs = 3;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // g++
#elif defined(__has_feature)
// This needs a branch of its own: a compiler without __has_feature could not parse the call, even
// in a condition that is false.
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);  // clang++
#else
constexpr bool kAddressSanitizer = false;
#endif

// Bytes of address space this process has mapped.
size_t AddressSpaceInUse() {
  // The first number in statm is the total program size in pages, hence the multiplication by the
  // page size. If the file cannot be opened or parsed the result is 0.
  size_t pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Gives the tests a DATA directory with four files and two subdirectories. The expected lists
// spell out these names, so a file added here changes the results of many tests.
class FileDialogTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    // Writing a file also brings its directory into being. EMPTY therefore holds a README, which
    // no *.TML search finds.
    for (const char* f : {"DATA/JOB1.TML", "DATA/JOB2.TML", "DATA/OLD.BAK", "DATA/NOTES.TXT",
                          "DATA/SUB/A.TML", "DATA/EMPTY/README"}) {
      drive_.Write(f, "x");
    }
  }

  // The cast is unchecked: the index must be that of a string field, kName or kDirField.
  static std::string Field(FileDialog& d, int index) {
    return static_cast<StringField&>(d.At(index)).Text();
  }
  // Unchecked as well; only kFiles and kDirs may be passed.
  static const Items& List(FileDialog& d, int index) {
    return static_cast<PickList&>(d.At(index)).Items();
  }
  // Runs the dialog, which must stay open until the final Esc.
  static void RunToEsc(FileDialog& d) { EXPECT_EQ(d.Run(), kCmdQuit); }

  // Must stay declared before keys_, whose initializer takes the script from it.
  testing_support::HeadlessScreen screen_;
  HeadlessBackend* keys_ = &screen_.Script();
};

TEST_F(FileDialogTest, StartsInTheMasksDirectoryWithItsPattern) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  ASSERT_EQ(d.Status(), 0);
  EXPECT_EQ(d.Directory(), "C:\\DATA");
  EXPECT_EQ(d.Pattern(), "*.TML");
  EXPECT_EQ(Field(d, kName), "*.TML");
  EXPECT_EQ(List(d, kFiles), (Items{"JOB1.TML", "JOB2.TML"}));
  // The parent comes first, then the subdirectories by name, then the drives in brackets. The mask
  // does not filter this list.
  EXPECT_EQ(List(d, kDirs), (Items{"..", "EMPTY", "SUB", "[C:]"}));
  keys_->Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(Field(d, kDirField), "C:\\DATA");
}

TEST_F(FileDialogTest, AnEmptyMaskIsEverythingInTheCurrentDirectory) {
  ASSERT_EQ(dos::ChangeDirectory("C:\\DATA"), 0);
  FileDialog d(kInterior, ColorSet{}, "");
  EXPECT_EQ(d.Directory(), "C:\\DATA");
  EXPECT_EQ(d.Pattern(), "*.*");
  // Sorted by name, not in the order written: SetUp creates OLD.BAK before NOTES.TXT.
  EXPECT_EQ(List(d, kFiles), (Items{"JOB1.TML", "JOB2.TML", "NOTES.TXT", "OLD.BAK"}));

  FileDialog root(kInterior, ColorSet{}, "C:\\");
  EXPECT_EQ(root.Directory(), "C:\\");
  EXPECT_EQ(List(root, kDirs), (Items{"DATA", "[C:]"}));  // no parent above the root
}

TEST_F(FileDialogTest, AMissingDirectoryIsTheCreationStatus) {
  // The status comes from the constructor alone, so these dialogs are never run.
  EXPECT_EQ(FileDialog(kInterior, ColorSet{}, "C:\\NOSUCH\\*.TML").Status(), kErrPathNotFound);
  EXPECT_EQ(FileDialog(kInterior, ColorSet{}, "Q:\\*.TML").Status(), kErrInvalidDrive);
}

TEST_F(FileDialogTest, ATypedNameEndsTheDialogCompletedWithTheDirectory) {
  // A relative name is joined to C:\DATA, a leading backslash keeps only the drive, and a full
  // path stands by itself. The typed case survives except for the drive letter, and job1 gains no
  // extension from the mask. The file need not exist: there is no x.tml at the root.
  const struct { std::string typed, chosen; } cases[] = {
      {"job1", "C:\\DATA\\job1"},
      {"sub\\a.tml", "C:\\DATA\\sub\\a.tml"},
      {"\\x.tml", "C:\\x.tml"},
      {"c:\\data\\notes.txt", "C:\\data\\notes.txt"},
  };
  for (const auto& c : cases) {
    FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
    // The field starts out holding *.TML; the first typed character replaces it, so no clearing
    // key is needed.
    keys_->Type(c.typed).Press(Key::kEnter);
    EXPECT_EQ(d.Run(), kCmdSelect) << c.typed;
    EXPECT_EQ(d.FileName(), c.chosen);
  }
}

TEST_F(FileDialogTest, APatternTypedIntoTheNameReadsTheListsAgain) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // Enter on a pattern searches and leaves the dialog open, so the Esc queued next is what ends
  // the run.
  keys_->Type("*.bak").Press(Key::kEnter);
  keys_->Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Pattern(), "*.BAK");
  EXPECT_EQ(List(d, kFiles), Items{"OLD.BAK"});

  // Resolved against the directory left by the first run: C:\DATA plus sub gives C:\DATA\SUB.
  keys_->Type("sub\\*.*").Press(Key::kEnter).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\DATA\\SUB");
  EXPECT_EQ(d.Pattern(), "*.*");
  EXPECT_EQ(List(d, kFiles), Items{"A.TML"});
}

TEST_F(FileDialogTest, ListErrorsAreReportedAndChangeNothing) {
  std::vector<std::pair<int, std::string>> reports;
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  d.SetErrorProc([&](int code, const std::string& m) { reports.emplace_back(code, m); });
  keys_->Type("nosuch\\*.tml").Press(Key::kEnter);
  // After a failed search the typed text is still in the field, so Ctrl-Y empties it before the
  // next entry.
  keys_->Ctrl('Y').Type("q:*.tml").Press(Key::kEnter);
  keys_->Ctrl('Y').Type("*.xyz").Press(Key::kEnter).Press(Key::kEsc);
  RunToEsc(d);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], std::make_pair(static_cast<int>(kErrPathNotFound), std::string("Path not found")));
  EXPECT_EQ(reports[1], std::make_pair(static_cast<int>(kErrInvalidDrive), std::string("Invalid drive")));
  EXPECT_EQ(reports[2], std::make_pair(static_cast<int>(kErrNoMatchingFiles), std::string("No matching files")));
  EXPECT_EQ(d.Directory(), "C:\\DATA");
  EXPECT_EQ(d.Pattern(), "*.XYZ");  // a search that found nothing still applies
  EXPECT_TRUE(List(d, kFiles).empty());
}

// A directory that may be entered but not read is not shown as empty ("No
// matching files"): the dialog cannot go there and stays where it was. Root
// reads any directory, so the dialog runs as nobody then.
TEST_F(FileDialogTest, ADirectoryThatCannotBeReadIsNotEntered) {
  drive_.Write("DATA/LOCKED/A.TML", "x");
  // The unprivileged user must be able to pass through the drive's root, or the dialog would fail
  // before it got to LOCKED.
  ASSERT_EQ(chmod(drive_.root().c_str(), 0755), 0);
  // Execute permission without read: the directory can be entered, but its names cannot be listed.
  ASSERT_EQ(chmod(drive_.Host("DATA/LOCKED").c_str(), 0111), 0);
  const auto run = [this] {
    // The group goes first, because once the user id is dropped the process may no longer change
    // its group. Code 99 sets a failed switch apart from a failed check, which gives 1.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(99);
    std::vector<std::pair<int, std::string>> reports;
    FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
    d.SetErrorProc([&](int code, const std::string& m) { reports.emplace_back(code, m); });
    keys_->Type("locked\\*.tml").Press(Key::kEnter).Press(Key::kEsc);
    const bool told = d.Run() == kCmdQuit && d.Directory() == "C:\\DATA" &&
                      reports == std::vector<std::pair<int, std::string>>{
                                     {kErrPathNotFound, "Path not found"}};
    // Leaves the child at once, without destructors or exit handlers, so it does not try to clear
    // away the drive the parent still uses.
    std::_Exit(told ? 0 : 1);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  ASSERT_EQ(chmod(drive_.Host("DATA/LOCKED").c_str(), 0755), 0);  // so that the drive can go
}

// No table caps the lists: a directory of thousands (far more than a
// fixed table of some hundreds would hold) lists whole, silently.
TEST_F(FileDialogTest, EveryFileIsListedAndEndReachesTheLast) {
  constexpr int kMany = 3000;
  for (int i = 0; i < kMany; ++i) {
    char name[16];
    // Four padded digits make name order equal number order, so F2999.TXT is the last entry.
    std::snprintf(name, sizeof name, "F%04d.TXT", i);
    drive_.Write(std::string("MANY/") + name, "");
  }
  std::vector<std::pair<int, std::string>> reports;
  FileDialog d(kInterior, ColorSet{}, "C:\\MANY\\*.TXT");
  d.SetErrorProc([&](int code, const std::string& m) { reports.emplace_back(code, m); });
  // Tab enters the file list, End goes to its last entry and Enter chooses it.
  keys_->Press(Key::kTab).Press(Key::kEnd).Press(Key::kEnter);
  EXPECT_EQ(d.Run(), kCmdSelect);
  EXPECT_EQ(List(d, kFiles).size(), static_cast<size_t>(kMany));
  EXPECT_EQ(d.FileName(), "C:\\MANY\\F2999.TXT");
  EXPECT_TRUE(reports.empty());
}

// What memory cannot hold is cut short and said once, as the first run
// starts: in a child whose address space ends a little above what it uses.
TEST_F(FileDialogTest, AListingMemoryCannotHoldIsReportedOnce) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs the address space";
  // Names of 19 to 22 characters: 4000 of them take over 80 KB for the text alone, before any
  // string or vector overhead.
  for (int i = 0; i < 4000; ++i) drive_.Write("MANY/A_LONGER_NAME_" + std::to_string(i) + ".TXT", "");
  const auto run = [this] {
    std::vector<std::pair<int, std::string>> reports;
    // Room is set aside before the limit falls, so that recording a report does not have to
    // enlarge the vector when memory is short.
    reports.reserve(4);
    // Queued before the limit for the same reason, one Esc for each of the two runs.
    keys_->Press(Key::kEsc).Press(Key::kEsc);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // Leaves 256 KB above what is mapped now. Only the soft limit is lowered, and only in the
    // child.
    limit.rlim_cur = AddressSpaceInUse() + (256u << 10);
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(98);
    FileDialog d(kInterior, ColorSet{}, "C:\\MANY\\*.TXT");
    d.SetErrorProc([&](int code, const std::string& m) { reports.emplace_back(code, m); });
    // The error procedure is set after the lists were read, so the shortage has to be kept until
    // the first run. The second run must add no further report.
    const bool ran = d.Run() == kCmdQuit && d.Run() == kCmdQuit;
    const bool told = reports.size() == 1 && reports[0].first == kErrTooManyFiles &&
                      reports[0].second == "Too many files";
    std::_Exit(ran && told && d.IsShown() ? 0 : 1);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(FileDialogTest, EnterOnAnEmptyFileListDoesNothing) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\EMPTY\\*.TML");
  EXPECT_TRUE(List(d, kFiles).empty());
  // Had Enter ended the run, Esc would be left in the queue; the Pending check below rules that
  // out.
  keys_->Press(Key::kTab).Press(Key::kEnter).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Current(), kFiles);
  EXPECT_EQ(keys_->Pending(), 0u);
}

TEST_F(FileDialogTest, MovingInTheFileListCopiesTheNameAndEnterChoosesIt) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  keys_->Press(Key::kTab).Press(Key::kDown).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(Field(d, kName), "JOB2.TML");
  // Focus and highlight outlast the first run, so Enter alone chooses JOB2.TML.
  keys_->Press(Key::kEnter);
  EXPECT_EQ(d.Run(), kCmdSelect);
  EXPECT_EQ(d.FileName(), "C:\\DATA\\JOB2.TML");
}

// The merge program binds Up and Down in the dialog table to its arrow
// commands: the lists still move their highlight, elsewhere the arrows move
// between controls.
TEST_F(FileDialogTest, TheWheelOverAListFocusesAndMovesIt) {
  // Numbers from 10 to 29 have two digits each, so entry n, counted from 0, is F followed by 10+n.
  for (int i = 0; i < 20; ++i) drive_.Write("LONG/F" + std::to_string(10 + i) + ".TXT", "");
  FileDialog d(kInterior, ColorSet{}, "C:\\LONG\\*.TXT");
  const auto wheel = [&](EventType t, int col, int row) {
    keys_->Push(Event::Mouse(t, kInterior.x1 + col - 1, kInterior.y1 + row - 1));
  };
  wheel(EventType::kWheelDown, 5, 9);  // over the files list
  wheel(EventType::kWheelDown, 5, 9);
  keys_->Then([&] {
    EXPECT_EQ(d.Current(), kFiles);
    // One wheel step moves three entries: 0 to 3 to 6. The step up below goes back to 3, which is
    // F13.TXT.
    EXPECT_EQ(static_cast<PickList&>(d.At(kFiles)).Highlighted(), 6);
    EXPECT_EQ(Field(d, kName), "F16.TXT");
  });
  wheel(EventType::kWheelUp, 5, 9);
  keys_->Then([&] { EXPECT_EQ(Field(d, kName), "F13.TXT"); });
  wheel(EventType::kWheelDown, 40, 8);  // over a button: nothing
  wheel(EventType::kWheelDown, 25, 8);  // over the directories list
  keys_->Then([&] { EXPECT_EQ(d.Current(), kDirs); });
  keys_->Press(Key::kEsc);
  RunToEsc(d);
  // Still 3: the wheel over the button and over the directories left this highlight alone.
  EXPECT_EQ(static_cast<PickList&>(d.At(kFiles)).Highlighted(), 3);
}

TEST_F(FileDialogTest, TheArrowCommandsOfTheMergeProgramMoveInTheLists) {
  // The table is shared by the whole program, so the bindings are taken out again right after the
  // run, before the results are checked.
  CommandTable& table = Commands(TableKind::kDialog);
  table.Bind(Key::kUp, kCmdArrowUp);
  table.Bind(Key::kDown, kCmdArrowDown);
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // The first Down leaves the name field for the files. The other three move the highlight 0 to 1,
  // back to 0 and to 1 again.
  keys_->Press(Key::kDown).Press(Key::kDown).Press(Key::kUp).Press(Key::kDown);
  keys_->Press(Key::kTab).Press(Key::kDown).Press(Key::kEsc);
  const int end = d.Run();
  table.Bind(Key::kUp, kCmdNone);
  table.Bind(Key::kDown, kCmdNone);
  EXPECT_EQ(end, kCmdQuit);
  EXPECT_EQ(d.Current(), kDirs);
  EXPECT_EQ(Field(d, kName), "EMPTY\\*.TML");
  EXPECT_EQ(static_cast<PickList&>(d.At(kFiles)).Highlighted(), 1);
}

TEST_F(FileDialogTest, TheDirectoryListShowsItsTargetAndChangesIntoIt) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // Two Tabs reach the directories; two Downs go from .. past EMPTY to SUB.
  keys_->Press(Key::kTab).Press(Key::kTab).Press(Key::kDown).Press(Key::kDown).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(Field(d, kName), "SUB\\*.TML");

  keys_->Press(Key::kEnter).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\DATA\\SUB");
  EXPECT_EQ(Field(d, kDirField), "C:\\DATA\\SUB");
  EXPECT_EQ(List(d, kFiles), Items{"A.TML"});
  EXPECT_EQ(List(d, kDirs), (Items{"..", "[C:]"}));

  keys_->Press(Key::kDown).Press(Key::kEsc);  // onto the drive
  RunToEsc(d);
  // With no backslash after the colon, the path means the drive's current directory rather than
  // its root.
  EXPECT_EQ(Field(d, kName), "C:*.TML");
  keys_->Press(Key::kEnter).Press(Key::kEsc);  // the drive's current directory, the root
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\");

  keys_->Press(Key::kEnter).Press(Key::kEsc);  // DATA, the first entry at the root
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\DATA");
  keys_->Press(Key::kEnter).Press(Key::kEsc);  // ".." back up
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\");
}

TEST_F(FileDialogTest, ADirectoryNameInTheFieldChangesIntoIt) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // No wildcard is typed, but the name is that of an existing directory, so Enter changes into it
  // and keeps the pattern instead of returning a file name.
  keys_->Type("sub").Press(Key::kEnter).Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\DATA\\SUB");
  EXPECT_EQ(d.Pattern(), "*.TML");
  EXPECT_EQ(d.Current(), kName);
}

TEST_F(FileDialogTest, TheOkButtonRefusesPatternsAndEmptyNames) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // The name field still holds the pattern: Ok sends the cursor to the files.
  keys_->Alt('K').Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Current(), kFiles);
  EXPECT_EQ(d.Pattern(), "*.TML");

  // Shift-Tab returns from the files to the name. Ok on a directory name enters it and moves on to
  // the files, whereas Enter in the field stays on the name.
  keys_->Press(Key::kShiftTab).Type("sub").Alt('K').Press(Key::kEsc);
  RunToEsc(d);
  EXPECT_EQ(d.Directory(), "C:\\DATA\\SUB");
  EXPECT_EQ(d.Current(), kFiles);

  keys_->Press(Key::kShiftTab).Type("a.tml").Alt('K');
  EXPECT_EQ(d.Run(), kCmdSelect);
  EXPECT_EQ(d.FileName(), "C:\\DATA\\SUB\\a.tml");
}

TEST_F(FileDialogTest, TheHelpButtonCannotBeChosen) {
  FileDialog d(kInterior, ColorSet{}, "C:\\DATA\\*.TML");
  // Relies on the help button being the last control created.
  const Control& help = d.At(d.Count() - 1);
  EXPECT_FALSE(help.CanFocus());
  EXPECT_EQ(help.ButtonCommand(), kCmdHelp);
  for (int i = 0; i < d.Count(); ++i) EXPECT_EQ(d.At(i).HelpIndex(), 0);
  // The click lands on screen cell 57, 18. Neither it nor the letter may end the run, which
  // RunToEsc confirms.
  keys_->Click(kInterior.x1 + 40, kInterior.y1 + 12).Type("h").Press(Key::kEsc);
  RunToEsc(d);
}

}  // namespace
}  // namespace kit
