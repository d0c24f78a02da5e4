// The host UI model over the simulator's UI manager, menus and fonts: what the
// program reads at the host's offsets (the simulator writes them through its own
// layout) and what it asks the host to do.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/ActionRecord.h"
#include "model/Font.h"
#include "model/FontManager.h"
#include "model/Menu.h"
#include "model/TextEditMenu.h"
#include "model/TileAction.h"
#include "model/TileTemplate.h"
#include "model/UIManager.h"
#include "support/Files.h"

namespace {

namespace Host = HostSim::UI::Layout;

// Each test prepares the host image first; host() and ui() are two views of one object, the
// simulator's layout and the program's type.
class UIModel : public ::testing::Test {
protected:
    // ASSERT inside SetUp stops the test, so no check runs against an image that failed to
    // prepare.
    void SetUp() override { ASSERT_TRUE(HostImage::Prepare()); }
    // The manager as the host keeps it, and as the program reads it.
    Host::Manager& host() { return HostSim::UI::Manager(); }
    UIManager& ui() { return *UIManager::GetSingleton(); }
};

TEST_F(UIModel, ManagerIsTheHostSingleton) {
    // The program's singleton sits at the host manager's address, so a field written through one
    // view is read through the other.
    EXPECT_EQ(static_cast<void*>(UIManager::GetSingleton()), &host());
    HostSim::UI::SetMenuMode(true);
    EXPECT_TRUE(UIManager::IsMenuMode());
    HostSim::UI::SetHostPaused(true);
    EXPECT_TRUE(TileAction::IsHostPaused());
    HostSim::UI::SetHostPaused(false);
    EXPECT_FALSE(TileAction::IsHostPaused());
}

TEST_F(UIModel, CursorPositionByAxisAndMode) {
    HostSim::UI::SetScreenSize(1280, 720);
    HostSim::UI::SetUISize(1600.0f, 1200.0f);
    host().cursorX = -2.0f;
    host().cursorY = 1.0f;
    struct Case {
        int axis, mode;
        float expected;
    } cases[] = {{'X', 0, 0.5f},   {'Y', 0, 0.5f},   {'X', 1, 640.0f}, {'Y', 1, 360.0f},
                 {'X', 2, 800.0f}, {'Y', 2, 600.0f}, {'Z', 0, -1.0f},  {'X', 3, -1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ui().GetCursorPos(c.axis, c.mode), c.expected) << char(c.axis) << c.mode;
    host().cursorX = 398.0f;  // (398 + 2) / 1600 + 0.5
    EXPECT_FLOAT_EQ(ui().GetCursorPos('X', 0), 0.75f);
}

TEST_F(UIModel, UISizeOutputs) {
    HostSim::UI::SetUISize(1600.0f, 1200.0f);
    float w = -1, h = -1;
    // GetUISize fails when both outputs are null or both point at the same float, and then writes
    // nothing; with one output it fills only that one.
    EXPECT_FALSE(UIManager::GetUISize(nullptr, nullptr));
    EXPECT_FALSE(UIManager::GetUISize(&w, &w));
    EXPECT_EQ(w, -1.0f);
    EXPECT_TRUE(UIManager::GetUISize(nullptr, &h));
    EXPECT_EQ(h, 1200.0f);
    h = -1;
    EXPECT_TRUE(UIManager::GetUISize(&w, nullptr));
    EXPECT_EQ(w, 1600.0f);
    EXPECT_EQ(h, -1.0f);
    EXPECT_TRUE(UIManager::GetUISize(&w, &h));
    EXPECT_EQ(h, 1200.0f);
}

TEST_F(UIModel, ActionRecordsAreFoundByTheirAction) {
    TileAction first{}, second{};
    // The aggregate's first field is the action and its fourth links to the next record, so a is
    // the head and b the tail; b's sixth field is the mode read back below.
    Host::ActionRecord b{&second, 0, 0, nullptr, 0, 1, {}};
    Host::ActionRecord a{&first, 0, 0, &b, 0, 0, {}};
    host().actions = &a;
    // FindActionRecord walks the list from host().actions, so the tail is reached through a; an
    // unknown action or null finds nothing.
    EXPECT_EQ(static_cast<void*>(ui().FindActionRecord(&second)), &b);
    EXPECT_EQ(static_cast<void*>(ui().FindActionRecord(&first)), &a);
    EXPECT_EQ(ui().FindActionRecord(&second)->mode, 1);
    TileAction stranger{};
    EXPECT_EQ(ui().FindActionRecord(&stranger), nullptr);
    EXPECT_EQ(ui().FindActionRecord(nullptr), nullptr);
    // The list lives on this test's stack, so the manager must drop it before the test returns.
    host().actions = nullptr;
}

// Each pointer is set through the host's layout and read through the program's fields, so every
// equality shows that one field's offset agrees.
TEST_F(UIModel, ManagerFieldsAtTheHostsOffsets) {
    int cursor, menuRoot, strings, closed1006, active, activeAlt, activeMenu;
    host().cursor = &cursor;
    host().wheelDelta = 0.25f;
    host().menuRoot = &menuRoot;
    host().stringsTile = &strings;
    host().hudReticleTile = &closed1006;
    host().activeTile = &active;
    host().activeTileAlt = &activeAlt;
    host().activeMenu = &activeMenu;
    EXPECT_EQ(static_cast<void*>(ui().cursor), &cursor);
    EXPECT_EQ(ui().wheelDelta, 0.25f);
    EXPECT_EQ(static_cast<void*>(ui().menuRoot), &menuRoot);
    EXPECT_EQ(static_cast<void*>(ui().stringsTile), &strings);
    EXPECT_EQ(static_cast<void*>(ui().hudReticleTile), &closed1006);
    EXPECT_EQ(static_cast<void*>(ui().activeTile), &active);
    EXPECT_EQ(static_cast<void*>(ui().activeTileAlt), &activeAlt);
    EXPECT_EQ(static_cast<void*>(ui().activeMenu), &activeMenu);
    // Clears every field so no pointer to these locals outlives the test.
    host() = {};
}

TEST_F(UIModel, MenusByTypeAndClosing) {
    Tile* root = HostSim::Tiles::MakeTile<Tile>(nullptr, TileType::Menu, "InventoryMenu");
    Menu* menu = HostSim::UI::MakeMenu<Menu>(1002, root);
    // GetByType finds only menus that are open, not ones merely built.
    EXPECT_EQ(Menu::GetByType(1002), nullptr);  // not open yet
    HostSim::UI::OpenMenu(menu);
    EXPECT_EQ(Menu::GetByType(1002), menu);
    EXPECT_EQ(menu->GetTypeID(), 1002u);
    EXPECT_EQ(menu->tile, root);
    EXPECT_EQ(menu->menuType, 1002u);

    HostSim::UI::ClearCalls();
    // Closing a type that is not open makes no host call at all.
    Menu::CloseByType(1004, false);  // not open: nothing
    EXPECT_TRUE(HostSim::UI::Calls().empty());
    // Closing without destroying sets the root's MenuClosing trait to 2 and asks the host once;
    // the menu object survives and can be opened again.
    Menu::CloseByType(1002, false);
    EXPECT_EQ(HostSim::Tiles::FloatOf(root, TileTrait::MenuClosing), 2.0f);
    EXPECT_EQ(HostSim::UI::Calls(), (std::vector<std::string>{"Menu::Close(1002)"}));
    EXPECT_FALSE(HostSim::UI::IsDestroyed(menu));

    HostSim::UI::OpenMenu(menu);
    size_t liveBefore = HostSim::Heap::LiveBlocks();
    // Destroying frees the menu and its tiles: the live block count drops and the heap check
    // reports nothing.
    Menu::CloseByType(1002, true);  // slot 0 with flag 1: menu and its tiles go
    EXPECT_TRUE(HostSim::UI::IsDestroyed(menu));
    EXPECT_EQ(Menu::GetByType(1002), nullptr);
    EXPECT_LT(HostSim::Heap::LiveBlocks(), liveBefore);
    EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
}

TEST_F(UIModel, MenuTemplatesAreFoundWithoutRegardToCase) {
    char firstName[] = "ItemTemplate", secondName[] = "header";
    // The first template is held inline in the menu's list head and the rest hang off linked
    // nodes; each name comes with its two length fields.
    Host::Template first{{firstName, 12, 12}, nullptr, {}};
    Host::Template second{{secondName, 6, 6}, nullptr, {}};
    Host::TemplateNode tail{&second, nullptr};
    Host::Menu hostMenu{};
    hostMenu.templates = {&first, &tail};
    // The program's Menu is read straight over the host's layout, with no copy between them.
    Menu& menu = *reinterpret_cast<Menu*>(&hostMenu);
    // FindTemplate compares names without regard to case and returns the template itself, not its
    // node.
    EXPECT_EQ(static_cast<void*>(menu.FindTemplate("itemtemplate")), &first);
    EXPECT_EQ(static_cast<void*>(menu.FindTemplate("HEADER")), &second);
    EXPECT_EQ(menu.FindTemplate("footer"), nullptr);
    // With no first item the search stops there, even though the tail node is still linked.
    hostMenu.templates.item = nullptr;  // an empty list ends at once
    EXPECT_EQ(menu.FindTemplate("header"), nullptr);
}

// Parsed menus hang under a fresh menu root; TearDown destroys that root and deletes the file, so
// no tile or file carries into the next test.
class OpenFromXML : public UIModel {
protected:
    void SetUp() override {
        UIModel::SetUp();
        host().menuRoot = HostSim::Tiles::MakeTile(nullptr, TileType::First, "MenuRoot");
        HostSim::UI::ClearCalls();
    }
    void TearDown() override {
        HostSim::Tiles::DestroyTile(host().menuRoot);
        host().menuRoot = nullptr;
        DeleteFileA(kFile);
    }
    // The file holds a menu tile whose class trait gives its menu's type.
    static void FileHoldsMenu(uint32_t type) {
        TestFiles::Write(kFile, "<menu name=\"ParsedMenu\"><class>" + std::to_string(type) + "</class></menu>");
    }
    static constexpr const char* kFile = "UIModelTest_Menu.xml";
};

TEST_F(OpenFromXML, MissingFileOrFailedParseGiveNull) {
    // A missing file is turned away before the XML reader is ever called.
    EXPECT_EQ(Menu::OpenFromXML("Data\\Menus\\no_such_menu.xml", 1028), nullptr);
    EXPECT_EQ(HostSim::Tiles::CountCalls("ReadXML"), 0u);
    TestFiles::Write(kFile, "<!-- no tile in here -->");
    // A file the reader builds no tile from gives null and makes no host call.
    EXPECT_EQ(Menu::OpenFromXML(kFile, 1028), nullptr);  // the reader builds nothing
    EXPECT_TRUE(HostSim::UI::Calls().empty());
}

// The open menu of the same type is destroyed first; then the new one is registered and activated
// in that order, and its tile becomes the root's only child.
TEST_F(OpenFromXML, AMenuOfTheAskedTypeIsBroughtIntoService) {
    void* oldRoot = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "OldTraining");
    void* old = HostSim::UI::MakeMenu(1028, oldRoot);
    HostSim::UI::OpenMenu(old);
    FileHoldsMenu(1028);
    Menu* menu = Menu::OpenFromXML(kFile, 1028);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(HostSim::UI::IsDestroyed(old));  // the open one of that type goes first
    EXPECT_EQ(HostSim::UI::Calls(), (std::vector<std::string>{"Menu::RegisterTile(1028)", "Menu::Activate(1028)"}));
    EXPECT_EQ(Menu::GetByType(1028), menu);
    EXPECT_EQ(HostSim::Tiles::ChildNames(host().menuRoot), (std::vector<std::string>{"ParsedMenu"}));
}

// A parsed menu of another type is taken out from under the root again, and the host is never
// asked to register it.
TEST_F(OpenFromXML, AMenuOfAnotherTypeLeavesNothingBehind) {
    FileHoldsMenu(1002);
    EXPECT_EQ(Menu::OpenFromXML(kFile, 1028), nullptr);
    EXPECT_TRUE(HostSim::Tiles::ChildNames(host().menuRoot).empty());
    EXPECT_TRUE(HostSim::UI::Calls().empty());
}

TEST_F(UIModel, TextEditResultString) {
    void* hostString = HostSim::UI::TextEditResultString();
    EXPECT_EQ(static_cast<void*>(TextEditMenu::GetResultString()), hostString);
    BSStringT mine;
    mine.Set("old text");
    HostSim::UI::ClearCalls();
    // ShowWithResult empties the caller's string and points the result string at it, until
    // ForgetResultString points it back at the host's own.
    TextEditMenu::ShowWithResult("Title", "Start", &mine);
    EXPECT_TRUE(mine.IsEmpty());
    EXPECT_EQ(TextEditMenu::GetResultString(), &mine);
    EXPECT_EQ(HostSim::UI::Calls(), (std::vector<std::string>{"TextEditMenu::Show(Title, Start)"}));
    TextEditMenu::ForgetResultString();
    EXPECT_EQ(static_cast<void*>(TextEditMenu::GetResultString()), hostString);
    // Close ends the menu that ShowWithResult asked the host to open.
    TextEditMenu::Close();  // the host's menu opened
}

// The base name is the file name without folders or extension, cut to size - 1 characters plus the
// terminator: a size of 4 gives "MyF". The names with nothing before ".fnt", and "ab", give an
// empty name.
TEST_F(UIModel, FontBaseNameStaysInsideItsBuffer) {
    struct Case {
        const char* path;
        size_t size;
        const char* name;
    } cases[] = {{"Data\\Fonts\\Extra\\MyFont.fnt", 64, "MyFont"},
                 {"Data\\Fonts\\Extra\\MyFont.fnt", 4, "MyF"},
                 {"Plain.fnt", 64, "Plain"},
                 {".fnt", 64, ""},
                 {"ab", 64, ""},
                 {"Data\\.fnt", 64, ""}};
    for (const Case& c : cases) {
        Font font{};
        font.path = const_cast<char*>(c.path);
        char out[80];  // room beyond each size given, to see a write past it
        // Every byte starts as 'Z', so out[size] still being 'Z' proves nothing was written past
        // the size given.
        std::memset(out, 'Z', sizeof out);
        EXPECT_TRUE(font.GetBaseName(out, c.size));
        EXPECT_STREQ(out, c.name) << c.path;
        EXPECT_EQ(out[c.size], 'Z') << "wrote past the buffer for " << c.path;
    }
}

TEST_F(UIModel, FontConstructedByTheHostOnHostMemory) {
    // A font file names its texture, which the host finds in its font folder (its archive holds its own).
    TestFiles::Write("UIModelTest.fnt", "FONT\nHandwritten.tex\n");
    TestFiles::Write("UIModelTest-bad.fnt", "font\nHandwritten.tex\n");
    void* memory = HostHeap::Allocate(Font::kSize);
    // Construct builds the font in place in host heap memory and returns that same address; loaded
    // is 1 only when the file is there and its header passes, and the lowercase header does not.
    Font* font = Font::Construct(memory, 3, "UIModelTest.fnt", true);
    EXPECT_EQ(font, memory);
    EXPECT_EQ(font->loaded, 1);
    EXPECT_EQ(font->id, 3);
    EXPECT_STREQ(font->path, "UIModelTest.fnt");
    Font* missing = Font::Construct(HostHeap::Allocate(Font::kSize), 4, "missing.fnt", true);
    EXPECT_EQ(missing->loaded, 0);
    Font* bad = Font::Construct(HostHeap::Allocate(Font::kSize), 5, "UIModelTest-bad.fnt", true);
    EXPECT_EQ(bad->loaded, 0);
    // The manager is the one the host's global holds.
    FontManager* const before = *::Host::FontManager::Instance;
    *::Host::FontManager::Instance = reinterpret_cast<FontManager*>(font);
    EXPECT_EQ(FontManager::GetSingleton(), reinterpret_cast<FontManager*>(font));
    *::Host::FontManager::Instance = before;
    // Each font's path is a block of its own on the host heap, freed apart from the font.
    HostHeap::Free(bad->path);
    HostHeap::Free(bad);
    DeleteFileA("UIModelTest-bad.fnt");
    HostHeap::Free(font->path);
    HostHeap::Free(font);
    HostHeap::Free(missing->path);
    HostHeap::Free(missing);
    DeleteFileA("UIModelTest.fnt");
}

}  // namespace
