// Installer screens under test: a temporary drive C: and the headless screen,
// driven by a script of keys interleaved with checks.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "kit/backend/headless_backend.h"
#include "support/headless_screen.h"
#include "support/temp_drive.h"

namespace installer_test {

// A script check: the text stands somewhere on the screen at that point.
kit::HeadlessBackend::Check OnScreen(const std::string& text);

class InstallerTest : public ::testing::Test {
 protected:
  InstallerTest();
  kit::HeadlessBackend& Script() { return *script_; }

  // A distribution directory of the merge program: INSTALL.REF and its
  // twelve files, each holding its own name.
  void WriteTamletSet(const std::string& dir);
  // The files of a catalogue row, each holding its own name.
  void WriteProductFiles(const std::string& dir, uint8_t productId);

  testing_support::TempDrive drive_;
  testing_support::HeadlessScreen screen_;
  kit::HeadlessBackend* script_;
};

// The screen's text, rows joined by '\n' (for failure messages).
std::string ScreenDump();

}  // namespace installer_test
