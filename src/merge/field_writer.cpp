/*
 * Sends a value's codes, and the text before each, to the output by way of PassCodes.
 */
#include "merge/field_writer.h"

#include "merge/splitter.h"

namespace merge {

std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width,
                            size_t (*measure)(std::string_view)) {
  return PassCodes(value, width, measure, [out](std::string_view text) { out->Write(text); });
}

}  // namespace merge
