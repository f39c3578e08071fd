/*
 * Splits delimited data into records and gives out their fields one at a time, by one of two paths
 * that the rules choose. The DOS path reads a whole line and walks it with FieldAt; the other
 * takes single bytes from the reader's chunks and gathers each value in value_. Both share
 * inRecord_, which NextRecord sets and the record's last field clears, so NextRecord must succeed
 * before NextField gives anything.
 */
#include "merge/record_reader.h"

#include "merge/display_width.h"

namespace merge {

namespace {
// A cut at a character boundary needs the bytes of the character the limit splits.
constexpr size_t kUtf8Slack = 3;
}  // namespace

void SetDataLineLimit(dos::TextReader* data, bool utf8) {
  data->SetLineLimit(utf8 ? kUtf8MaxValue + kUtf8Slack : kDosMaxValue);
}

bool TakeByteOrderMark(dos::TextReader* data) {
  if (!data->Peek().starts_with(dos::kUtf8ByteOrderMark)) return false;
  data->Consume(dos::kUtf8ByteOrderMark.size());
  return true;
}

void FailDataRead(const dos::TextReader& data, dos::ErrorCode error, Reporter& reporter) {
  reporter.RuntimeError(error, data.Name());
}

RecordReader::RecordReader(dos::TextReader* data, const RecordRules& rules, Reporter& reporter)
    : data_(data), rules_(rules), reporter_(reporter), maxValue_(rules.utf8 ? kUtf8MaxValue : kDosMaxValue) {
  spec_.TextDelimiter = rules.textDelimiter;
  spec_.FieldDelimiter = rules.fieldDelimiter;
  spec_.Trim = false;
  if (rules_.quotes == QuoteStyle::kDos) SetDataLineLimit(data, rules.utf8);
}

bool RecordReader::NextRecord() {
  if (rules_.quotes == QuoteStyle::kDos) {
    do {
      if (data_->Eof()) {
        if (dos::ErrorCode error = data_->Error()) reporter_.RuntimeError(error, data_->Name());
        inRecord_ = false;
        return false;
      }
      line_ = ReadDataLine(data_, rules_.utf8, [this](dos::ErrorCode error) { FailDataRead(*data_, error, reporter_); });
    } while (line_.empty());
    at_ = 0;
    inRecord_ = true;
    return true;
  }
  // Unread fields go through the field parser rather than a search for the next line end, since a
  // quoted field may hold line ends itself.
  for (std::string_view rest; inRecord_;) NextStandardField(&rest);
  // Passing over those fields can set the flag, so it is cleared only afterwards; ask
  // UnclosedQuote before calling NextRecord again.
  unclosed_ = false;
  for (;;) {
    const int c = PeekByte();
    if (c < 0) return false;
    if (c != '\r' && c != '\n') break;
    TakeLineEnd();
  }
  inRecord_ = true;
  return true;
}

bool RecordReader::NextField(std::string_view* value) {
  if (!inRecord_) {
    *value = {};
    return false;
  }
  if (rules_.quotes == QuoteStyle::kStandard) return NextStandardField(value);
  *value = FieldAt(line_, &at_, maxValue_, spec_);
  inRecord_ = at_ != std::string_view::npos;
  return true;
}

// A quoted field runs to the quote that is not doubled, line ends and all; a
// doubled quote inside it is one quote. What follows the closing quote up to
// the separator is kept, and so is an unquoted field. A quote that is never
// closed takes the rest of the data.
bool RecordReader::NextStandardField(std::string_view* value) {
  value_.clear();
  const int quote = rules_.textDelimiter == 0 ? -1 : static_cast<unsigned char>(rules_.textDelimiter);
  const int separator = static_cast<unsigned char>(rules_.fieldDelimiter);
  bool last = false;
  if (PeekByte() == quote) {
    TakeByte();
    for (;;) {
      const int c = PeekByte();
      if (c < 0) {
        last = true;
        unclosed_ = true;
        break;
      }
      TakeByte();
      // CR LF counts once: its CR is passed over here and its LF counted.
      if (c == '\n' || (c == '\r' && PeekByte() != '\n')) ++lineNumber_;
      if (c == quote) {
        if (PeekByte() != quote) break;
        TakeByte();
      }
      Keep(static_cast<char>(c));
    }
  }
  while (!last) {
    const int c = PeekByte();
    if (c < 0) {
      last = true;
    } else if (c == separator) {
      TakeByte();
      break;
    } else if (c == '\r' || c == '\n') {
      TakeLineEnd();
      last = true;
    } else {
      TakeByte();
      Keep(static_cast<char>(c));
    }
  }
  // A separator leaves the record open, so "a," before a line end still gives a second, empty
  // field.
  inRecord_ = !last;
  // Keep lets value_ grow up to three bytes past maxValue_, so a greater size shows the cut.
  cut_ = value_.size() > maxValue_;
  *value = rules_.utf8 ? CutAtCharacter(value_, maxValue_) : std::string_view(value_).substr(0, maxValue_);
  return true;
}

int RecordReader::PeekByte() {
  if (chunkAt_ == chunk_.size()) {
    // Until a chunk is used up, the reader's own position stays at the chunk's start.
    data_->Consume(chunkAt_);
    chunk_ = data_->Peek();
    chunkAt_ = 0;
    if (chunk_.empty()) {
      if (dos::ErrorCode error = data_->Error()) reporter_.RuntimeError(error, data_->Name());
      return -1;
    }
  }
  // Unsigned, so that byte 0xFF gives 255 and not the -1 of the end.
  return static_cast<unsigned char>(chunk_[chunkAt_]);
}

void RecordReader::TakeLineEnd() {
  const int c = PeekByte();
  TakeByte();
  if (c == '\r' && PeekByte() == '\n') TakeByte();
  ++lineNumber_;
}

void RecordReader::Keep(char c) {
  // Bytes past the limit are dropped, which bounds memory even when a quote is never closed.
  if (value_.size() < maxValue_ + kUtf8Slack) value_.push_back(c);
}

}  // namespace merge
