#include "merge/splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace merge {
namespace {

// Every field of the record, as the merge engine takes them: field 1, then
// the next one while the next position says more follow.
std::vector<std::string> Fields(const std::string& record, char separator = ',',
                                bool trim = false) {
  DelimiterSpec spec;
  spec.FieldDelimiter = separator;
  spec.Trim = trim;
  std::string_view field;
  ExtractField(record, 1, 255, &spec, &field);
  std::vector<std::string> fields{std::string(field)};
  while (spec.NextPosition != 0 && fields.size() < 300) {
    NextField(record, 255, &spec, &field);
    fields.emplace_back(field);
  }
  return fields;
}

using Strings = std::vector<std::string>;

TEST(Splitter, RecordsSplitIntoTheirFields) {
  struct Case {
    std::string record;
    Strings fields;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,c", {"a", "", "c"}},
      {"a,b,", {"a", "b", ""}},
      {"a, b", {"a", "b"}},
      {"\"x, y\",z", {"x, y", "z"}},
      {"a,\"b, c\",d", {"a", "b, c", "d"}},
      {"\"abc\"def,g", {"abc", "g"}},      // text after the closing quote is lost
      {"\"\"x\"\",y", {"", "y"}},          // a doubled quote closes the field
      {"\"open, never closed", {""}},      // no field, end of record
      {"", {""}},
      {"   ", {""}},
      {"\"  x  \"", {"  x  "}},
      {"  x  ", {"x  "}},                  // leading blanks skipped, trailing kept
      {"a\"b\",c", {"a\"b\"", "c"}},       // a quote inside a field is ordinary
      {"a,\tb", {"a", "\tb"}},             // only code 32 is a blank
      {"single", {"single"}},
      {"a,b, ", {"a", "b", ""}},           // blanks only after the last separator
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.record), c.fields) << c.record;
}

TEST(Splitter, BlankSeparatorKeepsEmptyFields) {
  EXPECT_EQ(Fields("a  b", ' '), (Strings{"a", "", "b"}));
}

TEST(Splitter, TrimOption) {
  EXPECT_EQ(Fields("\"  x  \",  y  ", ',', true), (Strings{"x", "y"}));
  EXPECT_EQ(Fields("\"   ", ',', true), (Strings{""}));
}

TEST(Splitter, NextPositionAfterEachField) {
  DelimiterSpec spec;
  std::string_view field;
  ExtractField("a,bb,c", 1, 255, &spec, &field);
  EXPECT_EQ(spec.NextPosition, 3);
  NextField("a,bb,c", 255, &spec, &field);
  EXPECT_EQ(field, "bb");
  EXPECT_EQ(spec.NextPosition, 6);
  NextField("a,bb,c", 255, &spec, &field);
  EXPECT_EQ(field, "c");
  EXPECT_EQ(spec.NextPosition, 0);
}

TEST(Splitter, ExtractFieldByNumberAndLength) {
  DelimiterSpec spec;
  std::string_view field = "stale";
  ExtractField("a,bcdef,g", 2, 3, &spec, &field);
  EXPECT_EQ(field, "bcd");
  EXPECT_EQ(spec.NextPosition, 9);
  ExtractField("a,b", 3, 255, &spec, &field);
  EXPECT_EQ(field, "");
  EXPECT_EQ(spec.NextPosition, 0);
  ExtractField("a,b", 0, 255, &spec, &field);
  EXPECT_EQ(field, "");
  ExtractField("\"x,b,c", 2, 255, &spec, &field);  // field 1 is never closed
  EXPECT_EQ(field, "");
}

TEST(Splitter, NextFieldBeyondTheRecordIsNothing) {
  DelimiterSpec spec;
  spec.NextPosition = 9;
  std::string_view field = "stale";
  NextField("abc", 255, &spec, &field);
  EXPECT_EQ(field, "");
  EXPECT_EQ(spec.NextPosition, 0);
}

TEST(Splitter, PositionAfterThe255thCharacterCannotBeStored) {
  const std::string record = std::string(254, 'x') + ",y";
  EXPECT_EQ(Fields(record), (Strings{std::string(254, 'x')}));
  const std::string shorter = std::string(253, 'x') + ",y";
  EXPECT_EQ(Fields(shorter), (Strings{std::string(253, 'x'), "y"}));
}

TEST(Splitter, CountCharAndNthCharPos) {
  EXPECT_EQ(CountChar("@a@b@", '@'), 3u);
  EXPECT_EQ(CountChar("", '@'), 0u);
  EXPECT_EQ(NthCharPos("@a@b@", '@', 1), 1u);
  EXPECT_EQ(NthCharPos("@a@b@", '@', 2), 3u);
  EXPECT_EQ(NthCharPos("@a@b@", '@', 4), 0u);
  EXPECT_EQ(NthCharPos("@a@b@", '@', 0), 0u);
  EXPECT_EQ(NthCharPos("", '@', 1), 0u);
}

}  // namespace
}  // namespace merge
