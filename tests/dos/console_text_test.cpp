#include "dos/console_text.h"
#include "dos/errors.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace dos {
namespace {

// Sets the three locale variables for one test and puts them back after it.
class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i].has_value()) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  void Use(const char* lcAll, const char* lcCtype, const char* lang) {
    const char* values[] = {lcAll, lcCtype, lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr) {
        unsetenv(kNames[i]);
      } else {
        setenv(kNames[i], values[i], 1);
      }
    }
  }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::optional<std::string> saved_[3] = {Saved(kNames[0]), Saved(kNames[1]), Saved(kNames[2])};

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  }
};

TEST_F(LocaleTest, TheFirstSetVariableNamesTheCharacterSet) {
  struct Case {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, "C.utf8", true},
      {nullptr, nullptr, "de_DE.UTF-8@euro", true},
      {"", "", "en_GB.UTF-8", true},           // empty counts as unset
      {"C", nullptr, "en_US.UTF-8", false},    // LC_ALL wins
      {nullptr, "POSIX", "en_US.UTF-8", false},
      {nullptr, nullptr, "de_DE.ISO-8859-1", false},
      {nullptr, nullptr, "UTF-8", false},      // a language, not a codeset
      {nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    Use(c.lcAll, c.lcCtype, c.lang);
    EXPECT_EQ(ConsoleIsUtf8(), c.utf8) << (c.lang ? c.lang : "-") << " " << (c.lcAll ? c.lcAll : "-");
  }
}

TEST_F(LocaleTest, Cp437BecomesTheConsolesCharacters) {
  const std::string name = "C:\\CAF\x90\\A\x1B[2J\x7F" + std::string(1, '\0');
  Use(nullptr, nullptr, "C.UTF-8");
  // É, and the escape, delete and NUL as pictures the terminal cannot obey.
  EXPECT_EQ(ConsoleText(name), "C:\\CAF\xC3\x89\\A\xE2\x86\x90[2J\xE2\x8C\x82 ");
  Use("C", nullptr, nullptr);
  EXPECT_EQ(ConsoleText(name), "C:\\CAF?\\A?[2J??");
}

// The fatal report names its file in the console's characters too.
TEST_F(LocaleTest, RuntimeErrorNamesTheFileInTheConsolesCharacters) {
  Use(nullptr, nullptr, "C.UTF-8");
  EXPECT_EXIT(RuntimeError(kAccessDenied, "C:\\CAF\x90\\X"), testing::ExitedWithCode(5),
              "^[^:]+: Runtime error 5: file access denied \\(C:\\\\CAF\xC3\x89\\\\X\\)");
}

}  // namespace
}  // namespace dos
