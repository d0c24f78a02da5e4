// The tile engine's rows, written into this process once, proven by running the
// host code laid around each site: the installer's bytes and lines, the names
// added after the host's own, template items and tiles through the reader, entity
// values and the end of applying, tile ids of dying tiles, the three references,
// the active tile and empty texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "TileHooks.h"
#include "TileIdRegistry.h"
#include "TileSysManager.h"
#include "TilesInit.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "foundation/TileTestSupport.h"
#include "harness/RowTargets.h"
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "tiles/LinkTestSupport.h"

namespace {

using ScratchCode::BytesAt;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;
namespace Sim = HostSim::Tiles;

size_t WrittenLength(const Row& row) {
    switch (row.kind) {
        case Kind::Dword: return 4;
        case Kind::Bytes: return row.bytes.size;
        default: return row.room;
    }
}

// Before the install the image holds the host's instructions each row displaces.
std::vector<uint8_t> Displaced(const Row& row) {
    const ZEL::Patch::Code& code = row.continuation == ZEL::Patch::kLeave ? row.epilogue : row.replay;
    return std::vector<uint8_t>(code.bytes, code.bytes + code.size);
}

class TileEngine : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        if (!installed_) {
            InstallAndCheck();
            installed_ = true;
        }
        Sim::ClearReaderLines();
        log_.Clear();
    }
    // The first test of the process installs, with the checks of the bytes and lines.
    void InstallAndCheck() {
        LogCapture log;
        std::vector<std::vector<uint8_t>> before;
        for (const auto& group : ZEL::Tiles::Hooks::PatchGroups())
            for (size_t i = 0; i < group.count; ++i) {
                const Row& row = group.rows[i];
                before.push_back(BytesAt(row.site, WrittenLength(row)));
                const std::vector<uint8_t> displaced = Displaced(row);
                if (row.handler && row.kind == Kind::Jump) {
                    EXPECT_EQ(BytesAt(row.site, displaced.size()), displaced) << std::hex << row.site;
                } else if (row.kind == Kind::Bytes) {
                    EXPECT_EQ(before.back(), (std::vector<uint8_t>{0x88})) << std::hex << row.site;  // an 8-bit store
                } else if (row.kind == Kind::Dword && !row.handler) {
                    EXPECT_EQ(before.back(), (std::vector<uint8_t>{12, 0, 0, 0})) << std::hex << row.site;
                }
            }
        unpatchedTexts_ = SetTexts();
        ZEL::Tiles::Hooks::Initialize();
        size_t n = 0;
        for (const auto& group : ZEL::Tiles::Hooks::PatchGroups())
            for (size_t i = 0; i < group.count; ++i, ++n) {
                const Row& row = group.rows[i];
                const std::vector<uint8_t> after = BytesAt(row.site, WrittenLength(row));
                SCOPED_TRACE(::testing::Message() << std::hex << row.site);
                EXPECT_NE(after, before[n]);
                EXPECT_TRUE(RowTargets::LeadsWhereItSays(row));
                if (row.kind == Kind::Bytes) {
                    EXPECT_EQ(after, (std::vector<uint8_t>{0x89}));
                } else if (row.kind == Kind::Dword && !row.handler) {
                    EXPECT_EQ(after, (std::vector<uint8_t>{13, 0, 0, 0}));
                }
            }
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Prepare to launch our Super-Awesome-Tile-System...",
                                                         "\tTile Parser........Done!", "\tTile Operators.....Done!",
                                                         "\tTile Functions.....Done!", "\tTile Values........Done!",
                                                         "Super-Awesome-Tile-System is locked and loaded!"}));
        // The host fills its name table once the plugins are in: the extra names follow its own.
        log.Clear();
        HostImage::RunStartRoutines();
        ASSERT_EQ(log.Lines().size(), 26u);
        EXPECT_EQ(log.Lines()[0], "Expanding tile traits....");
        EXPECT_EQ(log.Lines()[16], "\tCode >> rotation (rot)");
    }
    // Reads an XML text from a file under the parent, through the host's reader.
    Tile* Read(Tile* parent, const std::string& xml) {
        TestFiles::Write(kFile, xml);
        Tile* first = parent->ReadXML(kFile);
        DeleteFileA(kFile);
        return first;
    }
    Tile* Child(Tile* parent, const char* name) { return Host::Tile::FindNamedChild(parent, name); }
    // Texts set one after another on one tile through the host's setter (0x58CA50):
    // what the value holds after each, as "text/placeholder flag".
    static constexpr const char* kTexts[] = {"", "abc", nullptr};
    std::vector<std::string> SetTexts() {
        Tile* tile = Make(nullptr, "tile");
        std::vector<std::string> held;
        for (const char* text : kTexts) {
            tile->SetString(TileTrait::String, text);
            const int flag = TileTest::At<uint8_t>(Sim::FindValue(tile, TileTrait::String), 0x1B);
            held.push_back(Sim::TextOf(tile, TileTrait::String) + "/" + std::to_string(flag));
        }
        return held;
    }
    static inline std::vector<std::string> unpatchedTexts_;
    static inline bool installed_ = false;
    static constexpr const char* kFile = "TileHooksTest.xml";
    LogCapture log_;
};

// The engine's table as the host's sites are listed for it, in the order they
// are written: each site, how it is written (E9, a dword, a byte) and where the
// host goes on after it (0 where nothing goes on, a function replaced as a whole
// or a value written; the first where the handler chooses; the end of the
// host's function where the row ends it). Written out by hand, not from the rows.
struct Listed {
    uint32_t site;
    Kind kind;
    uint32_t resumes;
};
constexpr uint32_t kEnds = ZEL::Patch::kLeave;
const Listed kListing[] = {
    {0x58430B, Kind::Jump, 0x584312}, {0x583C41, Kind::Jump, 0x583C4A}, {0x58B039, Kind::Jump, kEnds},
    {0x58D2F0, Kind::Jump, 0},        {0x590330, Kind::Jump, 0},        {0x58CF66, Kind::Jump, 0x58CF6C},
    {0x58D1AC, Kind::Jump, kEnds},    {0x58E14C, Kind::Dword, 0},       {0x58186D, Kind::Bytes, 0},
    {0x58FF88, Kind::Bytes, 0},       {0x5900B1, Kind::Bytes, 0},       {0x590171, Kind::Bytes, 0},
    {0x590261, Kind::Bytes, 0},       {0x58FDEC, Kind::Bytes, 0},       {0x58DA77, Kind::Jump, 0x58DA7C},
    {0x58C33E, Kind::Jump, 0x58C411}, {0x58C04C, Kind::Jump, 0x58C055}, {0x58C01A, Kind::Jump, 0x58C025},
    {0x58C798, Kind::Jump, 0x58C82B}, {0x58C7BA, Kind::Jump, 0x58C82B}, {0x58BF92, Kind::Jump, 0x58BF98},
    {0x58C85F, Kind::Jump, 0x58C898}, {0x58D0F8, Kind::Jump, 0x58D1A0}, {0x58BFBC, Kind::Jump, 0x58BFC4},
    {0x589C27, Kind::Jump, 0x589C3B}, {0x58BAC8, Kind::Dword, 0x58B972}, {0x58BAB8, Kind::Dword, 0x58B972},
    {0x58B86D, Kind::Jump, 0x58B972}, {0x5864FD, Kind::Jump, 0x586505}, {0x581E8F, Kind::Jump, 0x581E97},
    {0x58251B, Kind::Jump, 0x582525}, {0x58E89F, Kind::Jump, 0x58E8A6}, {0x58B2FC, Kind::Jump, 0x58B305},
    {0x58CA9F, Kind::Jump, 0x58CAE7},
};

TEST_F(TileEngine, TheTableIsTheListedSitesInTheirOrder) {
    std::vector<const Row*> rows;
    for (const auto& group : ZEL::Tiles::Hooks::PatchGroups())
        for (size_t i = 0; i < group.count; ++i) rows.push_back(&group.rows[i]);
    ASSERT_EQ(rows.size(), std::size(kListing));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = *rows[i];
        const Listed& listed = kListing[i];
        SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " at " << std::hex << listed.site);
        EXPECT_EQ(row.site, listed.site);
        EXPECT_EQ(row.kind, listed.kind);
        // A function of ours goes on in its own code.
        if (row.handler || row.work.size) {
            EXPECT_EQ(row.continuation, listed.resumes);
        } else if (!row.function) {
            EXPECT_EQ(listed.resumes, 0u);
        }
    }
}

TEST_F(TileEngine, TheExtraNamesResolveAfterTheHostsOwn) {
    struct Case {
        const char* name;
        uint32_t code;
    } cases[] = {{"rot", 4101}, {"rotation", 4101}, {"rotx", 4102}, {"roty", 4103}, {"rotp", 4104},
                 {"append", 2028}, {"active", 5003}, {"&Scroll;", 249}, {"animtime", 4110}, {"width", TileTrait::Width}};
    for (const Case& c : cases) EXPECT_EQ(Tile::TraitNameToID(c.name), c.code) << c.name;
    EXPECT_STREQ(Tile::TraitIDToName(4101), "rotation");
}

TEST_F(TileEngine, TheReaderBuildsTheProgramsDialect) {
    Tile* root = Make(nullptr, "root");
    Tile* first = Read(root,
                       "<template name=\"Box\"><rect name=\"box\"><user0>&lt;5&gt;</user0><_size>12</_size>"
                       "<text name=\"label\"/></rect></template>"
                       "<rect name=\"a\" src=\"Box\" dest=\"here\"><user1>-2.5</user1></rect>"
                       "<rect name=\"b\" src=\"Box\"/>");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sim::ChildNames(root), (std::vector<std::string>{"a", "b"}));
    Tile* a = Child(root, "a");
    Tile* b = Child(root, "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Sim::ChildNames(a), (std::vector<std::string>{"label"}));
    EXPECT_EQ(Sim::TextOf(a, TileTrait::User0), "<5>");
    EXPECT_EQ(Sim::FloatOf(a, TileTrait::User0 + 1), -2.5f);
    EXPECT_EQ(Sim::FloatOf(b, Tile::TraitNameToID("_size")), 12.0f);
    EXPECT_TRUE(Sim::ReaderLines().empty()) << ::testing::PrintToString(Sim::ReaderLines());
}

TEST_F(TileEngine, EntityValuesAskForSystemsAndTheEndOfApplyingProcessesThem) {
    Tile* root = Make(nullptr, "root");
    // b's trait 4008 reads a's user2, where the request stands: b gets the drag area.
    Read(root, "<rect name=\"a\"><user2>&DragRect;</user2><user3>&true;</user3>"
               "<rect name=\"b\"><clicks><copy src=\"parent()\" trait=\"user2\"/></clicks></rect></rect>");
    Tile* a = Child(root, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Sim::FloatOf(a, TileTrait::User0 + 2), -1.0f);  // the entity's value once its system is asked for
    EXPECT_EQ(Sim::FloatOf(a, TileTrait::User0 + 3), 2.0f);
    EXPECT_TRUE(ZEL::TileSysManager::Pending().empty());
    ASSERT_EQ(ZEL::TileSysManager::Systems().size(), 1u);
    const ZEL::TileSysManager::TileSys* sys = ZEL::TileSysManager::Systems()[0];
    EXPECT_EQ(sys->tile, Child(a, "b"));
    EXPECT_EQ(sys->kind, ZEL::TileSysManager::Drag);
    Sim::DestroyTile(a);
    EXPECT_TRUE(ZEL::TileSysManager::Systems().empty()) << "the dying tile takes its system";
}

TEST_F(TileEngine, ADyingTileGivesUpItsIdThroughTheDestructorHook) {
    Tile* root = Make(nullptr, "root");
    Tile* tile = Make(root, "tile");
    const uint32_t id = ZEL::TileSysManager::GetTileID(tile);
    ASSERT_EQ(ZEL::TileSysManager::GetTileByID(id), tile);
    Sim::DestroyTile(tile);
    EXPECT_EQ(ZEL::TileSysManager::GetTileByID(id), nullptr);
}

// A system that notes, as the manager removes it, whether the tile's id was given up already.
struct ProbeSys : ZEL::TileSysManager::TileSys {
    ProbeSys(Tile* tile, uint32_t id, std::vector<std::string>& seen)
        : TileSys(tile, ZEL::TileSysManager::Scroll), id(id), seen(seen) {}
    ~ProbeSys() override {
        seen.push_back(ZEL::TileSysManager::GetTileByID(id) ? "systems, the id still held" : "systems after the id");
    }
    uint32_t id;
    std::vector<std::string>& seen;
};

// The destructor's site entered with each of the two flag bits: a bit set calls
// into the tile-system manager for it and is cleared, the id first; no bit calls
// nothing. The displaced compare and pushes reach the host.
TEST_F(TileEngine, TheDestructorSiteCallsTheManagerForTheFlagsSet) {
    using ZEL::TileSysManager::GetTileByID;
    struct Case {
        uint8_t flags;
        bool idGiven, systemsRemoved;
        std::vector<std::string> seen;
    } cases[] = {
        {0x00, false, false, {}},
        {0x01, true, false, {}},
        {0x02, false, true, {"systems, the id still held"}},
        {0x03, true, true, {"systems after the id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        Tile* tile = Make(nullptr, "dying");
        const uint32_t id = ZEL::TileSysManager::GetTileID(tile);
        std::vector<std::string> seen;
        auto* probe = new ProbeSys(tile, id, seen);
        ZEL::TileSysManager::Systems().push_back(probe);
        tile->ownFlags = c.flags;
        const uint8_t compared = TileTest::At<uint8_t>(tile, 4);
        HostSim::Harness::Entry entry;
        entry.regs = {.ebx = compared, .ebp = reinterpret_cast<uint32_t>(tile), .esi = 0x5151, .edi = 0xD1D1};
        entry.stack = {0xCAFE};
        const HostSim::Harness::Exit out = HostSim::Harness::RunSite(0x58DA77, entry, {0x58DA7C});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(tile->ownFlags, 0u) << "the bits set are cleared";
        EXPECT_EQ(GetTileByID(id) == nullptr, c.idGiven);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(out.EspDelta(), -8);
        EXPECT_EQ(out.stack[0], 0xD1D1u);
        EXPECT_EQ(out.stack[1], 0x5151u);
        EXPECT_TRUE(out.eflags & HostSim::Harness::kZF) << "the compare with BL";
        // What the site left for the tile's real death.
        auto& systems = ZEL::TileSysManager::Systems();
        if (!c.systemsRemoved) {
            systems.erase(std::find(systems.begin(), systems.end(), probe));
            delete probe;
        }
        if (!c.idGiven) ZEL::TileSysManager::UnregisterTileID(tile);
    }
}

TEST_F(TileEngine, BadInputIsReportedAndWhatCameBeforeIsStillBuilt) {
    Tile* root = Make(nullptr, "root");
    Read(root,
         "<template name=\"Loop\"><rect name=\"loop\"><rect name=\"inner\" src=\"Loop\"/></rect></template>\n"
         "<rect name=\"a\"><bogus>1</bogus><user0>4</user0></rect></stray>\n"
         "<rect name=\"b\" src=\"Loop\"/>\n"
         "<rect name=\"c\" src=\"NoSuchTemplate\"><x><copy src=\"nowhere()\" trait=\"user0\"/></x></rect>\n"
         "<template name=\"Open\"><rect name=\"d\"/>\n"
         "<rect name=\"e\"");
    EXPECT_EQ(Sim::ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Sim::FloatOf(Child(root, "a"), TileTrait::User0), 4.0f);  // the unknown tag is passed over
    EXPECT_EQ(Sim::FloatOf(Child(root, "c"), TileTrait::X), 0.0f);      // an unknown reference gives nothing
    const std::vector<std::string>& problems = Sim::ReaderLines();
    auto reported = [&](const std::string& what) {
        for (const std::string& line : problems)
            if (line.find(kFile) == 0 && line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported("(2): stray close tag stray")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(reported("still open at the end of the file")) << ::testing::PrintToString(problems);
    bool warned = false;
    for (const std::string& line : log_.Lines()) warned = warned || line == "Template 'Loop' includes itself, skipping it....";
    EXPECT_TRUE(warned) << ::testing::PrintToString(log_.Lines());
    Tile* b = Child(root, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Sim::ChildNames(b), (std::vector<std::string>{"inner"}));  // spliced once, the self-inclusion skipped
}

// The reference routine: (ECX the owning tile, the reference text) -> the tile.
Tile* Resolve(Tile* owner, const char* reference) {
    return reinterpret_cast<Tile*(__thiscall*)(Tile*, const char*)>(0x58B830)(owner, reference);
}

TEST_F(TileEngine, TheThreeReferencesResolveTheirTargets) {
    Tile* strings = Make(nullptr, "Strings");
    Tile* section = Make(strings, "Section");
    Tile* top = Make(nullptr, "top");
    Tile* middle = Make(top, "middle");
    Tile* owner = Make(middle, "owner");
    HostSim::UI::Manager().stringsTile = strings;
    struct Case {
        const char* reference;
        Tile* target;
    } cases[] = {{"strings()", strings}, {"strings(Section)", section}, {"strings(none)", nullptr},
                 {"parent()", middle},   {"parent(0)", middle},       {"parent(1)", top},
                 {"parent(5)", nullptr}, {"parent(-1)", nullptr},     {"active()", nullptr},
                 {"me()", owner}};
    for (const Case& c : cases) EXPECT_EQ(Resolve(owner, c.reference), c.target) << c.reference;
    HostSim::UI::Manager().stringsTile = nullptr;
}

// The make-active routine: (ECX the manager, the new active tile).
void MakeActive(Tile* tile) {
    reinterpret_cast<void(__thiscall*)(void*, Tile*)>(0x582500)(&HostSim::UI::Manager(), tile);
}

TEST_F(TileEngine, ANewActiveTileIsReportedAndStoredTheSameOneIsNot) {
    Tile* root = Make(nullptr, "menu", TileType::Menu);
    void* menu = HostSim::UI::MakeMenu(1012, root);  // goes with its root tile
    Tile* a = Make(root, "a");
    Tile* b = Make(root, "b");
    ZEL::TileLink* link = ZEL::TileLink::GetMenuLink(1012, "");
    ASSERT_NE(link, nullptr);
    auto& ui = HostSim::UI::Manager();
    MakeActive(a);
    EXPECT_EQ(ui.activeTile, a);
    EXPECT_EQ(ui.activeMenu, menu);
    EXPECT_EQ(link->target, a) << "the linked tiles were told first";
    MakeActive(b);
    EXPECT_EQ(ui.activeTile, b);
    EXPECT_EQ(link->target, b);
    ui.activeMenu = nullptr;  // a store would set it again
    MakeActive(b);            // already active: the host skips the store
    EXPECT_EQ(ui.activeTile, b);
    EXPECT_EQ(ui.activeMenu, nullptr);
    EXPECT_EQ(link->target, b);
    ui.activeTile = nullptr;
    LinkTest::ReleaseLinks();
}

// The host keeps an empty text empty and clears the flag; the row gives it the
// host's placeholder text with the flag, and a text clears the flag again.
TEST_F(TileEngine, AnEmptyTextBecomesTheHostsPlaceholder) {
    EXPECT_EQ(unpatchedTexts_, (std::vector<std::string>{"<none>/0", "abc/0", "<none>/0"}));
    EXPECT_EQ(SetTexts(), (std::vector<std::string>{" /1", "abc/0", " /1"}));
}

}  // namespace
