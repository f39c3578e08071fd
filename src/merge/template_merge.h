// Streams the template to the output, every run of marker characters
// replaced by the next value.
#pragma once
#include <cstdint>
#include <functional>

#include "dos/textfile.h"
#include "merge/output_file.h"
#include "merge/value_source.h"

namespace merge {

struct Markers {
  char alpha;    // a run that begins with it is alphanumeric
  char numeric;  // a run that begins with it is numeric (unless both are the same)
  char pad;      // fills alphanumeric fields
};

// Told the template bytes merged so far, after each piece of the template
// read; may be empty.
using ProgressSink = std::function<void(uint64_t templateBytes)>;

// Copies up to the end of the template or its first Ctrl-Z. A run that the
// template ends with is filled like any other. A read failure ends the program.
void MergeTemplate(dos::TextReader* templ, ValueSource* values, OutputFile* out,
                   const Markers& markers, const ProgressSink& progress = {});

}  // namespace merge
