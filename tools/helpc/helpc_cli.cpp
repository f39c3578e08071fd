#include "helpc/helpc_cli.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "kit/help_file.h"

namespace helpc {

namespace {

constexpr const char* kUsage =
    "usage: tamlet-helpc SOURCE -o FILE.HLP   compile help source into a help file\n"
    "       tamlet-helpc --dump FILE.HLP      print a help file as help source\n";

// The compiler is a build tool: it reads and writes host paths directly.
// A directory opens as a stream here and reads as nothing, so it is refused
// before it could pass for an empty file.
bool ReadHostFile(const std::string& path, std::string* bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  *bytes = text.str();
  return !in.bad();
}

// Written beside the target and renamed over it, so a failure leaves no half file.
bool WriteHostFile(const std::string& path, const std::string& bytes) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

std::string StatusText(int status) {
  switch (status) {
    case kit::kHelpBadIdentifier:
      return "not a help file (no OPH1 identifier)";
    case kit::kHelpNoMemory:
      return "its topics are too large";
    default:
      return "damaged or cut short";
  }
}

int Compile(const std::string& source, const std::string& output, std::ostream& err) {
  std::string text;
  if (!ReadHostFile(source, &text)) {
    err << source << ": cannot read the file\n";
    return 1;
  }
  Diagnostics diagnostics;
  std::string bytes;
  bool compiled = CompileHelp(text, &bytes, &diagnostics);
  for (const Diagnostic& d : diagnostics) err << FormatDiagnostic(source, d) << "\n";
  if (!compiled) return 1;
  if (!WriteHostFile(output, bytes)) {
    err << output << ": cannot write the file\n";
    return 1;
  }
  return 0;
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (!ReadHostFile(path, &bytes)) {
    err << path << ": cannot read the file\n";
    return 1;
  }
  kit::HelpFile file;
  int status = file.OpenBytes(std::move(bytes));
  if (status != kit::kHelpOk) {
    err << path << ": " << StatusText(status) << " (status " << status << ")\n";
    return 1;
  }
  out << DumpHelpFile(file);
  return 0;
}

}  // namespace

int RunHelpCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
    out << kUsage;
    return 0;
  }
  if (args.size() == 2 && args[0] == "--dump") return Dump(args[1], out, err);
  if (args.size() == 3 && args[1] == "-o") return Compile(args[0], args[2], err);
  if (args.size() == 3 && args[0] == "-o") return Compile(args[2], args[1], err);
  err << kUsage;
  return 1;
}

}  // namespace helpc
