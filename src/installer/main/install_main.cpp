// kora-install: the installer of the maker's products. Takes no arguments
// but the options below.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/drives.h"
#include "dos/errors.h"
#include "installer/install_run.h"
#include "installer/start_screen.h"
#include "kit/kit.h"

namespace {

constexpr const char* kUsage =
    "usage: kora-install [--help | --version]\n"
    "\n"
    "Installs the maker's products, full screen in a terminal of at least 80 x 24:\n"
    "it asks for the source directory (usually drive A:) and the destination\n"
    "directory (C:\\TAMLET for Tamlet), then copies the product's files with their\n"
    "dates and attributes.\n"
    "\n"
    "DOS_DRIVES maps drive letters to host directories, e.g.\n"
    "  DOS_DRIVES=\"C=$HOME/dos;A=$PWD\" kora-install\n"
    "installs from the current directory (drive A:) into ~/dos (drive C:).\n"
    "Unset, drive C: is the host's root directory /, and C:\\TAMLET is /TAMLET.\n"
    "\n"
    "Exit codes: 0 installed, 1 cancelled or no terminal, 2 an unknown option or a\n"
    "file not installed, otherwise the DOS error number of a failed read or write.\n";

// Lines that cannot be written end the program as any failed write does.
int Printed(std::FILE* out) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    dos::RuntimeError(dos::ErrorFromErrno(errno != 0 ? errno : EIO, true), "");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Options are answered before anything is read, written or drawn.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return Printed(stdout);
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("kora-install %s\n", installer::kInstallerVersion);
      return Printed(stdout);
    }
    if (argv[i][0] == '-') {
      std::fprintf(stderr, "kora-install: unknown option '%s'\n"
                   "Try 'kora-install --help' for its usage.\n", argv[i]);
      return 2;
    }
  }
  // Said before the screen opens, so that it is still on the terminal after.
  if (installer::DrivesUnmapped()) {
    std::fputs("kora-install: DOS_DRIVES is unset, so drive C: is the host's root directory /\n"
               "kora-install: to install elsewhere, map the drives, e.g. "
               "DOS_DRIVES=\"C=$HOME/dos;A=$PWD\"\n",
               stderr);
  }
  dos::InitDrives();
  kit::InitKit();
  if (!kit::HasScreen()) {
    kit::ShutdownKit();
    std::fprintf(stderr, "kora-install: the installer needs a terminal of at least 80 x 24\n");
    return 1;
  }
  const int code = installer::RunInstaller();
  kit::ShutdownKit();
  // The boxes are gone with the screen: a script or a log still learns of it.
  if (code == installer::kFilesNotInstalled) {
    std::fputs("kora-install: some files could not be installed; each was reported as it failed\n",
               stderr);
  }
  return code;
}
