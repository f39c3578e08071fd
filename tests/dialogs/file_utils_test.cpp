#include "dialogs/file_utils.h"

#include <unistd.h>

#include <memory>

#include <gtest/gtest.h>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "kit/backend/console_backend.h"
#include "kit/kit.h"
#include "support/box_recorder.h"
#include "support/temp_drive.h"

namespace dialogs {
namespace {

using testing_support::DriveTest;

// Neither attribute may stop the erase, and a file that is already gone is no reason for a
// message.
TEST_F(DriveTest, EraseWithMessageRemovesReadOnlyFilesQuietly) {
  drive_.Write("RO.TXT", "x");
  ASSERT_EQ(dos::SetAttributes("C:\\RO.TXT", dos::kAttrReadOnly | dos::kAttrHidden), 0);
  testing_support::BoxRecorder boxes;
  EraseWithMessage("C:\\RO.TXT");
  EraseWithMessage("C:\\MISSING.TXT");
  EraseWithMessage("");
  EXPECT_EQ(boxes.Take(), "");
  EXPECT_FALSE(drive_.Exists("RO.TXT"));
}

// Erasing a name that another file stands behind (a symbolic link, one of
// two hard links) takes the name only: the file that stays keeps its
// attributes, read-only and hidden included.
TEST_F(DriveTest, EraseWithMessageLeavesTheAttributesOfAFileThatStays) {
  drive_.Write("MASTER.DAT", "x");
  ASSERT_EQ(dos::SetAttributes("C:\\MASTER.DAT", dos::kAttrReadOnly | dos::kAttrHidden), 0);
  ASSERT_EQ(symlink("MASTER.DAT", drive_.Host("LINK.TML").c_str()), 0);
  // Both names lead to one inode. If the erase cleared read-only through TWIN.TML or followed
  // LINK.TML to do so, the change would show on MASTER.DAT, which is what the last lines check.
  ASSERT_EQ(link(drive_.Host("MASTER.DAT").c_str(), drive_.Host("TWIN.TML").c_str()), 0);
  testing_support::BoxRecorder boxes;
  EraseWithMessage("C:\\LINK.TML");
  EraseWithMessage("C:\\TWIN.TML");
  EXPECT_EQ(boxes.Take(), "");
  EXPECT_FALSE(drive_.Exists("LINK.TML"));
  EXPECT_FALSE(drive_.Exists("TWIN.TML"));
  uint8_t attr = 0;
  ASSERT_EQ(dos::GetAttributes("C:\\MASTER.DAT", &attr), 0);
  // Only the two bits set above are compared, so other attribute bits do not affect the result.
  EXPECT_EQ(attr & (dos::kAttrReadOnly | dos::kAttrHidden), dos::kAttrReadOnly | dos::kAttrHidden);
}

TEST_F(DriveTest, CloseWithMessageSaysWhenTheCloseFails) {
  drive_.Write("A.TXT", "x");
  dos::TextReader open;
  ASSERT_EQ(open.Open("C:\\A.TXT"), 0);
  // Closing a reader that was never opened is a simple way to make a close fail.
  dos::TextReader neverOpened;
  kit::UseBackend(std::make_unique<kit::ConsoleBackend>());  // the box as one line on stderr
  testing_support::BoxRecorder boxes;
  EXPECT_TRUE(CloseWithMessage(open));
  EXPECT_EQ(boxes.Take(), "");
  EXPECT_FALSE(CloseWithMessage(neverOpened));
  EXPECT_NE(boxes.Take().find("Error!: Attempt to close file failed!"),
            std::string::npos);
}

}  // namespace
}  // namespace dialogs
