// Fuzzes the help compiler's source parser with arbitrary sources. Whatever
// compiles must open in the help file reader with every topic readable,
// dump as source that compiles, and compile back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "helpfile/help_file.h"

namespace {

bool Compile(const std::string& source, std::string* bytes) {
  helpc::Diagnostics diagnostics;
  return helpc::CompileHelp(source, bytes, &diagnostics);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes;
  if (!Compile(std::string(reinterpret_cast<const char*>(data), size), &bytes)) return 0;

  helpfile::HelpFile file;
  if (file.OpenBytes(bytes) != helpfile::kHelpOk) std::abort();
  for (uint32_t n = 1; n <= file.Header().highestTopic; ++n) {
    std::string text;
    if (file.HasTopic(static_cast<uint16_t>(n)) &&
        file.UnpackTopic(static_cast<uint16_t>(n), &text) != helpfile::kHelpOk) {
      std::abort();
    }
  }

  std::string again;
  std::ostringstream source;
  helpc::DumpHelpFile(file, source);
  if (!Compile(source.str(), &again)) std::abort();
  if (again != bytes) std::abort();
  return 0;
}
