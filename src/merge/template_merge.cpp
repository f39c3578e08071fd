#include "merge/template_merge.h"

#include <string_view>

#include "dos/byte_scan.h"
#include "dos/errors.h"
#include "merge/field_writer.h"

namespace merge {

namespace {

class Merge {
 public:
  Merge(ValueSource* values, OutputFile* out, const Markers& markers)
      : values_(values), out_(out), markers_(markers), scan_(markers.alpha, markers.numeric) {}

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

 private:
  const char* SkipMarkers(const char* p, const char* end) const { return scan_.FindNeither(p, end); }

  void FillField() {
    WriteField(out_, values_->Next(), width_, numeric_, markers_.pad, markers_.stars);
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
};

}  // namespace

void MergeTemplate(dos::TextReader* templ, ValueSource* values, OutputFile* out,
                   const Markers& markers) {
  Merge merge(values, out, markers);
  for (std::string_view chunk = templ->Peek(); !chunk.empty(); chunk = templ->Peek()) {
    merge.Chunk(chunk);
    templ->Consume(chunk.size());
  }
  if (int error = templ->Error()) dos::RuntimeError(error, templ->Name());
  merge.End();
}

}  // namespace merge
