// The merge of UTF-8 data whose markers are not both ASCII: a code page 437
// marker above 127 stands in the template as its UTF-8 form, several bytes
// that may cross from one chunk into the next. Byte by byte; the usual
// markers never come here.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "merge/output_file.h"
#include "merge/template_merge.h"
#include "merge/value_source.h"

namespace merge {

// Whether the markers need Utf8MarkerMerge for UTF-8 data.
bool NeedsMarkerSequences(const Markers& markers);

class Utf8MarkerMerge {
 public:
  Utf8MarkerMerge(ValueSource* values, OutputFile* out, const Markers& markers);
  void Chunk(std::string_view chunk);
  void End();
  size_t Fields() const { return fields_; }

 private:
  void Take(char byte);
  void Marker(bool numeric);
  void Text(char byte);  // ends a run first

  ValueSource* values_;
  OutputFile* out_;
  std::string alpha_, numeric_;  // the markers in UTF-8
  std::string pad_;
  bool stars_;  // a number too wide shows as '*'s
  std::string pending_;  // the start of what may be a marker
  bool inRun_ = false;
  bool runNumeric_ = false;
  size_t width_ = 0;
  size_t fields_ = 0;
};

}  // namespace merge
