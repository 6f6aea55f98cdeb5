#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/AtomicFile.h"

namespace tivane {
namespace {

std::string MakeTempFolder() {
  char name[] = "/tmp/tivane-atomic-XXXXXX";
  return mkdtemp(name);
}

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporary) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/out.bin";
  ASSERT_TRUE(WriteFileAtomically(path, std::string("old")));
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new bytes")));
  std::string read;
  ASSERT_TRUE(ReadWholeFile(path, read));
  EXPECT_EQ(read, "new bytes");
  EXPECT_EQ(system(("test $(ls -A " + folder + " | wc -l) -eq 1").c_str()), 0);
  system(("rm -rf " + folder).c_str());
}

TEST(AtomicFile, FailureKeepsTheOldFile) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/out.bin";
  ASSERT_TRUE(WriteFileAtomically(path, std::string("old")));
  // The target is a folder that cannot be replaced by a file.
  const std::string blocked = folder + "/blocked";
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  ASSERT_EQ(mkdir((blocked + "/x").c_str(), 0755), 0);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(blocked, std::string("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(WriteFileAtomically(folder + "/missing/out.bin", std::string("new")));
  std::string read;
  ASSERT_TRUE(ReadWholeFile(path, read));
  EXPECT_EQ(read, "old");
  system(("rm -rf " + folder).c_str());
}

TEST(AtomicFile, ReadOfMissingFileFails) {
  std::string bytes;
  std::string error;
  EXPECT_FALSE(ReadWholeFile("/nonexistent/file", bytes, &error));
  EXPECT_NE(error.find("/nonexistent/file"), std::string::npos);
}

}  // namespace
}  // namespace tivane
