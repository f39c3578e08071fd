/*
 * Turns template bytes into output and puts one value in place of each run of markers. Chunk may
 * be called many times, as pending_ and the run's state carry over between calls. End must follow
 * the last chunk: it writes out a marker cut short and fills a run still open.
 */
#include "merge/utf8_marker_merge.h"

#include "dos/cp437.h"
#include "merge/field_writer.h"

namespace merge {

bool NeedsMarkerSequences(const Markers& markers) {
  return static_cast<unsigned char>(markers.alpha) >= 0x80 || static_cast<unsigned char>(markers.numeric) >= 0x80;
}

// With equal markers numeric_ stays empty and so never matches the non-empty pending_: such runs
// count as alphanumeric.
Utf8MarkerMerge::Utf8MarkerMerge(ValueSource* values, OutputFile* out, const Markers& markers)
    : values_(values),
      out_(out),
      alpha_(dos::Cp437TextToUtf8(std::string(1, markers.alpha))),
      numeric_(markers.numeric == markers.alpha ? std::string() : dos::Cp437TextToUtf8(std::string(1, markers.numeric))),
      pad_(dos::Cp437TextToUtf8(std::string(1, markers.pad))),
      stars_(markers.stars) {}

void Utf8MarkerMerge::Chunk(std::string_view chunk) {
  for (char byte : chunk) Take(byte);
}

// A byte joins what is pending while the two could still be a marker; a
// pending run that cannot gives its first byte as text and is tried again
// from the next.
void Utf8MarkerMerge::Take(char byte) {
  pending_.push_back(byte);
  while (!pending_.empty()) {
    if (pending_ == alpha_ || pending_ == numeric_) {
      Marker(pending_ == numeric_);
      pending_.clear();
      return;
    }
    if (alpha_.starts_with(pending_) || (!numeric_.empty() && numeric_.starts_with(pending_))) return;
    // With marker E2 96 91 and input E2 96 92, the third byte breaks the match: E2 goes out as
    // text, then 96, then 92.
    Text(pending_[0]);
    pending_.erase(0, 1);
  }
}

// Width counts markers, not bytes, and the first marker of a run fixes its kind, even if the other
// marker follows.
void Utf8MarkerMerge::Marker(bool numeric) {
  if (inRun_) {
    ++width_;
    return;
  }
  inRun_ = true;
  runNumeric_ = numeric;
  width_ = 1;
}

void Utf8MarkerMerge::Text(char byte) {
  if (inRun_) {
    WriteFieldUtf8(out_, values_->Next(), width_, runNumeric_, pad_, stars_);
    ++fields_;
    inRun_ = false;
  }
  out_->Write(std::string_view(&byte, 1));
}

void Utf8MarkerMerge::End() {
  for (char byte : std::string(pending_)) Text(byte);
  pending_.clear();
  if (inRun_) {
    WriteFieldUtf8(out_, values_->Next(), width_, runNumeric_, pad_, stars_);
    ++fields_;
    inRun_ = false;
  }
}

}  // namespace merge
