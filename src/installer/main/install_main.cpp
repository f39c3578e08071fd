// kora-install: the installer of the maker's products. Takes no arguments
// but the options below; `--` ends them.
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
    "usage: kora-install [/? | -h | --help | --version]\n"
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
  // Options are answered before anything is read, written or drawn; a word
  // the installer does not take is refused rather than passed over, so that a
  // mistyped command line never starts an installation.
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (options && std::strcmp(arg, "--") == 0) {
      options = false;
      continue;
    }
    if (options && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 ||
                    std::strcmp(arg, "/?") == 0)) {
      std::fputs(kUsage, stdout);
      return Printed(stdout);
    }
    if (options && std::strcmp(arg, "--version") == 0) {
      std::printf("kora-install %s\n", installer::kInstallerVersion);
      return Printed(stdout);
    }
    if (options && arg[0] == '-') {
      std::fprintf(stderr, "kora-install: unknown option '%s'\n", arg);
    } else {
      std::fprintf(stderr, "kora-install: unexpected argument '%s' (it takes none)\n", arg);
    }
    std::fputs("Try 'kora-install --help' for its usage.\n", stderr);
    return 2;
  }
  // Said before the screen opens, so that it is still on the terminal after.
  if (dos::DrivesUnmapped()) {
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
