// XML inserted into the tiles of an open menu: texts and prefab files through
// Utilities::InsertXML, and both commands at the console, over a menu the host's
// reader built from a file (with a named template), the tile engine installed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Brevint.h"
#include "TileIdRegistry.h"
#include "XMLInsert.h"
#include "console/ScriptConsole.h"
#include "fakes/MenuFiles.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "model/Menu.h"
#include "model/TilePaths.h"
#include "support/ExtenderMap.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "util/Utilities.h"

namespace {

using HostSim::ScriptConsole::RunLine;
using Names = std::vector<std::string>;

constexpr uint32_t kUser0 = TileTrait::User0, kUser1 = TileTrait::User0 + 1, kString = TileTrait::String;
constexpr char kPlaceholder[] = "<rect name=\"_Brevint_Dummy\"> </rect>";  // what goes before the text
constexpr char kCreateLine[] = "[Error] [Utilities::InsertXML] Tile::XMLInsert >> Couldn't create 'Brevint_Dummy.xml'";
constexpr char kDeleteLine[] = "[Message] [Utilities::InsertXML] Tile::XMLInsert >> Couldn't delete 'Brevint_Dummy.xml'";
constexpr char kMenuFile[] = "XMLInsertTest_Menu.xml";
constexpr char kMenuXml[] =
    "<template name=\"Row\"><rect name=\"row\"><user0>7</user0>"
    "<text name=\"label\"><string>from the template</string></text></rect></template>\n"
    "<menu name=\"InsertMenu\"><class>1030</class><rect name=\"list\"/><rect name=\"other\"/></menu>\n";

std::string WithNul(const std::string& text) { return text + std::string(1, '\0'); }

class XMLInsertion : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();
        TileTest::RegisterGameCommands();

        // The host's folder is this EXE's: the plugins' folder and the prefab folder below it.
        folder_ = Utilities::GetOblivionDirectory();
        ASSERT_FALSE(folder_.empty());
        for (const char* sub : {"Data", "Data\\obse", "Data\\obse\\plugins", "data\\menus", "data\\menus\\prefabs",
                                "data\\menus\\prefabs\\Sub"})
            CreateDirectoryA((folder_ + sub).c_str(), nullptr);
        temporary_ = folder_ + "Data\\obse\\plugins\\Brevint_Dummy.xml";
        DeleteFileA(temporary_.c_str());

        menuRoot_ = Make(nullptr, "MenuRoot");
        HostSim::UI::Manager().menuRoot = menuRoot_;
        TestFiles::Write(kMenuFile, kMenuXml);
        ASSERT_TRUE(HostSim::MenuFiles::Open(std::string("1030,") + kMenuFile));
        root_ = Menu::GetByType(1030)->tile;
        list_ = Utilities::GetTileByPath(root_, "list");
        ASSERT_NE(list_, nullptr);
        HostSim::Tiles::ClearCalls();
        HostSim::Tiles::ClearReaderLines();
        // What the reader finds in the file it is given.
        HostSim::Tiles::SetReadObserver([this](const char* path) {
            readPaths_.push_back(path);
            seen_ = TestFiles::Read(path);
        });
        LogContext& top = _gLog.TopContext();
        top.showLevel = top.showFunction = true;
        log_.Clear();
    }
    void TearDown() override {
        LogContext& top = _gLog.TopContext();
        top.showLevel = top.showFunction = false;
        HostSim::Tiles::SetReadObserver(nullptr);
        EXPECT_FALSE(TestFiles::Exists(temporary_)) << "the temporary file stayed";
        DeleteFileA(kMenuFile);
        HostSim::UI::Manager() = {};
        HostTreeTest::TearDown();  // the menu goes with its tile
    }

    bool Insert(Tile* target, const std::string& xmlOrFile, bool skip = false) {
        readPaths_.clear();
        seen_.clear();
        log_.Clear();
        const bool inserted = Utilities::InsertXML(target, xmlOrFile.c_str(), skip);
        EXPECT_FALSE(TestFiles::Exists(temporary_)) << xmlOrFile;
        return inserted;
    }
    void Prefab(const std::string& name, const std::string& content) {
        TestFiles::Write(folder_ + "data\\menus\\prefabs\\" + name, content);
    }
    static Names Children(Tile* tile) { return HostSim::Tiles::ChildNames(tile); }
    double Number(const std::string& line, bool console = true) { return RunLine(line, console).result; }

    ExtenderMap extender_;
    LogCapture log_;
    std::string folder_, temporary_, seen_;
    std::vector<std::string> readPaths_;
    Tile *menuRoot_ = nullptr, *root_ = nullptr, *list_ = nullptr;
};

// Each text goes into a fresh target; the reader gets the full path, and the file
// holds the placeholder (unless skipped), the text and its NUL.
TEST_F(XMLInsertion, TextsGoUnderTheTargetAsTheReaderBuildsThem) {
    struct Case {
        const char* xml;
        bool skip;
        bool inserted;
        Names children;
        const char* trait;  // null: none checked
        float value;
    } cases[] = {
        {"<rect name='a'/><rect name='b'/>", false, true, {"a", "b"}, nullptr, 0},
        {"<user1>5</user1>", false, true, {}, "user1", 5},  // a trait element alone changes the target
        {"<_mine>0.25</_mine>", false, true, {}, "_mine", 0.25f},  // a user trait defined
        {"<rect name='kept'/>", true, true, {"kept"}, nullptr, 0},
        {"<user1>4</user1>", true, false, {}, "user1", 4},  // no tile back, but what was read stays
        {"Panel.XML", false, true, {}, nullptr, 0},         // not a prefab's name: a text
        {"<rect name='open'>", false, true, {"open"}, nullptr, 0},  // malformed: the reader says so, builds what it can
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        Tile* target = Make(list_, "target");
        EXPECT_EQ(Insert(target, c.xml, c.skip), c.inserted);
        EXPECT_EQ(readPaths_, Names{temporary_});
        EXPECT_EQ(seen_, WithNul((c.skip ? "" : kPlaceholder) + std::string(c.xml)));
        EXPECT_EQ(Children(target), c.children);
        if (c.trait) {
            Tile::Value* value = target->GetValueByTraitName(c.trait);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->GetFloat(), c.value);
        }
        EXPECT_TRUE(log_.Lines().empty());
        HostSim::Tiles::DestroyTile(target);
    }
    EXPECT_EQ(HostSim::Tiles::ReaderLines(),
              Names{temporary_ + "(1): still open at the end of the file: rect"});
}

TEST_F(XMLInsertion, PrefabsAreCopiedWholeFromThePrefabFolder) {
    const std::string big = "<!--" + std::string(2 * 1048576 + 12345, 'x') + "--><rect name='far'/>";
    const std::string withNul = "<rect name='before'/>" + std::string(1, '\0') + "<rect name='after'/>";
    struct Case {
        const char* name;
        std::string content;
        Names children;
    } cases[] = {
        {"one.xml", "<rect name='one'/>", {"one"}},
        {"Sub\\two.xml", "<rect name='a'><user0>2</user0></rect>\n<rect name='b'/>\n", {"a", "b"}},
        {"big.xml", big, {"far"}},         // more than two chunks
        {"halves.xml", withNul, {"before"}},  // the reader stops at a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefab(c.name, c.content);
        Tile* target = Make(list_, "target");
        EXPECT_TRUE(Insert(target, c.name));
        EXPECT_EQ(readPaths_, Names{temporary_});
        EXPECT_TRUE(seen_ == kPlaceholder + c.content) << seen_.size() << " bytes seen";
        EXPECT_EQ(Children(target), c.children);
        HostSim::Tiles::DestroyTile(target);
        DeleteFileA((folder_ + "data\\menus\\prefabs\\" + c.name).c_str());
    }
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(XMLInsertion, NothingToReadNeverCallsTheReader) {
    for (const char* text : {"", "missing.xml", "Sub\\missing.xml"}) {
        for (bool skip : {false, true}) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(Insert(list_, text, skip));
            EXPECT_TRUE(log_.Lines().empty());
        }
    }
    EXPECT_EQ(HostSim::Tiles::CountCalls("ReadXML"), 0u);
    EXPECT_TRUE(Children(list_).empty());
}

// A prefab's name stays inside the prefab folder: a ".." component, a drive or a
// root is refused with a line naming it, before any file is made or read;
// subfolders, and names that only contain dots, are the folder's own.
TEST_F(XMLInsertion, APrefabNameThatLeavesThePrefabFolderIsRefused) {
    // Files a name could reach outside the folder.
    TestFiles::Write(folder_ + "data\\menus\\secret.xml", "<rect name='secret'/>");
    TestFiles::Write(folder_ + "secret.xml", "<rect name='secret'/>");
    TestFiles::Write(folder_ + "data\\menus\\prefabs\\Sub\\..secret.xml", "<rect name='dots'/>");
    Prefab("Sub\\two.xml", "<rect name='two'/>");
    const std::string absolute = folder_ + "secret.xml";
    struct Case {
        std::string name;
        bool refused;
        Names children;  // when not refused
    } cases[] = {
        {"..\\secret.xml", true, {}},
        {"ui\\..\\..\\secret.xml", true, {}},
        {"../secret.xml", true, {}},
        {"Sub/../../secret.xml", true, {}},
        {"Sub\\..\\two.xml", true, {}},  // back inside, but through ".."
        {"\\secret.xml", true, {}},
        {"/secret.xml", true, {}},
        {"\\\\server\\share\\secret.xml", true, {}},
        {absolute, true, {}},
        {"C:secret.xml", true, {}},
        {"Sub\\two.xml", false, {"two"}},
        {"Sub/two.xml", false, {"two"}},
        {".\\Sub\\two.xml", false, {"two"}},
        {"Sub\\..secret.xml", false, {"dots"}},
        {"Sub\\...\\two.xml", false, {}},  // a folder named "..." that is not there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile* target = Make(list_, "target");
        HostSim::Tiles::ClearCalls();
        EXPECT_EQ(Insert(target, c.name), !c.refused && !c.children.empty());
        if (c.refused) {
            EXPECT_EQ(HostSim::Tiles::CountCalls("ReadXML"), 0u);
            EXPECT_TRUE(readPaths_.empty());
            EXPECT_EQ(log_.Lines(), Names{"[Error] [Utilities::InsertXML] Tile::XMLInsert >> Refused the prefab '" +
                                          c.name + "': it leaves the prefab folder"});
        } else {
            EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
        }
        EXPECT_EQ(Children(target), c.refused ? Names{} : c.children);
        HostSim::Tiles::DestroyTile(target);
    }
    for (const std::string& file : {folder_ + "data\\menus\\secret.xml", folder_ + "secret.xml",
                                    folder_ + "data\\menus\\prefabs\\Sub\\..secret.xml",
                                    folder_ + "data\\menus\\prefabs\\Sub\\two.xml"})
        DeleteFileA(file.c_str());
}

// An old file that cannot be replaced is never read in place of the text.
TEST_F(XMLInsertion, ATemporaryFileThatCannotBeMadeIsNeverParsed) {
    TestFiles::Write(temporary_, "<rect name='stale'/>");
    HANDLE held = CreateFileA(temporary_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (const char* text : {"<rect name='new'/>", "one.xml"}) {
        SCOPED_TRACE(text);
        Prefab("one.xml", "<rect name='one'/>");
        readPaths_.clear();
        log_.Clear();
        EXPECT_FALSE(Utilities::InsertXML(list_, text, false));
        EXPECT_TRUE(readPaths_.empty());
        // Held by another, it cannot be deleted either.
        EXPECT_EQ(log_.Lines(), (Names{kCreateLine, kDeleteLine}));
    }
    CloseHandle(held);
    DeleteFileA(temporary_.c_str());

    // A folder in the way cannot be replaced or deleted.
    ASSERT_TRUE(CreateDirectoryA(temporary_.c_str(), nullptr));
    readPaths_.clear();
    log_.Clear();
    EXPECT_FALSE(Utilities::InsertXML(list_, "<rect name='new'/>", false));
    EXPECT_EQ(log_.Lines(), (Names{kCreateLine, kDeleteLine}));
    ASSERT_TRUE(RemoveDirectoryA(temporary_.c_str()));

    EXPECT_TRUE(Children(list_).empty());
    EXPECT_EQ(HostSim::Tiles::CountCalls("ReadXML"), 0u);
    DeleteFileA((folder_ + "data\\menus\\prefabs\\one.xml").c_str());
}

TEST_F(XMLInsertion, AFailedDeletionIsLoggedAndTheInsertionStands) {
    HANDLE held = INVALID_HANDLE_VALUE;
    HostSim::Tiles::SetReadObserver([&](const char* path) {
        held = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    });
    log_.Clear();
    EXPECT_TRUE(Utilities::InsertXML(list_, "<rect name='a'/>", false));
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(log_.Lines(), Names{kDeleteLine});
    EXPECT_EQ(Children(list_), Names{"a"});
    CloseHandle(held);
    DeleteFileA(temporary_.c_str());
}

TEST_F(XMLInsertion, InsertXMLAtTheConsole) {
    Prefab("Sub\\two.xml", "<rect name='p1'/><rect name='p2'/>");
    Tile* other = Utilities::GetTileByPath(root_, "other");
    struct Case {
        const char* line;
        bool console;
        double result;
    } cases[] = {
        {R"(InsertXML "<rect name='top'/>" 1030)", true, 1},  // no path: the menu's root tile
        {R"(bvInsertXML "<rect name='n1'/>@list" 1030)", true, 1},
        {R"(InsertXML "<rect name='n2'/>@@list@" 1030 1)", true, 1},  // runs of separators count as one
        {R"(InsertXML "<user1>9</user1>@list" 1030 0 5)", true, 1},    // a third integer is ignored
        {R"(InsertXML "Sub\two.xml@other" 1030)", true, 1},
        {R"(InsertXML "<rect name='n3'/>@list@<rect name='lost'/>" 1030)", true, 1},  // cut at the separator
        {R"(InsertXML "<text name='t'><string>a@b</string></text>|list" 1030)", false, 1},  // "|" in a script
        {R"(InsertXML "<rect name='x'/>@list" 1002)", true, 0},   // a menu that is not open
        {R"(InsertXML "<rect name='x'/>@nowhere" 1030)", true, 0},
        {R"(InsertXML "" 1030)", true, 0},
        {R"(InsertXML "@@" 1030)", true, 0},
        {R"(InsertXML "missing.xml@list" 1030)", true, 0},
        {R"(InsertXML "<rect name='x'/>|list" 1030)", true, 1},  // at the console "|" is XML: into the root
    };
    for (const Case& c : cases) EXPECT_EQ(Number(c.line, c.console), c.result) << c.line;
    EXPECT_EQ(Children(root_), (Names{"list", "other", "top", "x"}));
    EXPECT_EQ(Children(list_), (Names{"n1", "n2", "n3", "t"}));
    EXPECT_EQ(HostSim::Tiles::FloatOf(list_, kUser1), 9.0f);
    EXPECT_EQ(HostSim::Tiles::TextOf(Utilities::GetTileByPath(list_, "t"), kString), "a@b");
    EXPECT_EQ(Children(other), (Names{"p1", "p2"}));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(XMLInsertion, InsertXMLTemplateAtTheConsole) {
    const double first = Number(R"(InsertXMLTemplate "list@Row@first" 1030)");
    const double second = Number(R"(InsertXMLTemplate "list@ROW" 1030 7 8)");
    const double top = Number(R"(InsertXMLTemplate "\@Row@atTop" 1030)");
    EXPECT_GE(first, ZEL::TileSysManager::kFirstTileID);
    EXPECT_NE(first, second);
    for (const double id : {first, second, top}) {
        Tile* tile = ZEL::TileSysManager::GetTileByID(static_cast<uint32_t>(id));
        ASSERT_NE(tile, nullptr);
        // Built from the template's items with its values applied.
        EXPECT_EQ(HostSim::Tiles::FloatOf(tile, kUser0), 7.0f);
        EXPECT_EQ(HostSim::Tiles::TextOf(Utilities::GetTileByPath(tile, "label"), kString), "from the template");
    }
    EXPECT_EQ(Children(list_), (Names{"first", "row"}));
    EXPECT_EQ(Children(root_), (Names{"list", "other", "atTop"}));
    for (const char* line : {R"(InsertXMLTemplate "list@Nope" 1030)", R"(InsertXMLTemplate "list" 1030)",
                             R"(InsertXMLTemplate "list@" 1030)", R"(InsertXMLTemplate "list@Row" 1002)",
                             R"(InsertXMLTemplate "nowhere@Row" 1030)", R"(InsertXMLTemplate "" 1030)"})
        EXPECT_EQ(Number(line), 0.0) << line;
    EXPECT_EQ(Children(list_), (Names{"first", "row"}));
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
