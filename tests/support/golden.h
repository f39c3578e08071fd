// Golden files: texts a test compares with a file kept in the tree. With
// TAMLET_UPDATE_GOLDEN=1 in the environment the file is rewritten with what
// the test produced instead, for when a change of the screens is meant.
#pragma once
#include <string>

namespace testing_support {

// `actual` must equal the file at `path` (relative to tests/ in the source tree).
void ExpectGolden(const std::string& actual, const std::string& path);

}  // namespace testing_support
