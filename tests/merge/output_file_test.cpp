// The output buffer's short copies and padding: every length of write and
// of padding, at every place in a small buffer and the default one, gives
// the bytes written in order.
#include "merge/output_file.h"

#include <gtest/gtest.h>

#include <string>

#include "merge_fixture.h"

namespace merge {
namespace {

class OutputFileTest : public MergeTest {};

TEST_F(OutputFileTest, ShortWritesAndPaddingKeepTheirBytesAndOrder) {
  std::string text;  // distinct bytes, so that a copy from a wrong place shows
  for (int i = 0; i < 80; ++i) text += static_cast<char>('0' + i % 75);
  for (const size_t capacity : {size_t{7}, size_t{33}, size_t{61}, OutputFile::kBufferSize}) {
    OutputFile out(reported_, capacity);
    out.Create(dos::Locate("C:\\O.TXT"), "C:\\O.TXT");
    std::string expected;
    for (size_t n = 0; n <= 70; ++n) {
      const std::string_view piece = std::string_view(text).substr(n % 5, n);
      out.Write(piece);
      expected += piece;
      const size_t pad = n % 23;
      out.Repeat(static_cast<char>('a' + n % 26), pad);
      expected.append(pad, static_cast<char>('a' + n % 26));
    }
    ASSERT_TRUE(out.Close());
    ASSERT_EQ(drive_.Read("O.TXT"), expected) << "buffer of " << capacity;
  }
}

}  // namespace
}  // namespace merge
