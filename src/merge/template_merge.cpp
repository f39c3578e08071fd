#include "merge/template_merge.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "dos/errors.h"
#include "merge/field_writer.h"

namespace merge {

namespace {

// Index of the next c at or after `from`, or the chunk's size.
size_t FindByte(std::string_view chunk, size_t from, char c) {
  const void* hit = std::memchr(chunk.data() + from, c, chunk.size() - from);
  return hit ? static_cast<const char*>(hit) - chunk.data() : chunk.size();
}

class Merge {
 public:
  Merge(ValueSource* values, OutputFile* out, const Markers& markers)
      : values_(values), out_(out), markers_(markers) {}

  // Processes one chunk of template bytes; a run may go on into the next chunk.
  void Chunk(std::string_view chunk) {
    const size_t size = chunk.size();
    // Next occurrence of each marker, found with memchr and searched again
    // only once passed, so every byte is scanned once per marker.
    size_t nextAlpha = FindByte(chunk, 0, markers_.alpha);
    size_t nextNumeric =
        markers_.numeric == markers_.alpha ? size : FindByte(chunk, 0, markers_.numeric);
    size_t i = 0;
    while (i < size) {
      if (inRun_) {
        while (i < size && IsMarker(chunk[i])) {
          ++i;
          ++width_;
        }
        if (i == size) break;
        FillField();
        out_->Write(chunk.substr(i, 1));  // the character that ended the run
        ++i;
        continue;
      }
      if (nextAlpha < i) nextAlpha = FindByte(chunk, i, markers_.alpha);
      if (nextNumeric < i) nextNumeric = FindByte(chunk, i, markers_.numeric);
      const size_t marker = std::min(nextAlpha, nextNumeric);
      if (marker > i) out_->Write(chunk.substr(i, marker - i));
      if (marker == size) break;
      inRun_ = true;
      numeric_ = chunk[marker] == markers_.numeric && markers_.numeric != markers_.alpha;
      width_ = 1;
      i = marker + 1;
    }
  }

  void End() {
    if (inRun_) FillField();
  }

 private:
  bool IsMarker(char c) const { return c == markers_.alpha || c == markers_.numeric; }

  void FillField() {
    WriteField(out_, values_->Next(), width_, numeric_, markers_.pad);
    inRun_ = false;
    numeric_ = false;
  }

  ValueSource* values_;
  OutputFile* out_;
  Markers markers_;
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
