#include "merge/output_file.h"

#include <algorithm>
#include <cstring>

#include "dialogs/file_utils.h"
#include "dos/errors.h"

namespace merge {

void OutputFile::Create(const std::string& name) {
  name_ = name;
  Check(writer_.Create(name));
}

void OutputFile::Write(std::string_view text) { Check(writer_.Write(text)); }

void OutputFile::Repeat(char c, size_t count) {
  char run[256];
  std::memset(run, c, std::min(count, sizeof run));
  while (count > 0) {
    const size_t n = std::min(count, sizeof run);
    Write(std::string_view(run, n));
    count -= n;
  }
}

bool OutputFile::Close() {
  Check(writer_.Flush());
  return dialogs::CloseWithMessage(writer_);
}

void OutputFile::Check(int error) {
  if (error != dos::kOk) dos::RuntimeError(error, writer_.Name().empty() ? name_ : writer_.Name());
}

}  // namespace merge
