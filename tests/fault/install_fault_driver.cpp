// Drives a whole installation for the fault-injection walk, with the headless
// screen: in the drive of DOS_DRIVES, from the current directory (the source
// set) to C:\APPS\MAIL, Yes to the SET statement, Enter to every other box.
// Prints one line per kind of box seen ("error", "autoexec-done",
// "complete"), then exits with the installer's exit code; 4 when a screen
// kept asking for more input than any run needs.
#include <cstdio>
#include <set>
#include <string>

#include "dos/drives.h"
#include "installer/install_run.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"
#include "support/headless_screen.h"

int main() {
  dos::InitDrives();
  kit::HeadlessBackend& script = kit::UseHeadless();
  std::set<std::string> seen;
  auto look = [&seen] {
    using testing_support::FindText;
    if (FindText(" Error! ")) seen.insert("error");
    if (FindText("The modifications to your C:\\AUTOEXEC.BAT file have been")) seen.insert("autoexec-done");
    if (FindText("The installation process is complete.")) seen.insert("complete");
  };
  script.Press(kit::Key::kEnter).Ctrl('Y').Type("c:\\apps\\mail\\").Press(kit::Key::kEnter, 2);
  for (int i = 0; i < 200; ++i) script.Then(look).Press(kit::Key::kEnter);
  int code;
  try {
    code = installer::RunInstaller();
  } catch (const kit::ScriptExhausted&) {
    code = 4;
  }
  for (const std::string& kind : seen) std::printf("%s\n", kind.c_str());
  return code;
}
