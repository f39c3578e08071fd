// Installer screens under test: a temporary drive C:, the headless screen and
// a script of keys interleaved with checks that run while a screen waits.
// Keys reach a screen only when it waits, never as type-ahead, so the boxes
// that drop one waiting key do not eat the script.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "kit/backend.h"
#include "support/headless_screen.h"
#include "support/temp_drive.h"

namespace installer_test {

class InstallScript : public kit::Backend {
 public:
  using Check = std::function<void()>;

  bool HasScreen() const override { return true; }
  void Present(const kit::CellScreen&) override {}
  kit::Event WaitEvent() override;  // throws kit::ScriptExhausted when nothing is left
  bool EventWaiting() override { return false; }
  void Sleep(uint16_t) override {}

  InstallScript& Press(kit::Key k, int times = 1);
  InstallScript& Type(std::string_view text);
  InstallScript& Ctrl(char letter);
  // Runs when the screen next waits for input, before the events after it.
  InstallScript& Then(Check check);
  // Checks that the text stands somewhere on the screen at that point.
  InstallScript& Shows(const std::string& text);

  size_t Pending() const { return script_.size(); }

 private:
  std::deque<std::variant<kit::Event, Check>> script_;
};

class InstallerTest : public ::testing::Test {
 protected:
  InstallerTest();
  InstallScript& Script() { return *script_; }

  // A distribution directory of the merge program: INSTALL.REF and its
  // twelve files, each holding its own name.
  void WriteTamletSet(const std::string& dir);
  // The files of a catalogue row, each holding its own name.
  void WriteProductFiles(const std::string& dir, uint8_t productId);

  testing_support::TempDrive drive_;
  testing_support::HeadlessScreen screen_;
  InstallScript* script_;
};

// The screen's text, rows joined by '\n' (for failure messages).
std::string ScreenDump();

}  // namespace installer_test
