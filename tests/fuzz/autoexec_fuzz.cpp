// The AUTOEXEC.BAT update: whatever the old file holds, AUTOEXEC.OLD keeps it
// byte for byte and the new AUTOEXEC.BAT is the SET line followed by every
// old line (to a Ctrl-Z, 255 characters each) that does not hold the SET
// prefix, in order: no other line is lost, none is added.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "installer/autoexec.h"
#include "installer/catalogue.h"
#include "installer/install_state.h"
#include "installer/start_screen.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"
#include "reference_lines.h"
#include "support/temp_drive.h"

namespace {

testing_support::TempDrive* drive;
installer::StartScreen* screen;
kit::HeadlessBackend* script;

// The rows that ask for a SET statement.
const uint8_t kRows[] = {0, 1, 2, 7};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  script = &kit::UseHeadless();
  static installer::StartScreen startScreen;
  screen = &startScreen;
  screen->Draw();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  installer::InstallState state;
  state.ProductId = kRows[data[0] % 4];
  state.DestinationPath = "C:\\APPS\\HERE";
  const std::string old(reinterpret_cast<const char*>(data + 1), size - 1);
  drive->Write("AUTOEXEC.BAT", old);

  script->Press(kit::Key::kEnter, 2);  // Yes to the change, Ok to " Done! "
  installer::UpdateAutoexec(state, *screen);
  if (script->Pending() != 0) std::abort();

  const std::string prefix = "SET " + installer::CatalogueRow(state.ProductId).SetVariable + "=";
  std::string want = prefix + "C:\\APPS\\HERE\r\n";
  fuzz_reference::Lines lines(old);
  while (!lines.AtEnd()) {
    const std::string line = lines.Next();
    if (line.find(prefix) == std::string::npos) want += line + "\r\n";
  }
  if (drive->Read("AUTOEXEC.OLD") != old || drive->Read("AUTOEXEC.BAT") != want) std::abort();
  return 0;
}
