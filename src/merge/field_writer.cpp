#include "merge/field_writer.h"

namespace merge {

std::string_view WriteCodes(OutputFile* out, std::string_view value, size_t* width) {
  return PassCodes(value, width, [out](std::string_view text) { out->Write(text); });
}

}  // namespace merge
