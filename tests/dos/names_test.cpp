// Host names under DOS names: stable hashed short names, names two entries
// share, the DOS form of created names, and the directory index.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/dir_watch.h"
#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/file.h"
#include "dos/find.h"
#include "dos/located_file.h"
#include "dos/names.h"
#include "dos/replace_file.h"
#include "support/temp_drive.h"

namespace {

using testing_support::DriveTest;

std::vector<std::string> Listing(const std::string& pattern) {
  std::vector<std::string> names;
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(pattern, dos::kAttrDirectory, &rec); rc == dos::kOk; rc = search.FindNext(&rec)) {
    names.push_back(rec.name);
  }
  return names;
}

// The host file a DOS name opens, "" when it opens none.
std::string Opens(const std::string& dosName) {
  const dos::HostPath path = dos::ToHost(dosName);
  return path.error == dos::kOk && path.exists ? path.host : "";
}

void SetTime(const std::string& path, const struct timespec& when) {
  const struct timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The digits come from a hash of the host name alone: saved jobs depend on them.
TEST_F(DriveTest, LongNamesGetHashedShortNamesThatResolveBack) {
  struct Case {
    const char* host;
    const char* shown;
  };
  const Case cases[] = {
      {"quarterly report.txt", "QRVFHT~1.TXT"}, {"my.long.name.html", "MO0F93~1.HTM"},
      {"report.text", "R48H4F~1.TEX"},          {"a b", "AKSLFU~1"},
      {"Long Name", "LEAFOT~1"},                {"\xE6\x97\xA5\xE6\x9C\xAC.txt", nullptr},
      {"readme.txt", "README.TXT"},             {"caf\xC3\xA9.txt", "CAFE.TXT"},  // CP437 130 upper-cases to E
  };
  for (const Case& c : cases) drive_.Write(c.host, c.host);
  drive_.Write(".profile", "hidden");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    const std::string shown = dos::DosNameOf(drive_.root(), c.host);
    if (c.shown != nullptr) {
      EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(Opens("C:\\" + shown), drive_.Host(c.host));
  }
  EXPECT_EQ(dos::DosNameOf(drive_.root(), ".profile"), "");
  EXPECT_EQ(Listing("*.*").size(), std::size(cases));
  EXPECT_EQ(Opens("Cafe.txt"), drive_.Host("caf\xC3\xA9.txt"));
  EXPECT_EQ(Opens("C:\\.profile"), drive_.Host(".profile"));  // dot names: not listed, still reached
  drive_.Write(".Profile", "hidden too");  // as they are, even beside another spelling
  EXPECT_EQ(Opens("C:\\.profile"), drive_.Host(".profile"));
  EXPECT_EQ(Opens("C:\\.Profile"), drive_.Host(".Profile"));
  EXPECT_EQ(Opens("C:\\.PROFILE"), "");
}

// A name shown once (and kept in a job) names that file whatever comes and goes beside it.
TEST_F(DriveTest, AShortNameKeepsItsFileWhileOtherNamesComeAndGo) {
  drive_.Write("result january.txt", "january");
  const std::string kept = "C:\\" + dos::DosNameOf(drive_.root(), "result january.txt");
  EXPECT_EQ(kept, "C:\\R3QDUV~1.TXT");
  drive_.Write("result april.txt", "april");  // sorts first
  drive_.Write("result.txt", "plain");
  std::filesystem::remove(drive_.Host("result april.txt"));
  drive_.Write("result april.txt", "april again");
  EXPECT_EQ(Opens(kept), drive_.Host("result january.txt"));
  EXPECT_EQ(Listing("R*.*"), (std::vector<std::string>{"R3QDUV~1.TXT", "RESULT.TXT", "RJM2WX~1.TXT"}));
}

// Two entries that share a name: that name opens neither; each keeps a name of its own.
TEST_F(DriveTest, ANameTwoEntriesShareOpensNeitherAndBothStayReachable) {
  drive_.Write("a.txt", "lower");
  drive_.Write("A.TXT", "upper");
  drive_.Write("collide 5917.txt", "first");  // the same ~1 form
  drive_.Write("collide 6632.txt", "second");
  dos::File file;
  EXPECT_EQ(file.OpenRead("A.TXT"), dos::kFileNotFound);
  EXPECT_EQ(file.Create("a.txt"), dos::kFileNotFound);
  EXPECT_EQ(file.OpenRead("CATQPZ~1.TXT"), dos::kFileNotFound);
  EXPECT_EQ(drive_.Read("A.TXT"), "upper");
  // Said as what it is: the two host files that share the name.
  const std::pair<const char*, std::set<std::string>> sharers[] = {
      {"a.txt", {drive_.Host("a.txt"), drive_.Host("A.TXT")}},
      {"CATQPZ~1.TXT", {drive_.Host("collide 5917.txt"), drive_.Host("collide 6632.txt")}}};
  for (const auto& [name, hosts] : sharers) {
    const std::vector<std::string> shared = dos::Locate(name).SharedBy();
    EXPECT_EQ(std::set<std::string>(shared.begin(), shared.end()), hosts) << name;
  }
  const std::map<std::string, std::string> reach = {
      {"a.txt", "AUH9FU~1.TXT"}, {"A.TXT", "AJ8KRX~1.TXT"}, {"collide 5917.txt", "CQRCM3~2.TXT"},
      {"collide 6632.txt", "CF3PA7~2.TXT"}};
  for (const auto& [host, shown] : reach) {
    SCOPED_TRACE(host);
    EXPECT_EQ(dos::DosNameOf(drive_.root(), host), shown);
    EXPECT_EQ(Opens(shown), drive_.Host(host));
  }
  EXPECT_EQ(Listing("*.*"), (std::vector<std::string>{"AJ8KRX~1.TXT", "AUH9FU~1.TXT", "CF3PA7~2.TXT", "CQRCM3~2.TXT"}));
  // Once alone again, the plain name is back, and it answers to that name only.
  ASSERT_EQ(dos::Erase("AJ8KRX~1.TXT"), dos::kOk);
  EXPECT_EQ(Opens("A.TXT"), drive_.Host("a.txt"));
  EXPECT_EQ(Opens("AUH9FU~1.TXT"), "");
}

// A directory under its own DOS name is taken as it is, without its parent read.
TEST_F(DriveTest, ADirectoryUnderItsOwnNameWinsOverOtherSpellings) {
  drive_.Write("WORK/in", "upper");
  drive_.Write("work", "a file");
  EXPECT_EQ(Opens("C:\\WORK\\IN"), drive_.Host("WORK/in"));
  EXPECT_EQ(dos::DosNameOf(drive_.root(), "WORK"), "WORK");
  EXPECT_EQ(Listing("W*.*"), (std::vector<std::string>{"WORK", "WX0S28~1"}));
}

// Whatever is created and erased beside them, the names shown for files
// still there open those files, or nothing, never another file.
TEST_F(DriveTest, ShortNamesHoldAcrossAStreamOfCreationsAndDeletions) {
  std::mt19937 random(20261223);
  const std::vector<std::string> stems = {"Report", "report", "REPORT", "Rep", "rep ort", "re", "R"};
  const std::vector<std::string> exts = {".txt", ".TXT", ".text", "", ".t.x"};
  std::map<std::string, std::set<std::string>> shownFor;  // host name -> names it was shown under
  std::vector<std::string> present;
  for (int step = 0; step < 300; ++step) {
    if (!present.empty() && random() % 3 == 0) {
      const size_t at = random() % present.size();
      std::filesystem::remove(drive_.Host(present[at]));
      present.erase(present.begin() + static_cast<long>(at));
    } else {
      const std::string name =
          stems[random() % stems.size()] + std::to_string(random() % 20) + exts[random() % exts.size()];
      if (!drive_.Exists(name)) present.push_back(name);
      drive_.Write(name, name);
    }
    // A time of its own for each step, well past, so that one read serves the step.
    SetTime(drive_.root(), {1000000000 + step, 0});
    for (const std::string& host : present) {
      const std::string shown = dos::DosNameOf(drive_.root(), host);
      if (!shown.empty()) shownFor[host].insert(shown);
      for (const std::string& name : shownFor[host]) {
        const std::string opens = Opens(name);
        ASSERT_TRUE(opens.empty() || opens == drive_.Host(host)) << name << " shown for " << host << " opens " << opens;
      }
    }
  }
}

TEST_F(DriveTest, CreatedNamesAreTheDosNamesAndRefusedNamesMakeNoHostFile) {
  struct Case {
    const char* typed;
    int error;
    const char* host;  // the host entry made
  };
  const Case cases[] = {
      {"LONGOUTPUTNAME.TEXT", dos::kOk, "LONGOUTP.TEX"}, {"monthlyletters.tml", dos::kOk, "MONTHLYL.TML"},
      {"OUT.TXT  ", dos::kOk, "OUT.TXT"},                {" C:\\LEAD.TXT", dos::kOk, "LEAD.TXT"},
      {"caf\x82.txt", dos::kOk, "CAFE.TXT"},            {"A|B", dos::kPathNotFound, nullptr},
      {"A B.TXT", dos::kPathNotFound, nullptr},         {"A.B.C", dos::kPathNotFound, nullptr},
      {"TAB\t.TXT", dos::kPathNotFound, nullptr},       {"X+Y.TXT", dos::kPathNotFound, nullptr},
      {"Q[1].TXT", dos::kPathNotFound, nullptr},        {"NEW\\ X.TXT", dos::kPathNotFound, nullptr},
      {"C:\\.HIDDEN", dos::kPathNotFound, nullptr},     {"A\"B", dos::kPathNotFound, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dos::File file;
    EXPECT_EQ(file.Create(c.typed), c.error);
    (void)file.Close();  // open only where the name was created
    if (c.host != nullptr) {
      EXPECT_TRUE(drive_.Exists(c.host));
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_.root()), {}), 5);
  EXPECT_EQ(dos::ReplaceFile("C:\\monthlyletters.tml", "job"), dos::kOk);
  EXPECT_EQ(drive_.Read("MONTHLYL.TML"), "job");
  EXPECT_EQ(dos::ReplaceFile("C:\\A|B.TML", "job"), dos::kPathNotFound);
  EXPECT_EQ(dos::MakeDirectory("C:\\TAMLET  "), dos::kOk);
  EXPECT_EQ(dos::MakeDirectory("C:\\TAMLET\\SUBDIRECTORY"), dos::kOk);
  EXPECT_EQ(dos::MakeDirectory("C:\\BAD:DIR"), dos::kPathNotFound);
  EXPECT_TRUE(std::filesystem::is_directory(drive_.Host("TAMLET/SUBDIREC")));

  // Opening follows the same cut: what one job wrote the next one reads.
  dos::File again;
  EXPECT_EQ(again.OpenRead("C:\\LONGOUTPUTNAME.TEXT"), dos::kOk);
  EXPECT_EQ(again.OpenRead("C:\\longoutp.tex"), dos::kOk);
}

TEST_F(DriveTest, MixedCaseHostNamesResolveAndAreReusedOnCreate) {
  drive_.Write("Data/Sub/Report.Txt", "old");
  EXPECT_EQ(Opens("C:\\DATA\\SUB\\REPORT.TXT"), drive_.Host("Data/Sub/Report.Txt"));
  EXPECT_EQ(Opens("c:\\data\\sub\\report.txt"), drive_.Host("Data/Sub/Report.Txt"));
  dos::File file;
  ASSERT_EQ(file.Create("C:\\DATA\\SUB\\REPORT.TXT"), dos::kOk);
  ASSERT_EQ(file.Write("new", 3), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(drive_.Read("Data/Sub/Report.Txt"), "new");
  EXPECT_FALSE(drive_.Exists("Data/Sub/REPORT.TXT"));
}

// The index trusts a directory whose time is unchanged, unless that time
// is so close to the read that a change in the same tick could hide behind
// it; a change the time does not show at all is seen by the directory's watch.
TEST_F(DriveTest, TheIndexIsReadAgainWhenItsDirectoryMayHaveChangedUnseen) {
  drive_.Write("old/first.txt", "x");
  const std::string old = drive_.Host("old");
  // A directory this process changes often is watched: then even a change
  // that leaves the time as it was is seen.
  for (int i = 0; i < 8; ++i) {
    dos::File ours;
    ASSERT_EQ(ours.Create("C:\\OLD\\OURS" + std::to_string(i) + ".TXT"), dos::kOk);
    ASSERT_EQ(ours.Close(), dos::kOk);
  }
  const struct timespec past = {1000000000, 0};
  SetTime(old, past);
  EXPECT_NE(Opens("C:\\OLD\\First.txt"), "");
  drive_.Write("old/Second.txt", "x");
  SetTime(old, past);
  EXPECT_NE(Opens("C:\\OLD\\SECOND.TXT"), "");
  std::filesystem::remove(drive_.Host("old/Second.txt"));
  SetTime(old, past);
  EXPECT_EQ(Opens("C:\\OLD\\SECOND.TXT"), "");
  drive_.Write("old/Third.txt", "x");  // a change it shows is
  EXPECT_NE(Opens("C:\\OLD\\THIRD.TXT"), "");

  drive_.Write("new/first.txt", "x");
  const std::string fresh = drive_.Host("new");
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  SetTime(fresh, now);
  EXPECT_NE(Opens("C:\\NEW\\FIRST.TXT"), "");
  drive_.Write("new/Second.txt", "x");
  SetTime(fresh, now);  // within the tick of the read: read again
  EXPECT_NE(Opens("C:\\NEW\\SECOND.TXT"), "");
}

// Directories on the way are taken from earlier resolutions only while
// what those rested on holds. Past times keep the root's index trusted.
TEST_F(DriveTest, ADirectoryResolvedBeforeIsResolvedAgainOnceItChanged) {
  int tick = 0;
  auto changed = [&] { SetTime(drive_.root(), {1000000000 + ++tick, 0}); };
  drive_.Write("Work/a.txt", "x");
  changed();
  EXPECT_EQ(Opens("C:\\WORK\\A.TXT"), drive_.Host("Work/a.txt"));
  EXPECT_EQ(Opens("C:\\WORK\\A.TXT"), drive_.Host("Work/a.txt"));
  std::filesystem::rename(drive_.Host("Work"), drive_.Host("Old"));
  drive_.Write("work/a.txt", "x");
  changed();
  EXPECT_EQ(Opens("C:\\WORK\\A.TXT"), drive_.Host("work/a.txt"));
  drive_.Write("Work/a.txt", "x");
  changed();
  EXPECT_EQ(dos::ToHost("C:\\WORK\\A.TXT").error, dos::kPathNotFound);  // two directories share WORK
  std::filesystem::remove_all(drive_.Host("Work"));
  std::filesystem::remove_all(drive_.Host("work"));
  drive_.Write("work", "now a file");
  changed();
  EXPECT_EQ(dos::ToHost("C:\\WORK\\A.TXT").error, dos::kPathNotFound);
}

// The layer's own creations and erasures change a listed directory's index in
// place: over many rounds of names claimed and given up, the listing and
// every name in it stay right.
TEST_F(DriveTest, TheLayersOwnChangesKeepAListedIndexRight) {
  std::map<std::string, std::string> old;  // shown name -> host name
  for (int i = 0; i < 20; ++i) drive_.Write("Old File " + std::to_string(i) + ".txt", "x");
  SetTime(drive_.root(), {1000000000, 0});  // well past: the read is trusted
  for (int i = 0; i < 20; ++i) {
    const std::string host = "Old File " + std::to_string(i) + ".txt";
    old[dos::DosNameOf(drive_.root(), host)] = host;
  }
  ASSERT_EQ(Listing("*.*").size(), 20u);
  std::set<std::string> made;
  for (int step = 0; step < 200; ++step) {
    const std::string name = "F" + std::to_string(step * 7 % 60) + ".TXT";
    if (made.erase(name) != 0) {
      ASSERT_EQ(dos::Erase(name), dos::kOk) << name;
    } else {
      dos::File file;
      ASSERT_EQ(file.Create(name), dos::kOk) << name;
      made.insert(name);
    }
    if (step % 20 == 0) {
      ASSERT_EQ(dos::Erase(old.begin()->first), dos::kOk);
      old.erase(old.begin());
    }
  }
  EXPECT_EQ(Listing("F*.*"), std::vector<std::string>(made.begin(), made.end()));
  std::vector<std::string> shown;
  for (const auto& [name, host] : old) {
    shown.push_back(name);
    EXPECT_EQ(Opens("C:\\" + name), drive_.Host(host));
  }
  EXPECT_EQ(Listing("O*.*"), shown);
  for (const std::string& name : made) EXPECT_EQ(Opens(name), drive_.Host(name));
}


// What another process changes in a directory between this one's read of it
// and a change of its own is still seen after that change: the directory's
// new time covers both, so the index must not be taken for current then.
TEST_F(DriveTest, AChangeOfOurOwnDoesNotHideOneMadeElsewhereBeforeIt) {
  struct Case {
    const char* what;
    std::function<void(const std::function<void()>& elsewhere)> change;
  };
  const Case cases[] = {
      {"create of a located name",
       [](const std::function<void()>& elsewhere) {
         const dos::LocatedFile located = dos::Locate("C:\\NEW.TXT");
         elsewhere();
         dos::File file;
         ASSERT_EQ(file.Create(located), dos::kOk);
         ASSERT_EQ(file.Close(), dos::kOk);
       }},
      {"replacement written meanwhile",
       [](const std::function<void()>& elsewhere) {
         dos::File file;
         ASSERT_EQ(file.CreateReplacement(dos::Locate("C:\\NEW.TXT")), dos::kOk);
         ASSERT_EQ(file.Write("new", 3), dos::kOk);
         elsewhere();
         ASSERT_EQ(file.Close(), dos::kOk);
       }},
      {"replacement of an old file",
       [](const std::function<void()>& elsewhere) {
         dos::File file;
         ASSERT_EQ(file.CreateReplacement(dos::Locate("C:\\OLD.TXT")), dos::kOk);
         elsewhere();
         ASSERT_EQ(file.Close(), dos::kOk);
       }},
  };
  int tick = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(drive_.Host("letter.txt"));
    std::filesystem::remove(drive_.Host("NEW.TXT"));
    drive_.Write("old.txt", "old");
    SetTime(drive_.root(), {1000000000 + 2 * ++tick, 0});  // well past: the read is trusted
    ASSERT_EQ(Opens("C:\\LETTER.TXT"), "");
    c.change([&] {
      drive_.Write("letter.txt", "made elsewhere");
      SetTime(drive_.root(), {1000000001 + 2 * tick, 0});
    });
    EXPECT_EQ(Opens("C:\\LETTER.TXT"), drive_.Host("letter.txt"));
    EXPECT_EQ(Listing("L*.*"), std::vector<std::string>{"LETTER.TXT"});
  }
}

// Changes of this process (creates, erasures, replacements, some held open
// while the directory changes) mixed with changes made elsewhere, each of
// those at a time of its own: after every step the listing holds every host
// entry once, and each entry's shown name opens that entry.
TEST_F(DriveTest, ListingsAndNamesHoldAcrossOwnAndForeignChangesMixed) {
  std::mt19937 random(20261224);
  const std::vector<std::string> hostNames = {"report1.txt", "Report1.txt", "REPORT2.TXT", "quarterly report 1.txt",
                                              "quarterly report 2.txt", "notes", "Notes.txt"};
  const std::vector<std::string> dosNames = {"REPORT1.TXT", "REPORT2.TXT", "NEW1.TXT", "NEW2", "NOTES"};
  int foreignTick = 0;
  auto foreign = [&] {
    const std::string& name = hostNames[random() % hostNames.size()];
    if (drive_.Exists(name)) {
      std::filesystem::remove(drive_.Host(name));
    } else {
      drive_.Write(name, name);
    }
    SetTime(drive_.root(), {1000000000 + ++foreignTick, 0});  // well past, and a time of its own
  };
  for (int step = 0; step < 300; ++step) {
    const std::string& dosName = dosNames[random() % dosNames.size()];
    switch (random() % 4) {
      case 0:
        foreign();
        break;
      case 1: {
        dos::File file;
        if (file.Create(dosName) == dos::kOk) {
          ASSERT_EQ(file.Close(), dos::kOk);
        }
        break;
      }
      case 2:
        (void)dos::Erase(dosName);  // missing or shared names are refused; what matters is what is left
        break;
      case 3: {
        dos::File file;
        const int error = file.CreateReplacement(dos::Locate(dosName));
        foreign();
        if (error == dos::kOk) {
          ASSERT_EQ(file.Close(), dos::kOk);
        }
        break;
      }
    }
    std::set<std::string> onHost;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.root())) {
      onHost.insert(entry.path().filename().string());
    }
    std::set<std::string> opened;
    for (const std::string& name : Listing("*.*")) {
      const std::string opens = Opens("C:\\" + name);
      ASSERT_NE(opens, "") << name << " at step " << step;
      opened.insert(opens.substr(drive_.root().size() + 1));
    }
    ASSERT_EQ(opened, onHost) << "at step " << step;
    for (const std::string& host : onHost) {
      ASSERT_EQ(Opens("C:\\" + dos::DosNameOf(drive_.root(), host)), drive_.Host(host)) << host << " at step " << step;
    }
  }
}

}  // namespace

// Another program's create in the same clock tick as one of ours leaves the
// directory's time as ours made it: our next create of that name under
// another spelling must still find it, not make a second entry.
TEST_F(DriveTest, AForeignCreateInTheTickOfOurOwnChangeIsNotCreatedTwice) {
  struct Case {
    const char* what;
    bool foreignFirst;  // the foreign create before ours, else after it
    bool watched;       // the host watches directories
  };
  const Case cases[] = {{"foreign create before ours", true, true},
                        {"foreign create after ours", false, true},
                        {"before ours, no watches", true, false},
                        {"after ours, no watches", false, false}};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dos::AllowDirectoryWatches(c.watched);
    const std::string dir = "OUT" + std::to_string(++round);
    drive_.Write(dir + "/OUT1.TXT", "x");
    // A directory is watched once this process has changed it a few times.
    for (int i = 0; c.watched && i < 8; ++i) {
      dos::File earlier;
      ASSERT_EQ(earlier.Create("C:\\" + dir + "\\EARLIER" + std::to_string(i) + ".TXT"), dos::kOk);
      ASSERT_EQ(earlier.Close(), dos::kOk);
    }
    SetTime(drive_.Host(dir), {1000000000, 0});  // well past: the read is trusted
    ASSERT_EQ(Opens("C:\\" + dir + "\\OUT1.TXT"), drive_.Host(dir + "/OUT1.TXT"));
    struct stat st;
    auto foreign = [&] {
      ASSERT_EQ(stat(drive_.Host(dir).c_str(), &st), 0);
      drive_.Write(dir + "/out2.txt", "theirs");
      SetTime(drive_.Host(dir), st.st_mtim);  // the same tick
    };
    if (c.foreignFirst) foreign();
    dos::File ours;
    ASSERT_EQ(ours.Create("C:\\" + dir + "\\NEW.TXT"), dos::kOk);
    ASSERT_EQ(ours.Close(), dos::kOk);
    if (!c.foreignFirst) foreign();
    dos::File file;
    ASSERT_EQ(file.Create("C:\\" + dir + "\\OUT2.TXT"), dos::kOk);
    ASSERT_EQ(file.Write("ours", 4), dos::kOk);
    ASSERT_EQ(file.Close(), dos::kOk);
    EXPECT_FALSE(drive_.Exists(dir + "/OUT2.TXT"));
    EXPECT_EQ(drive_.Read(dir + "/out2.txt"), "ours");
  }
  dos::AllowDirectoryWatches(true);
}
