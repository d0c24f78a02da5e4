// The program's own file stream: a created file replaces an old one and is shared
// with nobody while it is written; an opened file is read beside other readers
// only, and a missing one does not open; copies come whole across chunks.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/Files.h"
#include "util/FileStream.h"

namespace {

using Utilities::FileStream;

class FileStreams : public ::testing::Test {
protected:
    void TearDown() override {
        DeleteFileA(path_.c_str());
        DeleteFileA(copy_.c_str());
    }
    // Whether another opener gets the file with that access and sharing meanwhile.
    bool OthersOpen(DWORD access, DWORD sharing) const {
        HANDLE other = CreateFileA(path_.c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        if (other == INVALID_HANDLE_VALUE) return false;
        CloseHandle(other);
        return true;
    }
    const TestFiles::ScratchFolder folder_{"file_stream", "."};
    const std::string path_ = folder_.File("stream.txt");
    const std::string copy_ = path_ + ".copy";
};

TEST_F(FileStreams, CreatingReplacesAnOldFileAndSharesItWithNobody) {
    TestFiles::Write(path_, "an old and longer content");
    FileStream out;
    ASSERT_TRUE(out.Create(path_.c_str()));
    EXPECT_FALSE(OthersOpen(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    EXPECT_TRUE(out.Write("new", 3));
    out.Close();
    EXPECT_EQ(TestFiles::Read(path_), "new");
    EXPECT_FALSE(out.Write("more", 4));  // closed
}

TEST_F(FileStreams, OpeningReadsBesideOtherReadersOnly) {
    FileStream in;
    EXPECT_FALSE(in.Open(path_.c_str()));  // missing
    EXPECT_FALSE(TestFiles::Exists(path_));
    TestFiles::Write(path_, "content");
    ASSERT_TRUE(in.Open(path_.c_str()));
    EXPECT_TRUE(OthersOpen(GENERIC_READ, FILE_SHARE_READ));
    EXPECT_FALSE(OthersOpen(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE));
    EXPECT_FALSE(in.Write("x", 1));  // opened for reading
    FileStream out;
    EXPECT_FALSE(out.Create(path_.c_str()));  // not while it is read
}

TEST_F(FileStreams, CopiesComeWholeAcrossChunks) {
    for (const size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{10000}}) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7);
        TestFiles::Write(path_, content);
        FileStream in, out;
        ASSERT_TRUE(in.Open(path_.c_str()));
        ASSERT_TRUE(out.Create(copy_.c_str()));
        EXPECT_TRUE(out.CopyFrom(in, 4096));
        out.Close();
        EXPECT_TRUE(TestFiles::Read(copy_) == content);
    }
    FileStream closed, out;
    ASSERT_TRUE(out.Create(copy_.c_str()));
    EXPECT_FALSE(out.CopyFrom(closed, 4096));
}

}  // namespace
