#include "merge/template_merge.h"

#include <string>
#include <string_view>

#include "dos/byte_scan.h"
#include "dos/cp437.h"
#include "merge/field_writer.h"
#include "merge/utf8_marker_merge.h"

namespace merge {

namespace {

// The UTF-8 field inlined into the merge loop, as the code page 437 path
// has it; only the measured path for values that are not plain ASCII stays
// a call (a call per field cost a tenth of a dense merge of ASCII data).
[[gnu::always_inline]] inline void FillMeasured(OutputFile* out, std::string_view value, size_t width,
                                                bool numeric, std::string_view pad, bool stars) {
  WriteFieldUtf8(out, value, width, numeric, pad, stars);
}

// kUtf8: the values are measured as UTF-8, a separate path so that the
// byte path stays as it is.
template <bool kUtf8>
class Merge {
 public:
  Merge(ValueSource* values, OutputFile* out, const Markers& markers)
      : values_(values), out_(out), markers_(markers), scan_(markers.alpha, markers.numeric) {
    if constexpr (kUtf8) pad_ = dos::Cp437TextToUtf8(std::string(1, markers.pad));
  }

  // Processes one chunk of template bytes; a run may go on into the next chunk.
  // Plain text is written in one piece up to the next marker; the character
  // that ends a run starts the next piece.
  void Chunk(std::string_view chunk) {
    const char* p = chunk.data();
    const char* const end = p + chunk.size();
    if (inRun_) {
      const char* runEnd = SkipMarkers(p, end);
      width_ += static_cast<size_t>(runEnd - p);
      if (runEnd == end) return;
      FillField();
      p = runEnd;
    }
    for (;;) {
      const char* marker = scan_.FindEither(p, end);
      out_->Write(std::string_view(p, static_cast<size_t>(marker - p)));
      if (marker == end) return;
      numeric_ = *marker == markers_.numeric && markers_.numeric != markers_.alpha;
      p = SkipMarkers(marker + 1, end);
      width_ = static_cast<size_t>(p - marker);
      if (p == end) {
        inRun_ = true;
        return;
      }
      FillField();
    }
  }

  void End() {
    if (inRun_) FillField();
  }
  size_t Fields() const { return fields_; }

 private:
  const char* SkipMarkers(const char* p, const char* end) const { return scan_.FindNeither(p, end); }

  // Always in the loop (as WriteField in it): once the UTF-8 path was added
  // beside it the compiler made them calls, a seventh more instructions.
  [[gnu::always_inline]] void FillField() {
    if constexpr (kUtf8) {
      FillMeasured(out_, values_->Next(), width_, numeric_, pad_, markers_.stars);
    } else {
      WriteField(out_, values_->Next(), width_, numeric_, markers_.pad, markers_.stars);
    }
    ++fields_;
    inRun_ = false;
    numeric_ = false;
  }

  ValueSource* values_;
  OutputFile* out_;
  Markers markers_;
  const dos::BytePair scan_;  // the two markers
  bool inRun_ = false;
  bool numeric_ = false;
  size_t width_ = 0;  // not limited to 255: a long run is padded to its full width
  size_t fields_ = 0;
  std::string pad_;  // UTF-8 only
};

template <class M>
size_t MergeChunks(dos::TextReader* templ, ValueSource* values, OutputFile* out, const Markers& markers,
                   Reporter& reporter) {
  M merge(values, out, markers);
  for (std::string_view chunk = templ->Peek(); !chunk.empty(); chunk = templ->Peek()) {
    merge.Chunk(chunk);
    templ->Consume(chunk.size());
  }
  if (dos::ErrorCode error = templ->Error()) reporter.RuntimeError(error, templ->Name());
  merge.End();
  return merge.Fields();
}

template <class M>
size_t MergeWhole(std::string_view templ, ValueSource* values, OutputFile* out, const Markers& markers) {
  M merge(values, out, markers);
  merge.Chunk(templ);
  merge.End();
  return merge.Fields();
}

}  // namespace

size_t MergeTemplate(dos::TextReader* templ, ValueSource* values, OutputFile* out, const Markers& markers,
                     Reporter& reporter) {
  if (!values->Utf8()) return MergeChunks<Merge<false>>(templ, values, out, markers, reporter);
  return NeedsMarkerSequences(markers) ? MergeChunks<Utf8MarkerMerge>(templ, values, out, markers, reporter)
                                       : MergeChunks<Merge<true>>(templ, values, out, markers, reporter);
}

size_t MergeText(std::string_view templ, ValueSource* values, OutputFile* out, const Markers& markers) {
  if (!values->Utf8()) return MergeWhole<Merge<false>>(templ, values, out, markers);
  return NeedsMarkerSequences(markers) ? MergeWhole<Utf8MarkerMerge>(templ, values, out, markers)
                                       : MergeWhole<Merge<true>>(templ, values, out, markers);
}

}  // namespace merge
