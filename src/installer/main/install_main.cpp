// kora-install: the installer of the maker's products. Takes no arguments.
#include <cstdio>

#include "dos/drives.h"
#include "installer/install_run.h"
#include "kit/kit.h"

int main() {
  dos::InitDrives();
  kit::InitKit();
  if (!kit::HasScreen()) {
    kit::ShutdownKit();
    std::fprintf(stderr, "kora-install: the installer needs a terminal of 80 x 25\n");
    return 1;
  }
  const int code = installer::RunInstaller();
  kit::ShutdownKit();
  return code;
}
