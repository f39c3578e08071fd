// The program-wide records of a fresh start in a temporary drive C: (program
// directory C:\ with its TAMLET.INI), the program's command tables, and the
// headless backend on a cleared screen.
#pragma once
#include <cstdlib>
#include <string>

#include "app/program_paths.h"
#include "screens/program_commands.h"
#include "screens/program_state.h"
#include "support/headless_screen.h"
#include "support/temp_drive.h"

namespace screens_test {

// The screen text at a place, read as UTF-8.
inline std::string At(int col, int row, int length) {
  return testing_support::RowText(row, col, col + length - 1);
}
inline bool Shows(const std::string& utf8) { return testing_support::FindText(utf8).has_value(); }

class ScreensTest : public testing_support::DriveTest {
 protected:
  void SetUp() override {
    unsetenv("TAMLET");
    screens::JobSettings = {};
    app::SetProgramPaths(&screens::Paths);
    merge::SetConfigurationDefaults(&screens::Configuration, screens::Paths.ProgramDirectory);
    screens::WriteConfiguration();
    screens::InstallProgramCommands();
  }
  kit::HeadlessBackend& Script() { return screen_.Script(); }

 private:
  testing_support::HeadlessScreen screen_;
};

}  // namespace screens_test
