// The program's own folder listing: the files that match, in the file system's
// order (not sorted), folders passed over; full paths that never get cut.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Files.h"
#include "util/DirectoryIterator.h"

namespace {

using Utilities::DirectoryIterator;

// A folder of this test's own, removed with what it holds.
class Folder {
public:
    Folder() : path_(TestFiles::NewFolder("dir_listing", ".")) {}
    ~Folder() {
        for (const std::string& name : made_) {
            const std::string path = path_ + "\\" + name;
            if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
        }
        RemoveDirectoryA(path_.c_str());
    }
    void File(const std::string& name) {
        TestFiles::Write(path_ + "\\" + name, "x");
        made_.insert(made_.begin(), name);
    }
    void Subfolder(const std::string& name) {
        CreateDirectoryA((path_ + "\\" + name).c_str(), nullptr);
        made_.insert(made_.begin(), name);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> made_;
};

// What the file system lists for the pattern, folders left out.
std::vector<std::string> Listed(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    while (FindNextFileA(find, &found));
    FindClose(find);
    return names;
}

std::vector<std::string> Walk(const char* folder, const char* pattern) {
    std::vector<std::string> names;
    for (DirectoryIterator entry(folder, pattern); !entry.Done(); entry.Next()) names.push_back(entry.Name());
    return names;
}

TEST(DirectoryIterator, ListsTheMatchingFilesInTheFileSystemsOrder) {
    Folder folder;
    folder.Subfolder("Aside.fnt");  // a folder that matches is no entry
    for (const char* name : {"Zeta.fnt", "alpha.fnt", "notes.txt", "Mid.FNT"}) folder.File(name);
    folder.Subfolder("Last.fnt");
    const std::vector<std::string> expected = Listed(folder.Path(), "*.fnt");
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(Walk(folder.Path().c_str(), "*.fnt"), expected);
    EXPECT_EQ(Walk(folder.Path().c_str(), "*.txt"), std::vector<std::string>{"notes.txt"});

    // Only folders: nothing.
    Folder onlyFolders;
    onlyFolders.Subfolder("a.fnt");
    onlyFolders.Subfolder("b.fnt");
    EXPECT_TRUE(Walk(onlyFolders.Path().c_str(), "*.fnt").empty());
}

// The file system also matches "*.xml" through short names (NOTES~1.XML for
// "notes.xmlx"); only names that really end so are listed, in any case.
TEST(DirectoryIterator, OnlyLongNamesThatMatchThePatternAreListed) {
    const struct {
        const char* name;
        bool listed;
    } cases[] = {
        {"plain.xml", true},          {"Upper.XML", true},         {"Mixed.XmL", true},
        {"longer.xmlx", false},       {"two.xml.txt", false},      {"a long name here.xml", true},
        {"another long one.xmlbak", false}, {"noextension", false}, {"xml", false},
        {".xml", true},
    };
    Folder folder;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        folder.File(c.name);
        if (c.listed) expected.push_back(c.name);
    }
    std::vector<std::string> walked = Walk(folder.Path().c_str(), "*.xml");
    std::sort(walked.begin(), walked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(walked, expected);

    // Patterns with '?' and more than one star, against the same folder.
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } patterns[] = {
        {"?lain.xml", {"plain.xml"}},
        {"*long*.xml*", {"a long name here.xml", "another long one.xmlbak", "longer.xmlx"}},
        {"two.*", {"two.xml.txt"}},
    };
    for (const auto& p : patterns) {
        SCOPED_TRACE(p.pattern);
        std::vector<std::string> names = Walk(folder.Path().c_str(), p.pattern);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, p.names);
    }
}

TEST(DirectoryIterator, NoFolderListsNothing) {
    const struct {
        const char* name;
        const char* folder;
        const char* pattern;
    } cases[] = {
        {"null folder", nullptr, "*.fnt"},
        {"empty folder", "", "*.fnt"},
        {"missing folder", "no_such_folder_here", "*.fnt"},
        {"null pattern", ".", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DirectoryIterator entry(c.folder, c.pattern);
        EXPECT_TRUE(entry.Done());
        EXPECT_STREQ(entry.Name(), "");
        char out[8] = "kept";
        EXPECT_FALSE(entry.GetFullPath(out, sizeof out));
        EXPECT_STREQ(out, "kept");
        entry.Next();  // harmless when done
        EXPECT_TRUE(entry.Done());
    }
}

TEST(DirectoryIterator, AFullPathIsWholeOrNotAtAll) {
    Folder folder;
    folder.File("f.fnt");
    DirectoryIterator entry(folder.Path().c_str(), "*.fnt");
    ASSERT_FALSE(entry.Done());
    const std::string full = folder.Path() + "\\f.fnt";
    std::vector<char> out(full.size() + 1, '#');
    ASSERT_TRUE(entry.GetFullPath(out.data(), out.size()));  // exactly room for it and its zero
    EXPECT_EQ(std::string(out.data()), full);
    std::vector<char> small(full.size(), '#');
    EXPECT_FALSE(entry.GetFullPath(small.data(), small.size()));
    EXPECT_EQ(std::string(small.begin(), small.end()), std::string(full.size(), '#'));  // untouched
    EXPECT_FALSE(entry.GetFullPath(nullptr, 300));
}

}  // namespace
