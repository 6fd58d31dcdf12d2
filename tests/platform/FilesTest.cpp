/*
 * Runs the file helpers against a temporary folder, once through a plain round of writing,
 * reading, listing and removing, and once on a disk made to look full.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::files {
namespace {

TEST(Files, WritesReadsListsAndRemoves) {
  const TempDir dir;
  const std::string bytes(40'000, '\0');
  // The folder "new" does not exist yet, so Write has to make it.
  ASSERT_TRUE(Write(dir.Path("new/b"), bytes));
  ASSERT_TRUE(Write(dir.Path("new/a"), ""));
  ASSERT_TRUE(Write(dir.Path("new/folder/c"), ""));
  EXPECT_EQ(Read(dir.Path("new/b")), bytes);
  EXPECT_FALSE(Read(dir.Path("new")));
  // Subfolders are left out, and a comes first although b was written first.
  EXPECT_THAT(List(dir.Path("new")), testing::ElementsAre("a", "b"));
  EXPECT_TRUE(Remove(dir.Path("new/b")));
  // Removing a file that is already gone counts as success.
  EXPECT_TRUE(Remove(dir.Path("new/b")));
  EXPECT_FALSE(Read(dir.Path("new/b")));
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
  const TempDir dir;
  const LogCapture log;
  Write(dir.Path("save"), "old");
  EXPECT_FALSE(FullDisk::During([&] { return Write(dir.Path("save"), "new"); }));
  EXPECT_EQ(Read(dir.Path("save")), "old");
  EXPECT_THAT(log.Of(LogType::Error), testing::ElementsAre(testing::HasSubstr(dir.Path("save"))));
}

}  // namespace
}  // namespace vx::files
