#include "helpc/helpc_cli.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "helpc/read_host_file.h"
#include "support/temp_drive.h"

namespace {

std::string Topics(int count) {
  std::string source;
  for (int n = 1; n <= count; ++n) {
    source += ".topic " + std::to_string(n) + " Topic " + std::to_string(n) + "\n";
    source += "Some text of topic " + std::to_string(n) + ", long enough to fill a line or two.\n";
  }
  return source;
}

class HelpcCommandLine : public testing_support::DriveTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return helpc::RunHelpCompiler(args, out_, err_);
  }
  void TearDown() override {
    dos::FailReadsAfter(-1);
    dos::FailWritesAfter(-1);
  }
  // The names in the test's directory, sorted.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.root())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Path(const std::string& name) { return drive_.Host(name); }

  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(HelpcCommandLine, CompilesAndDumps) {
  drive_.Write("help.src", ".topic 1 One\nText of [[One]].\n");
  ASSERT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(drive_.Read("OUT.HLP").substr(0, 4), "OPH1");
  EXPECT_FALSE(drive_.Exists("OUT.HLP.tmp"));

  ASSERT_EQ(Run({"--dump", Path("OUT.HLP")}), 0);
  EXPECT_NE(out_.str().find(".topic 1 One\n|Text of [[One]].\n"), std::string::npos);
}

TEST_F(HelpcCommandLine, BadSourceNamesFileAndLineAndWritesNothing) {
  drive_.Write("bad.src", ".topic 1 One\nfine\n{1 [[Two]]}\n.topic 1 Again\n");
  EXPECT_EQ(Run({"-o", Path("OUT.HLP"), Path("bad.src")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("bad.src") + ":3: error: no topic is named \"Two\"\n" +
                            "tamlet-helpc: " + Path("bad.src") + ":4: error: topic 1 is already defined on line 1\n");
  EXPECT_FALSE(drive_.Exists("OUT.HLP"));
}

TEST_F(HelpcCommandLine, WarningsStillCompile) {
  std::string source = ".topic 1 One\n";
  for (int i = 0; i < 51; ++i) source += "[[1|x]]\n";
  drive_.Write("warn.src", source);
  EXPECT_EQ(Run({Path("warn.src"), "-o", Path("OUT.HLP")}), 0);
  EXPECT_NE(err_.str().find(":1: warning: topic 1 has 51 cross-references"), std::string::npos);
  EXPECT_TRUE(drive_.Exists("OUT.HLP"));
}

TEST_F(HelpcCommandLine, UnreadableFilesAndBadUsageFail) {
  EXPECT_EQ(Run({Path("none.src"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("none.src") + ": cannot read the file: No such file or directory\n");

  drive_.Write("text.txt", "not a help file at all, but long enough to have a header");
  EXPECT_EQ(Run({"--dump", Path("text.txt")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("text.txt") + ": not a help file (no OPH1 identifier) (status 8220)\n");

  drive_.Write("ok.src", ".topic 1 One\n");
  EXPECT_EQ(Run({Path("ok.src"), "-o", Path("no/such/dir/OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("no/such/dir/OUT.HLP") + ": cannot write the file: No such file or directory\n");

  // A directory opens as a stream on this system but reads as nothing: it is
  // neither an empty source nor a place to write to.
  drive_.Write("dir/x", "");
  EXPECT_EQ(Run({Path("dir"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("dir") + ": cannot read the file: Is a directory\n");
  EXPECT_FALSE(drive_.Exists("OUT.HLP"));
  EXPECT_EQ(Run({"--dump", Path("dir")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("dir") + ": cannot read the file: Is a directory\n");
  EXPECT_EQ(Run({Path("ok.src"), "-o", Path("dir")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("dir") + ": cannot write the file: Is a directory\n");

  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("usage:"), std::string::npos);
}

// A command line that asks for nothing the compiler does ends with 2: an
// unknown option is named, other mistakes say what is wrong and give the usage.
TEST_F(HelpcCommandLine, BadUsageEndsWithTwoAndSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  const Case cases[] = {
      {{"-x", "a", "-o", "b"}, "tamlet-helpc: unknown option '-x'"},
      {{"a", "--dump-all"}, "tamlet-helpc: unknown option '--dump-all'"},
      {{}, "tamlet-helpc: no source named"},
      {{"a"}, "tamlet-helpc: no help file named: give -o FILE.HLP"},
      {{"a", "b", "c"}, "tamlet-helpc: unexpected argument 'b'"},
      {{"a", "-o"}, "tamlet-helpc: -o needs the help file's name (- for standard output)"},
      {{"a", "-o", "b", "-o", "c"}, "tamlet-helpc: -o is given twice"},
      {{"--dump"}, "tamlet-helpc: --dump needs a help file"},
      {{"--dump", "a", "-o", "b"}, "tamlet-helpc: --dump writes to standard output: it takes no -o"},
      {{"--", "--help"}, "tamlet-helpc: no help file named: give -o FILE.HLP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.firstLine;
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), c.firstLine);
  }
  EXPECT_NE(err_.str().find("usage: tamlet-helpc SOURCE -o FILE.HLP"), std::string::npos);
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// `--` ends the options, so a file whose name starts with "-" can be named;
// `-o -` writes the help file to standard output and no file named "-".
TEST_F(HelpcCommandLine, DoubleDashEndsTheOptionsAndADashIsStandardOutput) {
  drive_.Write("-help.src", ".topic 1 One\nText.\n");
  ASSERT_EQ(Run({"-o", Path("OUT.HLP"), "--", "-help.src"}), 0);
  EXPECT_EQ(err_.str(), "");
  const std::string compiled = drive_.Read("OUT.HLP");
  ASSERT_EQ(compiled.substr(0, 4), "OPH1");
  ASSERT_EQ(Run({"-o", "-", "--", "-help.src"}), 0);
  EXPECT_EQ(out_.str(), compiled);
  EXPECT_FALSE(drive_.Exists("-"));
  ASSERT_EQ(Run({"--dump", "--", "OUT.HLP"}), 0);
  EXPECT_NE(out_.str().find(".topic 1 One"), std::string::npos);
}

// The help file is replaced whole or not at all, through a temporary of its
// own: a user's file that happens to carry the name the temporary once had
// is left alone, and a disk that fills half way leaves the old help file.
TEST_F(HelpcCommandLine, OutputIsReplacedWholeAndNoOtherFileIsTouched) {
  drive_.Write("help.src", Topics(40));
  drive_.Write("OUT.HLP", "the good help file");
  drive_.Write("OUT.HLP.tmp", "the user's own file");
  dos::FailWritesAfter(100);
  EXPECT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("OUT.HLP") + ": cannot write the file: No space left on device\n");
  EXPECT_EQ(drive_.Read("OUT.HLP"), "the good help file");
  EXPECT_EQ(Names(), (std::vector<std::string>{"OUT.HLP", "OUT.HLP.tmp", "help.src"}));

  dos::FailWritesAfter(-1);
  EXPECT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 0);
  EXPECT_EQ(drive_.Read("OUT.HLP").substr(0, 4), "OPH1");
  EXPECT_EQ(drive_.Read("OUT.HLP.tmp"), "the user's own file");
  EXPECT_EQ(Names(), (std::vector<std::string>{"OUT.HLP", "OUT.HLP.tmp", "help.src"}));
}

// A help file never takes the place of its own source, whether the output
// names it directly, through a symbolic link or as another hard link.
TEST_F(HelpcCommandLine, AnOutputThatIsTheSourceIsRefused) {
  const std::string source = ".topic 1 One\nText.\n";
  drive_.Write("help.src", source);
  ASSERT_EQ(symlink("help.src", Path("link.src").c_str()), 0);
  ASSERT_EQ(link(Path("help.src").c_str(), Path("hard.src").c_str()), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{Path("help.src"), "-o", Path("help.src")},
        {"-o", Path("link.src"), Path("help.src")},
        {Path("link.src"), "-o", Path("hard.src")}}) {
    SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
    EXPECT_EQ(Run(args), 1);
    const std::string& output = args[0] == "-o" ? args[1] : args[2];
    EXPECT_EQ(err_.str(), "tamlet-helpc: " + output + ": is the source itself: name another file for the help file\n");
    EXPECT_EQ(drive_.Read("help.src"), source);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"hard.src", "help.src", "link.src"}));
}

// A device is written in place: a null device only checks the source, a
// full one is a write error; neither node is replaced. The nodes are the
// test's own, made beside the source.
TEST_F(HelpcCommandLine, ADeviceAsOutputIsWrittenInPlace) {
  drive_.Write("help.src", ".topic 1 One\nText.\n");
  for (const auto& [name, minor] : {std::pair{"null", 3u}, std::pair{"full", 7u}}) {
    if (mknod(Path(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
      GTEST_SKIP() << "cannot make device nodes here";
    }
  }
  EXPECT_EQ(Run({Path("help.src"), "-o", Path("null")}), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(Run({Path("help.src"), "-o", Path("full")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("full") + ": cannot write the file: No space left on device\n");
  for (const char* name : {"null", "full"}) {
    struct stat st;
    ASSERT_EQ(lstat(Path(name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << name;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"full", "help.src", "null"}));
}

// Standard output on a disk that fills after `room` bytes.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(size_t room) : room_(room) {}

 private:
  int overflow(int c) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  size_t room_;
};

TEST_F(HelpcCommandLine, AWriteFailureOnStandardOutputIsAnError) {
  drive_.Write("help.src", ".topic 1 One\nText.\n");
  ASSERT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 0);
  for (size_t room : {0, 40, 1000}) {
    SCOPED_TRACE(room);
    FullDisk disk(room);
    std::ostream full(&disk);
    err_.str("");
    EXPECT_EQ(helpc::RunHelpCompiler({"--dump", Path("OUT.HLP")}, full, err_), room < 100 ? 1 : 0);
    EXPECT_EQ(err_.str(), room < 100 ? "tamlet-helpc: standard output: cannot write\n" : "");
    EXPECT_EQ(helpc::RunHelpCompiler({"--help"}, full, err_), room < 100 ? 1 : 0);
    FullDisk versionDisk(room);
    std::ostream versionOut(&versionDisk);
    EXPECT_EQ(helpc::RunHelpCompiler({"--version"}, versionOut, err_), room == 0 ? 1 : 0);
  }
}

// Standard output that takes everything and notes the largest piece it
// was handed at once.
class MeasuredOutput : public std::streambuf {
 public:
  size_t bytes = 0;
  size_t largestPiece = 0;

 private:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += static_cast<size_t>(count);
    largestPiece = std::max(largestPiece, static_cast<size_t>(count));
    return count;
  }
  int overflow(int c) override {
    ++bytes;
    return c;
  }
};

// A help file whose `topics` topics all share one packed text that unpacks
// to the most one topic may hold: some 40 KB that print as 65 MB.
std::string SharedTextHelpFile(uint16_t topics) {
  auto word = [](std::string* out, uint32_t value) {
    *out += static_cast<char>(value & 0xFF);
    *out += static_cast<char>(value >> 8 & 0xFF);
  };
  const uint32_t packedLength = 32760;  // two table characters a byte: 65520 bytes
  std::string file = "OPH1";
  word(&file, topics);
  word(&file, 65520);
  word(&file, 0);  // no index
  word(&file, 0);  // no names
  file += std::string("\0\0\x3D\x01", 4);
  word(&file, 0);
  file += "abcdefghijklmno";
  file += '\0';
  for (uint16_t n = 0; n < topics; ++n) word(&file, 0xFFFF);
  const uint32_t textAt = static_cast<uint32_t>(file.size()) + 6u * topics;
  for (uint16_t n = 0; n < topics; ++n) {
    word(&file, textAt & 0xFFFF);
    word(&file, textAt >> 16);
    word(&file, packedLength);
  }
  file += std::string(packedLength, '\x10');
  return file;
}

// The dump goes out topic by topic: however far a small file's topics
// unpack, the program holds one topic's source at a time, never all of it.
TEST_F(HelpcCommandLine, TheDumpIsWrittenAsItIsMade) {
  drive_.Write("shared.hlp", SharedTextHelpFile(1000));
  MeasuredOutput measured;
  std::ostream out(&measured);
  EXPECT_EQ(helpc::RunHelpCompiler({"--dump", Path("shared.hlp")}, out, err_), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_GT(measured.bytes, 1000u * 65520);
  EXPECT_LT(measured.largestPiece, 2u * 65520);
}

// A read that fails, at the first read or half way, is an error that names
// the file; it never passes for the end of the file, and the help file that
// was there stays as it was.
TEST_F(HelpcCommandLine, ReadFailuresNameTheFileAndKeepTheOutput) {
  drive_.Write("help.src", Topics(40));
  drive_.Write("OUT.HLP", "the good help file");

  EXPECT_EQ(Run({"/proc/self/mem", "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: /proc/self/mem: cannot read the file: Input/output error\n");
  EXPECT_EQ(Run({"--dump", "/proc/self/mem"}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: /proc/self/mem: cannot read the file: Input/output error\n");

  dos::FailReadsAfter(static_cast<long long>(drive_.Read("help.src").size() / 3));
  EXPECT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("help.src") + ": cannot read the file: Input/output error\n");
  EXPECT_EQ(drive_.Read("OUT.HLP"), "the good help file");

  dos::FailReadsAfter(-1);
  ASSERT_EQ(Run({Path("help.src"), "-o", Path("OUT.HLP")}), 0);
  dos::FailReadsAfter(100);
  EXPECT_EQ(Run({"--dump", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("OUT.HLP") + ": cannot read the file: Input/output error\n");
  EXPECT_EQ(out_.str(), "");
}

// Inputs beyond the limits are refused with the limit named: a file that
// says it is larger before a byte of it is read (a 3 GB sparse file), a
// device without a size once the limit is passed.
TEST_F(HelpcCommandLine, InputsOverTheLimitsAreRefused) {
  drive_.Write("big.src", "");
  ASSERT_EQ(truncate(Path("big.src").c_str(), 3ll << 30), 0);
  drive_.Write("OUT.HLP", "the good help file");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run({Path("big.src"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("big.src") + ": too large: a help source may hold at most 4 MB\n");
  EXPECT_EQ(drive_.Read("OUT.HLP"), "the good help file");

  EXPECT_EQ(Run({"--dump", Path("big.src")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: " + Path("big.src") + ": too large: a help file may hold at most 64 MB\n");
  EXPECT_EQ(Run({"--dump", "/dev/zero"}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: /dev/zero: too large: a help file may hold at most 64 MB\n");
  EXPECT_EQ(Run({"/dev/zero", "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), "tamlet-helpc: /dev/zero: too large: a help source may hold at most 4 MB\n");
  EXPECT_EQ(drive_.Read("OUT.HLP"), "the good help file");

  // Right at the limit is still read (and here found to be no source).
  drive_.Write("edge.src", std::string(4 << 20, ';'));
  EXPECT_EQ(Run({Path("edge.src"), "-o", Path("OUT.HLP")}), 0);
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
