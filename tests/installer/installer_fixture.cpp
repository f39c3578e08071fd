/*
 * Fills distribution directories from the installer's own catalogue and supplies a text check for
 * scripts. Each file holds its name, so mixed-up copies show.
 */
#include "installer_fixture.h"

#include "installer/catalogue.h"
#include "kit/backend/headless_backend.h"
#include "kit/kit.h"

namespace installer_test {

kit::HeadlessBackend::Check OnScreen(const std::string& text) {
  // The text is captured by value, because the check runs later, when the caller's string may be
  // gone.
  return [text] {
    EXPECT_TRUE(testing_support::FindText(text).has_value())
        << "\"" << text << "\" is not on the screen:\n" << ScreenDump();
  };
}

InstallerTest::InstallerTest() : script_(&screen_.Script()) {}

void InstallerTest::WriteTamletSet(const std::string& dir) {
  drive_.Write(dir + "/INSTALL.REF", "[TAMLET]\r\n");
  WriteProductFiles(dir, installer::kMergeProgram);
}

void InstallerTest::WriteProductFiles(const std::string& dir, uint8_t productId) {
  for (const std::string& name : installer::CatalogueRow(productId).FileList) {
    drive_.Write(dir + "/" + name, name + "\r\n");
  }
}

std::string ScreenDump() { return testing_support::Snapshot(); }

}  // namespace installer_test
