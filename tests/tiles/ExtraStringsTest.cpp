// Extra string files: every ".xml" file of Data\Menus\Strings read by the host's
// reader into the strings tile, a "Strings" root merged, any other root kept as a
// section that the strings reference reaches; the host's heap checked after each
// case. Then the two sites that run the loader, through the host code laid there.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExtraStrings.h"
#include "TileHooks.h"
#include "TileReferences.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "foundation/TileTestSupport.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "model/TileValue.h"
#include "support/Files.h"
#include "support/LogCapture.h"

namespace {

using ZEL::Tiles::Hooks::LoadExtraStrings;
namespace Sim = HostSim::Tiles;

// user1..user8 follow user0.
constexpr uint32_t User(uint32_t n) { return TileTrait::User0 + n; }

const std::string kFirst = "Loading Strings in Data\\Menus\\Strings";
const std::string kLast = "Finished loading Strings.";

// The test runs in a fresh folder of its own, so that the relative strings folder
// is the test's; it goes with what it holds.
class WorkFolder {
public:
    WorkFolder() {
        char here[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, here);
        back_ = here;
        path_ = TestFiles::NewFolder("extra_strings", back_);
        SetCurrentDirectoryA(path_.c_str());
    }
    ~WorkFolder() {
        SetCurrentDirectoryA(back_.c_str());
        TestFiles::RemoveTree(path_);
    }
    // Whole wide paths: a file whose path is longer than MAX_PATH is still made and removed.
    static void Write(const std::string& relative, const std::string& content) {
        wchar_t here[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, here);
        const std::wstring name = L"\\\\?\\" + std::wstring(here) + L"\\" + std::wstring(relative.begin(), relative.end());
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << relative;
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
    }

private:
    std::string back_;
    std::string path_;
};

void MakeStringsFolder() {
    CreateDirectoryA("Data", nullptr);
    CreateDirectoryA("Data\\Menus", nullptr);
    CreateDirectoryA("Data\\Menus\\Strings", nullptr);
}
void WriteStrings(const std::string& name, const std::string& content) {
    WorkFolder::Write("Data\\Menus\\Strings\\" + name, content);
}

class ExtraStrings : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        strings_ = Make(nullptr, "Strings");
        Sim::SetValue(strings_, TileTrait::User0, 7.0f);
        HostSim::UI::Manager().stringsTile = strings_;
        Sim::ClearReaderLines();
    }
    void TearDown() override {
        HostSim::UI::Manager().stringsTile = nullptr;
        HostTreeTest::TearDown();
    }
    // The loader's lines: the first and the last, and the per-file lines between
    // (indented once) in file-name order, as the file system's own order varies.
    std::vector<std::string> Load() {
        log_.Clear();
        LoadExtraStrings();
        std::vector<std::string> lines = log_.Lines();
        if (lines.size() > 2) std::sort(lines.begin() + 1, lines.end() - 1);
        return lines;
    }
    // Every value of a trait on a tile, in list order, as the host reads them.
    std::vector<std::string> ValuesOf(Tile* tile, uint32_t trait) {
        std::vector<std::string> out;
        for (auto* node = tile->values.Head(); node; node = node->next) {
            Tile::Value* value = node->data;
            if (value->traitID != trait) continue;
            EXPECT_EQ(value->owner, tile);
            out.push_back(value->numeric ? std::to_string(static_cast<int>(value->number))
                                         : std::string(value->text.c_str() ? value->text.c_str() : ""));
        }
        return out;
    }

    WorkFolder folder_;
    LogCapture log_;
    Tile* strings_ = nullptr;
};

TEST_F(ExtraStrings, StringsRootsMergeAndOtherRootsStayAsSections) {
    MakeStringsFolder();
    WriteStrings("base.xml", "<rect name=\"Strings\"><user0>1</user0><string>merged</string></rect>\n");
    WriteStrings("lower.xml", "<rect name=\"strings\"><user1>2</user1></rect>\n");
    WriteStrings("upper.XML", "<rect name=\"STRINGS\"><user2>3</user2></rect>\n");
    WriteStrings("mymod.xml", "<rect name=\"MyMod\"><string>from my mod</string><user3>4</user3></rect>\n");
    WriteStrings("nameless.xml", "<rect><user4>5</user4></rect>\n");
    WriteStrings("empty.xml", "");
    WriteStrings("notes.txt", "<rect name=\"Strings\"><user5>6</user5></rect>\n");
    WriteStrings("notes.xmlx", "<rect name=\"Strings\"><user6>7</user6></rect>\n");  // NOTES~1.XML

    EXPECT_EQ(Load(), (std::vector<std::string>{kFirst, "\tFailed to load the content of empty.xml",
                                                "\tSuccessfully loaded the content of base.xml",
                                                "\tSuccessfully loaded the content of lower.xml",
                                                "\tSuccessfully loaded the content of mymod.xml under section MyMod",
                                                "\tSuccessfully loaded the content of nameless.xml under section ",
                                                "\tSuccessfully loaded the content of upper.XML", kLast}));

    // The merged values sit beside what the strings tile had, owned by it.
    struct Case {
        uint32_t trait;
        std::vector<std::string> values;
    };
    const Case merged[] = {{TileTrait::User0, {"7", "1"}}, {TileTrait::String, {"merged"}},
                           {User(1), {"2"}},      {User(2), {"3"}},
                           {User(3), {}},         {User(4), {}},
                           {User(5), {}},         {User(6), {}}};
    for (const Case& c : merged) EXPECT_EQ(ValuesOf(strings_, c.trait), c.values) << c.trait;

    // Only the sections stay below the strings tile: the merged roots are gone.
    std::vector<std::string> children = Sim::ChildNames(strings_);
    std::sort(children.begin(), children.end());
    EXPECT_EQ(children, (std::vector<std::string>{"", "MyMod"}));
    Tile* owner = Make(nullptr, "owner");
    Tile* section = ZEL::Tiles::Hooks::StringsReferenceTarget(owner, "MyMod");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->parent, strings_);
    EXPECT_EQ(Sim::TextOf(section, TileTrait::String), "from my mod");
    EXPECT_EQ(Sim::FloatOf(section, User(3)), 4.0f);
    EXPECT_EQ(ZEL::Tiles::Hooks::StringsReferenceTarget(owner, "Strings"), nullptr);

    // A second run reads the folder again and adds to what is there.
    Load();
    EXPECT_EQ(ValuesOf(strings_, TileTrait::User0), (std::vector<std::string>{"7", "1", "1"}));
    EXPECT_EQ(Sim::ChildNames(strings_).size(), 4u);
}

TEST_F(ExtraStrings, AFolderWithoutStringFilesGivesTheFirstAndLastLinesOnly) {
    const struct {
        const char* name;
        void (*lay)();
    } cases[] = {
        {"missing folder", [] {}},
        {"empty folder", MakeStringsFolder},
        {"other extensions and a folder that matches",
         [] {
             MakeStringsFolder();
             WriteStrings("a.txt", "<rect name=\"Strings\"><user1>1</user1></rect>");
             WriteStrings("b.xml.bak", "<rect name=\"Strings\"><user1>1</user1></rect>");
             CreateDirectoryA("Data\\Menus\\Strings\\sub.xml", nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder own;  // inside the fixture's folder, one per case
        c.lay();
        EXPECT_EQ(Load(), (std::vector<std::string>{kFirst, kLast}));
        EXPECT_TRUE(Sim::ChildNames(strings_).empty());
        EXPECT_EQ(ValuesOf(strings_, User(1)), std::vector<std::string>{});
    }
}

// A path of more than 259 characters is skipped: cut down, it would name another
// file (here one that holds strings of its own).
TEST_F(ExtraStrings, APathLongerThan259CharactersIsSkippedNeverCut) {
    MakeStringsFolder();
    const size_t folder = std::string("Data\\Menus\\Strings\\").size();
    const std::string fits = std::string(259 - folder - 4, 'f') + ".xml";  // 259 characters in all
    const std::string tooLong = std::string(260 - folder - 4, 'g') + ".xml";
    WriteStrings(fits, "<rect name=\"Strings\"><user1>1</user1></rect>");
    WriteStrings(tooLong, "<rect name=\"Strings\"><user2>2</user2></rect>");
    WriteStrings(tooLong.substr(0, 259 - folder), "<rect name=\"Strings\"><user3>3</user3></rect>");
    EXPECT_EQ(Load(), (std::vector<std::string>{kFirst, "\tFailed to load the content of " + tooLong,
                                                "\tSuccessfully loaded the content of " + fits, kLast}));
    EXPECT_EQ(ValuesOf(strings_, User(1)), std::vector<std::string>{"1"});
    EXPECT_EQ(ValuesOf(strings_, User(2)), std::vector<std::string>{});
    EXPECT_EQ(ValuesOf(strings_, User(3)), std::vector<std::string>{});
}

// A file the reader cannot open gives the failure line and the walk goes on to the
// others; a malformed one gives the reader's own lines, and what it built up to
// there is loaded.
TEST_F(ExtraStrings, AnUnreadableFileIsReportedAndTheWalkGoesOn) {
    MakeStringsFolder();
    WriteStrings("a_good.xml", "<rect name=\"Strings\"><user1>1</user1></rect>");
    WriteStrings("b_locked.xml", "<rect name=\"Strings\"><user2>2</user2></rect>");
    WriteStrings("c_broken.xml", "<rect name=\"Strings\"><user3>3</user3");
    WriteStrings("d_good.xml", "<rect name=\"Late\"><user4>4</user4></rect>");
    HANDLE locked = CreateFileA("Data\\Menus\\Strings\\b_locked.xml", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    const std::vector<std::string> lines = Load();
    CloseHandle(locked);
    EXPECT_EQ(lines.front(), kFirst);
    EXPECT_EQ(lines.back(), kLast);
    for (const char* line : {"\tSuccessfully loaded the content of a_good.xml", "\tFailed to load the content of b_locked.xml",
                             "\tSuccessfully loaded the content of d_good.xml under section Late",
                             "\tSuccessfully loaded the content of c_broken.xml"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(ValuesOf(strings_, User(1)), std::vector<std::string>{"1"});
    EXPECT_EQ(ValuesOf(strings_, User(2)), std::vector<std::string>{});
    EXPECT_EQ(ValuesOf(strings_, User(3)), std::vector<std::string>{"3"});  // built before the reader's complaint
    EXPECT_NE(Host::Tile::FindNamedChild(strings_, "Late"), nullptr);
}

// No strings tile yet: nothing to read into, every file fails and nothing is built.
TEST_F(ExtraStrings, WithoutAStringsTileEveryFileFails) {
    MakeStringsFolder();
    WriteStrings("base.xml", "<rect name=\"Strings\"><user1>1</user1></rect>");
    HostSim::UI::Manager().stringsTile = nullptr;
    EXPECT_EQ(Load(), (std::vector<std::string>{kFirst, "\tFailed to load the content of base.xml", kLast}));
    EXPECT_EQ(Sim::CountCalls("ReadXML"), 0u);
}

}  // namespace
