/*
 * Compares a test's text byte for byte with a stored file, or overwrites that file and skips the
 * comparison when updating is switched on.
 */
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

bool Updating() {
  const char* update = std::getenv("TAMLET_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

}  // namespace

void ExpectGolden(const std::string& actual, const std::string& path) {
  const std::string file = std::string(TAMLET_SOURCE_DIR) + "/tests/" + path;
  if (Updating()) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << actual;
    // Closed before the check, so that a failure while flushing shows in the stream's state.
    out.close();
    EXPECT_TRUE(out.good()) << "could not rewrite " << file;
    std::fprintf(stderr, "rewrote %s\n", file.c_str());
    return;
  }
  // A missing file reads as empty text and so fails the comparison unless `actual` is empty too.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(actual, text.str()) << path << " differs (TAMLET_UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace testing_support
