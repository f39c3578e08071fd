// The merge output: a buffered text file whose write failures end the program
// (the output stays as far as it was written).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "dos/textfile.h"

namespace merge {

class OutputFile {
 public:
  void Create(const std::string& name);  // truncates an existing file
  void Write(std::string_view text);
  void Repeat(char c, size_t count);     // count copies of c
  // Flushes (a failure ends the program) and closes, showing a close failure.
  bool Close();

 private:
  void Check(int error);
  dos::TextWriter writer_;
  std::string name_;
};

}  // namespace merge
