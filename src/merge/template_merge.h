// Streams the template to the output, every run of marker characters
// replaced by the next value.
#pragma once
#include "dos/textfile.h"
#include "merge/output_file.h"
#include "merge/reporter.h"
#include "merge/value_source.h"

namespace merge {

struct Markers {
  char alpha;    // a run that begins with it is alphanumeric
  char numeric;  // a run that begins with it is numeric (unless both are the same)
  char pad;      // fills alphanumeric fields
  bool stars = false;  // a numeric value wider than its field shows as '*'s
};

// Copies up to the end of the template or its first Ctrl-Z. A run that the
// template ends with is filled like any other. A read failure ends the
// run through the reporter. UTF-8 values (values->Utf8()) are measured in display columns
// and padded with the pad character in UTF-8. Answers the number of fields.
size_t MergeTemplate(dos::TextReader* templ, ValueSource* values, OutputFile* out, const Markers& markers,
                     Reporter& reporter);
// The same for a template held in memory.
size_t MergeText(std::string_view templ, ValueSource* values, OutputFile* out, const Markers& markers);

}  // namespace merge
