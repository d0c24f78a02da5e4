// Folders of one's own: a name is taken only by creating its folder, so leftovers of
// a dead process (whose id Wine gives to the next) are passed over, never shared.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>

#include "support/Files.h"

namespace {

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(NewFolder, PassesOverEveryTakenNameAndLeavesItAlone) {
    const TestFiles::ScratchFolder parent("new_folder", ".");
    // Leftovers: a folder with a file in it, and a file under the next name.
    ASSERT_TRUE(CreateDirectoryA(parent.File("run-1").c_str(), nullptr));
    TestFiles::Write(parent.File("run-1\\left.txt"), "left");
    TestFiles::Write(parent.File("run-2"), "a file");

    const std::string first = TestFiles::NewFolder("run", parent.Path());
    const std::string second = TestFiles::NewFolder("run", parent.Path());
    EXPECT_EQ(first, parent.File("run-3"));
    EXPECT_EQ(second, parent.File("run-4"));
    EXPECT_TRUE(IsFolder(first));
    EXPECT_TRUE(IsFolder(second));
    EXPECT_EQ(TestFiles::Read(parent.File("run-1\\left.txt")), "left");
    EXPECT_EQ(TestFiles::Read(parent.File("run-2")), "a file");
}

TEST(NewFolder, FailsRatherThanGiveATakenOrMissingFolder) {
    const TestFiles::ScratchFolder parent("new_folder", ".");
    for (const char* taken : {"run-1", "run-2", "run-3"}) CreateDirectoryA(parent.File(taken).c_str(), nullptr);
    EXPECT_THROW(TestFiles::NewFolder("run", parent.Path(), 3), std::runtime_error);
    EXPECT_EQ(TestFiles::NewFolder("run", parent.Path(), 4), parent.File("run-4"));
    EXPECT_THROW(TestFiles::NewFolder("run", parent.File("missing\\below")), std::runtime_error);
}

}  // namespace
