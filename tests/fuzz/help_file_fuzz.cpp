// Fuzzes the help file reader with arbitrary files, and checks that whatever
// opens can be dumped as source that compiles, and compiles back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "kit/help_file.h"

namespace {

std::string Recompile(const kit::HelpFile& file) {
  std::string bytes;
  helpc::Diagnostics diagnostics;
  if (!helpc::CompileHelp(helpc::DumpHelpFile(file), &bytes, &diagnostics)) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  kit::ParseHelpText(input, false);
  kit::ParseHelpText(input, true);

  kit::HelpFile file;
  if (file.OpenBytes(input) != kit::kHelpOk) return 0;
  uint32_t last = std::min<uint32_t>(file.Header().highestTopic + 1u, 0xFFFF);
  for (uint32_t n = 0; n <= last; ++n) {
    file.TopicName(static_cast<uint16_t>(n));
    file.LoadTopic(static_cast<uint16_t>(n));
  }

  std::string compiled = Recompile(file);
  kit::HelpFile again;
  if (again.OpenBytes(compiled) != kit::kHelpOk) std::abort();
  if (Recompile(again) != compiled) std::abort();
  return 0;
}
