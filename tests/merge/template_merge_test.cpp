// The merge gives the same bytes whatever the buffer sizes: with buffers of
// one byte every read and write takes the slow path, and runs, lines, codes
// and padding cross every buffer end.
#include "merge/template_merge.h"

#include <gtest/gtest.h>

#include <string>

#include "merge_fixture.h"

namespace merge {
namespace {

struct Sizes {
  size_t templ, data, out;
};

class TemplateMergeTest : public MergeTest {
 protected:
  std::string Merge(const Sizes& sizes) {
    dos::TextReader templ(sizes.templ);
    dos::TextReader data(sizes.data);
    OutputFile out(reported_, sizes.out);
    EXPECT_EQ(templ.Open("C:\\T.BBS"), 0);
    EXPECT_EQ(data.Open("C:\\D.TXT"), 0);
    out.Create(dos::Locate("C:\\O.TXT"), "C:\\O.TXT");
    ValueSource values(&data, JobSettings, reported_);
    MergeTemplate(&templ, &values, &out, {'*', '#', '.'}, reported_);
    EXPECT_TRUE(out.Close());
    return drive_.Read("O.TXT");
  }

  // Every buffer size from 1 up to the longest file, one buffer at a time,
  // then all three small together, must give what the default sizes give.
  void ExpectSameAtEveryBoundary(const std::string& templ, const std::string& data,
                                 const std::string& expected) {
    drive_.Write("T.BBS", templ);
    drive_.Write("D.TXT", data);
    const size_t big = dos::TextReader::kBufferSize;
    ASSERT_EQ(Merge({big, big, OutputFile::kBufferSize}), expected);
    const size_t longest = std::max({templ.size(), data.size(), expected.size()}) + 1;
    for (size_t n = 1; n <= longest; ++n) {
      ASSERT_EQ(Merge({n, big, big}), expected) << "template buffer " << n;
      ASSERT_EQ(Merge({big, n, big}), expected) << "data buffer " << n;
      ASSERT_EQ(Merge({big, big, n}), expected) << "output buffer " << n;
    }
    for (size_t n = 1; n <= 9; ++n) {
      ASSERT_EQ(Merge({n, n + 1, n + 2}), expected) << "all small " << n;
    }
  }
};

TEST_F(TemplateMergeTest, PlainDataGivesTheSameBytesAtEveryBufferBoundary) {
  const std::string longValue(300, 'v');
  const std::string templ =
      "Name: ****** Amount: ###### City: ***\r\n"
      "codes [**************] [#####]\r\n"
      "long [" + std::string(260, '*') + "]\r\n"
      "mixed *##* and last ##";
  const std::string data =
      "Smith\r\n12345678\r\nParis\n"
      "Hello @B@World@b@!\r@C@42\r\n" +
      longValue + "\r\n"
      "ab\n";
  const std::string expected =
      "Name: Smith. Amount: 345678 City: Par\r\n"
      "codes [Hello @B@World@b@!..] [@C@   42]\r\n"
      "long [" + std::string(255, 'v') + ".....]\r\n"
      "mixed ab.. and last   ";
  ExpectSameAtEveryBoundary(templ, data, expected);
}

TEST_F(TemplateMergeTest, DelimitedDataGivesTheSameBytesAtEveryBufferBoundary) {
  JobSettings.UseDelimitedFile = true;
  const std::string templ = "[****|####|******|**]\r\n[***|***|***]\x1A[***]";
  const std::string data = "ann,\"7, 8\",\"Jonathan\" x,more\r\nbo;x\nlast,\"open\r\n";
  const std::string expected = "[ann.|7, 8|Jonath|mo]\r\n[bo;|las|...]";
  ExpectSameAtEveryBoundary(templ, data, expected);
}

}  // namespace
}  // namespace merge
