// Fuzzes the help file reader with arbitrary files, checks that whatever
// opens can be dumped as source that compiles, and compiles back the same,
// and walks both kinds of help window over it with keys and the mouse.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "dos/drives.h"
#include "helpc/compile_help.h"
#include "helpc/help_dump.h"
#include "kit/commands.h"
#include "kit/backend/geometry.h"
#include "kit/backend/headless_backend.h"
#include "helpfile/help_file.h"
#include "kit/help_window.h"
#include "kit/kit.h"

namespace {

std::string hostDir;   // the fuzzer's own drive C:, removed at exit
std::string hostFile;  // C:\F.HLP on it

std::string Recompile(const helpfile::HelpFile& file) {
  std::string bytes;
  helpc::Diagnostics diagnostics;
  std::ostringstream source;
  helpc::DumpHelpFile(file, source);
  if (!helpc::CompileHelp(source.str(), &bytes, &diagnostics)) std::abort();
  return bytes;
}

// Every key of the window, clicks into the text, on the scroll bars and the
// frame's marks, zoom and back, a resize to the smallest size, a move; then Esc.
void Script(kit::HeadlessBackend& s) {
  using kit::Key;
  for (Key k : {Key::kTab, Key::kEnter, Key::kShiftTab, Key::kDown, Key::kPgDn, Key::kEnd,
                Key::kCtrlRight, Key::kCtrlEnd, Key::kAltF1, Key::kRight, Key::kEnter, Key::kF1,
                Key::kCtrlPgDn, Key::kPgUp, Key::kHome, Key::kCtrlLeft, Key::kUp, Key::kCtrlPgUp,
                Key::kAltF1}) {
    s.Press(k);
  }
  s.Click(20, 5).Click(71, 4).Click(71, 15).Click(40, 23).Click(70, 23);
  s.Click(70, 3).Press(Key::kCtrlEnd).Click(79, 1);
  s.Drag(71, 23, 1, 1).Press(Key::kTab).Press(Key::kPgDn).Click(30, 4);
  s.Drag(12, 3, 75, 24).Press(Key::kDown).Press(Key::kEsc);
}

template <typename Kind>
void Walk(int topic) {
  kit::HeadlessBackend& script = kit::UseHeadless();
  const dos::LocatedFile file = dos::Locate("C:\\F.HLP");
  Kind window({10, 4, 70, 22}, kit::ColorSet{}, kit::HelpFrameColors{}, file);
  if (window.Status() != 0) std::abort();  // the same bytes opened before
  window.SetErrorProc([](int, const std::string&) {});
  window.ShowTopic(topic);
  Script(script);
  try {
    while (window.Process() == kit::kCmdSelect) window.ShowTopic(window.ChosenTopic());
  } catch (const kit::ScriptExhausted&) {
    std::abort();  // the window took Esc for something else
  }
  window.Erase();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/tamlet-fuzz-XXXXXX";
  if (mkdtemp(dir) == nullptr) std::abort();
  hostDir = dir;
  hostFile = hostDir + "/F.HLP";
  std::atexit([] {
    std::remove(hostFile.c_str());
    rmdir(hostDir.c_str());
  });
  setenv("DOS_DRIVES", ("C=" + hostDir).c_str(), 1);
  dos::InitDrives();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  helpfile::ParseHelpText(input, false);
  helpfile::ParseHelpText(input, true);

  helpfile::HelpFile file;
  if (file.OpenBytes(input) != helpfile::kHelpOk) return 0;
  uint32_t last = std::min<uint32_t>(file.Header().highestTopic + 1u, 0xFFFF);
  int first = 0;
  for (uint32_t n = 0; n <= last; ++n) {
    file.TopicName(static_cast<uint16_t>(n));
    if (file.LoadTopic(static_cast<uint16_t>(n)) == helpfile::kHelpOk && first == 0) {
      first = static_cast<int>(n);
    }
  }

  std::string compiled = Recompile(file);
  helpfile::HelpFile again;
  if (again.OpenBytes(compiled) != helpfile::kHelpOk) std::abort();
  if (Recompile(again) != compiled) std::abort();

  // The kind that the header's byte 15 asks for, as the program opens it.
  std::ofstream(hostFile, std::ios::binary | std::ios::trunc) << input;
  const int topic = file.Index().empty() ? first : 0;
  if (file.Header().scrolling) {
    Walk<kit::ScrollingHelpWindow>(topic);
  } else {
    Walk<kit::PlainHelpWindow>(topic);
  }
  return 0;
}
