// A test's own temporary directory, mapped as drive C: through DOS_DRIVES and
// made the working directory. Nothing a test writes leaves it.
#pragma once
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

class TempDrive {
 public:
  // `extra` adds mappings after C (e.g. "D=" + another TempDrive's root).
  explicit TempDrive(const std::string& extra = "");
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  const std::string& root() const { return root_; }          // host path of C:\ .
  std::string Host(const std::string& relative) const;      // root + "/" + relative
  void Write(const std::string& relative, const std::string& bytes) const;  // makes directories
  std::string Read(const std::string& relative) const;      // "" when missing
  bool Exists(const std::string& relative) const;
  // Maps `letter` to a new directory below the root (made if missing) and
  // reads the drive map again; answers its host path.
  std::string AddDrive(char letter, const std::string& relative);

 private:
  std::string root_;
  std::string oldCwd_;
  std::string map_;
};

// Fixture form: each test gets a fresh drive C:.
class DriveTest : public ::testing::Test {
 protected:
  TempDrive drive_;
};

}  // namespace testing_support
