#include "helpc/helpc_cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_drive.h"

namespace {

class HelpcCommandLine : public testing_support::DriveTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return helpc::RunHelpCompiler(args, out_, err_);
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
  EXPECT_EQ(err_.str(), Path("bad.src") + ":3: error: no topic is named \"Two\"\n" +
                            Path("bad.src") + ":4: error: topic 1 is already defined on line 1\n");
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
  EXPECT_EQ(err_.str(), Path("none.src") + ": cannot read the file\n");

  drive_.Write("text.txt", "not a help file at all, but long enough to have a header");
  EXPECT_EQ(Run({"--dump", Path("text.txt")}), 1);
  EXPECT_EQ(err_.str(), Path("text.txt") + ": not a help file (no OPH1 identifier) (status 8220)\n");

  drive_.Write("ok.src", ".topic 1 One\n");
  EXPECT_EQ(Run({Path("ok.src"), "-o", Path("no/such/dir/OUT.HLP")}), 1);
  EXPECT_NE(err_.str().find("cannot write the file"), std::string::npos);

  // A directory opens as a stream on this system but reads as nothing: it is
  // neither an empty source nor a place to write to.
  drive_.Write("dir/x", "");
  EXPECT_EQ(Run({Path("dir"), "-o", Path("OUT.HLP")}), 1);
  EXPECT_EQ(err_.str(), Path("dir") + ": cannot read the file\n");
  EXPECT_FALSE(drive_.Exists("OUT.HLP"));
  EXPECT_EQ(Run({"--dump", Path("dir")}), 1);
  EXPECT_EQ(err_.str(), Path("dir") + ": cannot read the file\n");
  EXPECT_EQ(Run({Path("ok.src"), "-o", Path("dir")}), 1);
  EXPECT_EQ(err_.str(), Path("dir") + ": cannot write the file\n");
  EXPECT_FALSE(drive_.Exists("dir.tmp"));

  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a"}, {"a", "b", "c"}}) {
    EXPECT_EQ(Run(args), 1);
    EXPECT_NE(err_.str().find("usage: tamlet-helpc SOURCE -o FILE.HLP"), std::string::npos);
  }
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("usage:"), std::string::npos);
}

}  // namespace
