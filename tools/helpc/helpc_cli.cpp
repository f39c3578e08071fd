#include "helpc/helpc_cli.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "dos/replace_host_file.h"
#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "helpc/read_host_file.h"
#include "helpfile/help_file.h"

namespace helpc {

namespace {

// Sources far beyond any help file's worth of text are refused unread (a
// reference repeats its target's name, so memory grows to some 30 times the
// source at worst); help files are held to what the help window opens.
constexpr uint64_t kMaxSourceSize = 4ull << 20;
constexpr uint64_t kMaxHelpFileSize = helpfile::kHelpMaxFileSize;

std::string Megabytes(uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

std::string Usage() {
  return "usage: tamlet-helpc SOURCE -o FILE.HLP   compile help source into a help file\n"
         "       tamlet-helpc --dump FILE.HLP      print a help file as help source\n"
         "-o - writes the help file to standard output; -- ends the options.\n"
         "A source may hold at most " + Megabytes(kMaxSourceSize) + ", a help file at most " +
         Megabytes(kMaxHelpFileSize) + ".\n";
}

// Every message on standard error starts with the program's name.
std::ostream& Say(std::ostream& err) { return err << "tamlet-helpc: "; }

// A command line that asks for nothing the compiler does: the reason, the usage, exit 2.
int BadUsage(std::ostream& err, const std::string& reason) {
  Say(err) << reason << "\n" << Usage();
  return 2;
}

// The compiler is a build tool: it reads and writes host paths directly.
bool ReadInput(const std::string& path, uint64_t limit, const char* what, std::string* bytes,
               std::ostream& err) {
  int error = ReadHostFile(path, limit, bytes);
  if (error == EFBIG) {
    Say(err) << path << ": too large: " << what << " may hold at most " << Megabytes(limit) << "\n";
  } else if (error != 0) {
    Say(err) << path << ": cannot read the file: " << std::strerror(error) << "\n";
  }
  return error == 0;
}

// Standard output may be a full disk or a closed pipe: what did not get
// there is a failure, not a dump or a usage text cut short with exit 0.
int Written(std::ostream& out, std::ostream& err) {
  if (out.flush()) return 0;
  Say(err) << "standard output: cannot write\n";
  return 1;
}

std::string StatusText(helpfile::HelpStatus status) {
  switch (status) {
    case helpfile::kHelpBadIdentifier:
      return "not a help file (no OPH1 identifier)";
    case helpfile::kHelpNoMemory:
      return "its topics are too large";
    default:
      return "damaged or cut short";
  }
}

// True when `output` (through its links, or another hard link) is the very
// file `source` names: the help file would take the place of its source.
bool IsTheSource(const std::string& source, const std::string& output) {
  struct stat in, out;
  return stat(source.c_str(), &in) == 0 && stat(output.c_str(), &out) == 0 &&
         S_ISREG(in.st_mode) && S_ISREG(out.st_mode) && in.st_dev == out.st_dev &&
         in.st_ino == out.st_ino;
}

// An output of "-" is standard output.
int Compile(const std::string& source, const std::string& output, std::ostream& out,
            std::ostream& err) {
  std::string text;
  if (!ReadInput(source, kMaxSourceSize, "a help source", &text, err)) return 1;
  const bool toOutput = output == "-";
  if (!toOutput && IsTheSource(source, output)) {
    Say(err) << output << ": is the source itself: name another file for the help file\n";
    return 1;
  }
  Diagnostics diagnostics;
  std::string bytes;
  bool compiled = CompileHelp(text, &bytes, &diagnostics);
  for (const Diagnostic& d : diagnostics) Say(err) << FormatDiagnostic(source, d) << "\n";
  if (!compiled) return 1;
  if (toOutput) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Written(out, err);
  }
  // A help file is replaced whole or not at all; a device such as /dev/null
  // (to check a source) is written in place.
  if (int error = dos::ReplaceHostFile(output, bytes); error != 0) {
    Say(err) << output << ": cannot write the file: " << std::strerror(error) << "\n";
    return 1;
  }
  return 0;
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (!ReadInput(path, kMaxHelpFileSize, "a help file", &bytes, err)) return 1;
  helpfile::HelpFile file;
  const helpfile::HelpStatus status = file.OpenBytes(std::move(bytes));
  if (status != helpfile::kHelpOk) {
    Say(err) << path << ": " << StatusText(status) << " (status " << status << ")\n";
    return 1;
  }
  DumpHelpFile(file, out);
  return Written(out, err);
}

}  // namespace

int RunHelpCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool dump = false;
  std::string output;
  bool haveOutput = false;
  std::vector<std::string> files;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options || arg == "-" || arg.empty() || arg[0] != '-') {
      files.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (arg == "-h" || arg == "--help") {
      out << Usage();
      return Written(out, err);
    } else if (arg == "--version") {
      out << "tamlet-helpc " << TAMLET_VERSION << "\n";
      return Written(out, err);
    } else if (arg == "--dump") {
      dump = true;
    } else if (arg == "-o") {
      if (haveOutput) return BadUsage(err, "-o is given twice");
      if (++i == args.size()) {
        return BadUsage(err, "-o needs the help file's name (- for standard output)");
      }
      output = args[i];
      haveOutput = true;
    } else {
      Say(err) << "unknown option '" << arg << "'\nTry 'tamlet-helpc --help' for its usage.\n";
      return 2;
    }
  }
  if (files.empty()) return BadUsage(err, dump ? "--dump needs a help file" : "no source named");
  if (files.size() > 1) return BadUsage(err, "unexpected argument '" + files[1] + "'");
  if (dump) {
    if (haveOutput) return BadUsage(err, "--dump writes to standard output: it takes no -o");
    return Dump(files[0], out, err);
  }
  if (!haveOutput) return BadUsage(err, "no help file named: give -o FILE.HLP");
  return Compile(files[0], output, out, err);
}

}  // namespace helpc
