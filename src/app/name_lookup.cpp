/*
 * Translates names between host paths and DOS names, in both directions. The two printing
 * functions walk their list in order, write each answer to `out` and each miss to standard error,
 * and go on after a miss, so that one bad name costs only the exit code. main runs dos::InitDrives
 * before it calls them.
 */
#include "app/name_lookup.h"

#include "dos/console_text.h"
#include "dos/cp437.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/located_file.h"
#include "dos/path.h"

namespace app {

namespace {

void Put(std::FILE* out, const std::string& text) {
  std::fputs(text.c_str(), out);
  std::fputc('\n', out);
  // The rest of a pipeline may want the first names only.
  if (std::fflush(out) != 0 && errno == EPIPE) dos::EndOnClosedOutput();
}

void SayNone(const std::string& name, bool noDrive) {
  std::fprintf(stderr, "tamlet: %s: %s\n", dos::ConsoleText(name).c_str(),
               noDrive ? "no drive reaches it" : "it names no single file");
}

}  // namespace

int PrintDosNames(const std::vector<std::string>& hostPaths, std::FILE* out) {
  int code = 0;
  for (const std::string& path : hostPaths) {
    std::string name;
    if (dos::ErrorCode error = dos::DosNameOfHostPath(path, &name); error != dos::kOk) {
      // SayNone passes its name through dos::ConsoleText, so the UTF-8 host path is turned into
      // code page 437 first.
      SayNone(dos::Utf8TextToCp437(path), error == dos::kPathNotFound);
      code = 1;
      continue;
    }
    Put(out, dos::ConsoleText(name));
  }
  return code;
}

int PrintHostNames(const std::vector<std::string>& dosNames, std::FILE* out) {
  int code = 0;
  for (const std::string& name : dosNames) {
    std::string host;
    if (dos::ErrorCode error = dos::HostPathOfDosName(name, &host); error != dos::kOk) {
      // A DOS path's missing directory is its own path not found, not a drive's.
      SayNone(name, error == dos::kDriveNotReady || dos::FindDrive(dos::FullPath(name)[0]) == nullptr);
      code = 1;
      continue;
    }
    Put(out, host);  // the host's own bytes
  }
  return code;
}

std::string DosNameOfJobArgument(const std::string& argument) {
  const std::string host = dos::Cp437TextToUtf8(argument);
  // The exact name wins: "letter" tries letter, letter.tml, then letter.TML. A directory is passed
  // over, so one called letter does not hide letter.tml.
  for (const std::string& path : {host, host + ".tml", host + ".TML"}) {
    if (std::string name; dos::DosNameOfHostPath(path, &name) == dos::kOk && !dos::Locate(name).IsDirectory()) {
      return name;
    }
  }
  return {};
}

}  // namespace app
