#include "installer_fixture.h"

#include <memory>

#include "installer/catalogue.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

namespace installer_test {

kit::Event InstallScript::WaitEvent() {
  while (!script_.empty()) {
    auto next = std::move(script_.front());
    script_.pop_front();
    if (auto* e = std::get_if<kit::Event>(&next)) return *e;
    std::get<Check>(next)();
  }
  throw kit::ScriptExhausted();
}

InstallScript& InstallScript::Press(kit::Key k, int times) {
  for (int i = 0; i < times; ++i) script_.emplace_back(kit::Event::OfKey(k));
  return *this;
}

InstallScript& InstallScript::Type(std::string_view text) {
  for (char c : text) script_.emplace_back(kit::Event::OfChar(static_cast<uint8_t>(c)));
  return *this;
}

InstallScript& InstallScript::Ctrl(char letter) {
  script_.emplace_back(kit::Event::OfCtrl(letter));
  return *this;
}

InstallScript& InstallScript::Then(Check check) {
  script_.emplace_back(std::move(check));
  return *this;
}

InstallScript& InstallScript::Shows(const std::string& text) {
  return Then([text] {
    EXPECT_TRUE(testing_support::FindText(text).has_value())
        << "\"" << text << "\" is not on the screen:\n" << ScreenDump();
  });
}

InstallerTest::InstallerTest() {
  auto script = std::make_unique<InstallScript>();
  script_ = script.get();
  kit::UseBackend(std::move(script));
}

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
