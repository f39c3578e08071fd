// Upper-case rule, full-path expansion and resolution to host paths.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/cp437.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/names.h"
#include "dos/path.h"
#include "support/temp_drive.h"

namespace {

TEST(UpCase, LettersAndOnlyTheBuiltInHighCodes) {
  const std::map<int, int> high = {{129, 154}, {130, 69}, {131, 65}, {132, 142}, {133, 65}, {134, 143}, {135, 128},
                                   {136, 69},  {137, 69}, {138, 69}, {139, 73},  {140, 73}, {141, 73},  {145, 146},
                                   {147, 79},  {148, 153}, {149, 79}, {150, 85}, {151, 85}, {152, 89},  {160, 65},
                                   {161, 73},  {162, 79}, {163, 85}, {164, 165}};
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 'a' + 'A';
    if (auto it = high.find(c); it != high.end()) expected = it->second;
    EXPECT_EQ(dos::UpCase(static_cast<unsigned char>(c)), expected) << "code " << c;
  }
  EXPECT_EQ(dos::UpperCase("caf\x82.txt"), "CAFE.TXT");
}

TEST(IsValid83, Names) {
  for (const char* good : {"A", "JOB1.TML", "readme.txt", "ABCDEFGH.XYZ", "QUARTE~1.TXT", "CAF\x82", "A-B_C.$$$"}) {
    EXPECT_TRUE(dos::IsValid83(good)) << good;
  }
  for (const char* bad :
       {"", ".", "..", "ABCDEFGHI", "A.TEXT", "A.B.C", "A B", "A+B", "JOB1.", ".PROFILE", "A*", "A?"}) {
    EXPECT_FALSE(dos::IsValid83(bad)) << bad;
  }
}

TEST(Cp437, RoundTripsEveryByteAndMarksWhatHasNoForm) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(dos::Utf8TextToCp437(dos::Cp437TextToUtf8(all)), all);
  EXPECT_EQ(dos::Cp437TextToUtf8("caf\x82"), "caf\xC3\xA9");
  EXPECT_EQ(dos::Utf8TextToCp437("\xE6\x97\xA5-\xFF"), "_-_");  // no CP437 form, malformed byte
  EXPECT_EQ(dos::Utf8TextToCp437("\xC1\x81.\xC0\xAE"), "__.__");  // overlong forms of "A" and "." spell neither
}

class FullPathTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    drive_.Write("WORK/SUB/here.txt", "x");
    dRoot_ = drive_.AddDrive('D', "d");
    drive_.Write("d/DATA/keep", "x");
    ASSERT_EQ(dos::ChangeDirectory("C:\\WORK\\SUB"), dos::kOk);
    ASSERT_EQ(dos::ChangeDirectory("D:\\DATA"), dos::kOk);
  }
  std::string dRoot_;
};

TEST_F(FullPathTest, ExpandsAndResolvesOnTheHost) {
  struct Case {
    const char* in;
    const char* full;
    const char* host;  // below the C: root, or "@" + below the D: root; "" = resolution fails
    int error;
  };
  const Case cases[] = {
      {"here.txt", "C:\\WORK\\SUB\\here.txt", "WORK/SUB/here.txt", 0},
      {"New.Txt", "C:\\WORK\\SUB\\New.Txt", "WORK/SUB/NEW.TXT", 0},
      {"..\\x", "C:\\WORK\\x", "WORK/X", 0},
      {"..\\..\\..\\..\\x", "C:\\x", "X", 0},
      {"\\WORK/SUB\\here.txt", "C:\\WORK\\SUB\\here.txt", "WORK/SUB/here.txt", 0},
      {"./a/./b/", "C:\\WORK\\SUB\\a\\b", "", dos::kPathNotFound},
      {"job1.", "C:\\WORK\\SUB\\job1", "WORK/SUB/JOB1", 0},
      {"  \\WORK\\SUB", "C:\\WORK\\SUB", "WORK/SUB", 0},
      {"", "C:\\WORK\\SUB", "WORK/SUB", 0},
      {"c:", "C:\\WORK\\SUB", "WORK/SUB", 0},
      {"C:\\", "C:\\", "", 0},
      {"d:keep", "D:\\DATA\\keep", "@DATA/keep", 0},
      {"D:..", "D:\\", "@", 0},
      {"D:\\..\\DATA\\..\\..", "D:\\", "@", 0},
      {"\\MISSING\\x", "C:\\MISSING\\x", "", dos::kPathNotFound},
      {"here.txt\\x", "C:\\WORK\\SUB\\here.txt\\x", "", dos::kPathNotFound},
      {"A|B\\x", "C:\\WORK\\SUB\\A|B\\x", "", dos::kPathNotFound},
      {"Q:\\x", "Q:\\x", "", dos::kInvalidDrive},
      {"q:x", "Q:\\x", "", dos::kInvalidDrive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(dos::FullPath(c.in), c.full);
    const dos::HostPath host = dos::ToHost(c.in);
    EXPECT_EQ(host.error, c.error);
    if (c.error != 0) continue;
    const std::string want = c.host[0] == '@' ? dRoot_ + (c.host[1] ? "/" + std::string(c.host + 1) : "")
                                              : (c.host[0] ? drive_.Host(c.host) : drive_.root());
    EXPECT_EQ(host.host, want);
  }
}

// A NUL ends the name as it does in DOS; kept, it would hide a ".." from the
// expansion and reach the host directory above the drive.
TEST_F(FullPathTest, ANulEndsThePathSoNothingReachesAboveTheRoot) {
  using namespace std::string_literals;
  ASSERT_EQ(dos::ToHost("C:\\..\0"s).host, drive_.root());  // before anything below may touch it
  EXPECT_EQ(dos::FullPath("C:\\..\0\\ETC"s), "C:\\");
  EXPECT_EQ(dos::FullPath("here.txt\0junk"s), "C:\\WORK\\SUB\\here.txt");
  ASSERT_EQ(dos::ChangeDirectory("C:\\..\0"s), dos::kOk);
  EXPECT_EQ(dos::CurrentDirectory(), "C:\\");
  EXPECT_EQ(std::filesystem::current_path().string(), drive_.root());
  EXPECT_EQ(dos::SetAttributes("C:\\..\0"s, dos::kAttrReadOnly), dos::kAccessDenied);  // the root itself
}

// Blanks after a name are dropped when it is looked up, so ".. " would become
// ".." there, after the expansion has resolved the real ones: such a name is
// no name at all and never reaches the directory above the drive.
TEST_F(FullPathTest, DotNamesWithBlanksAfterThemAreRefused) {
  for (const char* path : {"C:\\.. ", "C:\\.. \\.. \\ETC", "C:\\..  \\X.TXT", ".. ", "C:\\. ", ". \\X"}) {
    const dos::HostPath host = dos::ToHost(path);
    EXPECT_EQ(host.error, dos::kPathNotFound) << path << " gave " << host.host;
  }
  // On D:, inside the test's directory, so that a fault stays in it too.
  dos::File file;
  EXPECT_EQ(file.Create("D:\\.. \\ESCAPED.TXT"), dos::kPathNotFound);
  EXPECT_FALSE(drive_.Exists("ESCAPED.TXT"));
}

TEST_F(FullPathTest, ExistsTellsWhetherTheLastComponentIsThere) {
  EXPECT_TRUE(dos::ToHost("HERE.TXT").exists);
  EXPECT_TRUE(dos::ToHost("C:\\").exists);
  EXPECT_FALSE(dos::ToHost("NEW.TXT").exists);
}

}  // namespace
