// DOS text files: the line rules (CR, CR LF and LF) through every buffer size, the fast path,
// and buffered writing with its error numbers.
#include <gtest/gtest.h>

#include "dos/errors.h"
#include "dos/fault_hooks.h"
#include "dos/host_fs.h"
#include "dos/textfile.h"
#include "support/temp_drive.h"

namespace {

using namespace dos;
using testing_support::DriveTest;
using Lines = std::vector<std::string>;

// Asks Eof before each read, so an empty file gives no lines at all. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value.
Lines ReadAll(size_t bufferSize) {
  TextReader reader(bufferSize);
  EXPECT_EQ(reader.Open("IN.TXT"), kOk);
  Lines lines;
  std::string line;
  while (!reader.Eof()) {
    EXPECT_EQ(reader.ReadLine(&line), kOk);
    lines.push_back(line);
  }
  EXPECT_EQ(reader.Close(), kOk);
  return lines;
}

TEST_F(DriveTest, ReaderLineRulesHoldAcrossBufferBoundaries) {
  using namespace std::string_literals;
  // Longer than the 255 characters a line keeps: the other 45 are dropped up to the line end, not
  // handed out as a line of their own.
  const std::string longLine(300, 'x');
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // CR LF counts as one end, any other pair as two: in "a\r\r\nb" the first CR ends "a" and the CR
  // LF ends an empty line. The literal is split after \x1A before "cd", as the hex escape would
  // otherwise swallow those letters.
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      // A bare LF ends a line too (files made with Linux tools), alone or mixed.
      {"a\nb\n", {"a", "b"}},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n\n", {"", ""}},
      {longLine + "\nnext", {std::string(255, 'x'), "next"}},
      {"a\0b\r\n"s, {"a\0b"s}},
      {longLine + "\r\nnext", {std::string(255, 'x'), "next"}},
      {std::string(255, 'y') + "\r\n", {std::string(255, 'y')}},
      {"ab\x1A" "cd\r\nef", {"ab"}},
      {"a\r\n\x1A", {"a"}},
      {"a\r\x1A\n", {"a"}},
      {"\x1A" "all hidden", {}},
  };
  for (const Case& c : cases) {
    drive_.Write("IN.TXT", c.bytes);
    // Tiny buffers put the boundary inside a CR LF: with size 2, "a\r" fills the buffer and the LF
    // only comes with the next fill.
    for (size_t size : {size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{7}, TextReader::kBufferSize}) {
      EXPECT_EQ(ReadAll(size), c.lines) << testing::PrintToString(c.bytes) << " buffer " << size;
    }
  }
}

TEST_F(DriveTest, ReaderLongerThanItsBufferOverABigFile) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += std::to_string(i) + std::string(i % 300, 'z') + "\r\n";
  drive_.Write("IN.TXT", bytes);
  const Lines lines = ReadAll(TextReader::kBufferSize);
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[299], "299" + std::string(252, 'z'));
  EXPECT_EQ(lines[4999], "4999" + std::string(4999 % 300, 'z').substr(0, 251));
}

TEST_F(DriveTest, FastPathAndCharactersStopAtCtrlZ) {
  drive_.Write("IN.TXT", "abc\r\ndefgh\x1Ahidden");
  for (size_t size : {size_t{1}, size_t{4}, size_t{100}}) {
    TextReader reader(size);
    ASSERT_EQ(reader.Open("IN.TXT"), kOk);
    char c = 0;
    ASSERT_EQ(reader.ReadChar(&c), kOk);
    EXPECT_EQ(c, 'a');
    std::string seen;
    for (std::string_view run = reader.Peek(); !run.empty(); run = reader.Peek()) {
      seen += run.substr(0, 2);
      // Asks for 2 even when the run holds one character, as with buffer size 1; the expected text
      // only comes out if Consume stops at the end of the run.
      reader.Consume(2);
    }
    EXPECT_EQ(seen, "bc\r\ndefgh") << size;
    EXPECT_TRUE(reader.Eof());
    // Reading at the end is no error: it answers kOk with a Ctrl-Z, so callers need Eof to tell
    // the end.
    EXPECT_EQ(reader.ReadChar(&c), kOk);
    EXPECT_EQ(c, '\x1A');
  }
}

TEST_F(DriveTest, ReaderRefusesWhatItCannotOpen) {
  TextReader reader;
  EXPECT_EQ(reader.Open("MISSING.TXT"), kFileNotFound);
  // A failed Open leaves Eof true, so a loop like the one in ReadAll ends at once.
  EXPECT_TRUE(reader.Eof());
  std::string line;
  EXPECT_EQ(reader.ReadLine(&line), kFileNotOpen);
  EXPECT_EQ(reader.Close(), kFileNotOpen);
}

TEST_F(DriveTest, WriterBuffersCreatesAndAppendsOverCtrlZ) {
  {
    TextWriter writer;
    ASSERT_EQ(writer.Create("OUT.TXT"), kOk);
    ASSERT_EQ(writer.Write("first\r\n"), kOk);
    EXPECT_EQ(drive_.Read("OUT.TXT"), "");  // still in the buffer
    // More than the buffer holds, so part of it must reach the disk before Close, in order after
    // the first seven bytes.
    ASSERT_EQ(writer.Write(std::string(TextWriter::kBufferSize + 10, 'b')), kOk);
    ASSERT_EQ(writer.Close(), kOk);
  }
  EXPECT_EQ(drive_.Read("OUT.TXT"), "first\r\n" + std::string(TextWriter::kBufferSize + 10, 'b'));

  drive_.Write("LOG.TXT", "one\r\n\x1A" "junk");
  {
    TextWriter writer;
    // Appending starts at the Ctrl-Z, which is dropped with everything behind it. The lower-case
    // name finds the same file.
    ASSERT_EQ(writer.OpenAppend("log.txt"), kOk);
    ASSERT_EQ(writer.Write("two\r\n"), kOk);
  }  // the destructor flushes
  EXPECT_EQ(drive_.Read("LOG.TXT"), "one\r\ntwo\r\n");

  {
    TextWriter writer;
    ASSERT_EQ(writer.OpenAppend("NEW.TXT"), kOk);  // made when missing
    ASSERT_EQ(writer.Write("x"), kOk);
  }
  EXPECT_EQ(drive_.Read("NEW.TXT"), "x");
  TextWriter writer;
  // Only a missing file is made, not a missing directory.
  EXPECT_EQ(writer.OpenAppend("NODIR\\NEW.TXT"), kPathNotFound);
  EXPECT_EQ(writer.Write("x"), kFileNotOpen);
}

class TextWriterFull : public DriveTest {
 protected:
  // Runs even when an ASSERT ends the test early, so the write fault does not carry over into
  // later tests.
  void TearDown() override { FailWritesAfter(-1); }
};

TEST_F(TextWriterFull, WritingToAFullDiskAnswersDiskWriteError) {
  TextWriter writer;
  ASSERT_EQ(writer.Create("FULL.TXT"), kOk);
  // Set after Create, so only the data fails. The short text fits in the buffer, and the error
  // first shows in Close.
  FailWritesAfter(0);
  ASSERT_EQ(writer.Write("fits in the buffer"), kOk);
  EXPECT_EQ(writer.Close(), kDiskWriteError);

  // The same writer can be used again after a failed Close; the old error is gone.
  ASSERT_EQ(writer.Create("FULL.TXT"), kOk);
  EXPECT_EQ(writer.Write(std::string(TextWriter::kBufferSize * 2, 'x')), kDiskWriteError);
  EXPECT_EQ(writer.Write("more"), kDiskWriteError);  // the first error sticks
  EXPECT_EQ(writer.Close(), kDiskWriteError);
}

}  // namespace
