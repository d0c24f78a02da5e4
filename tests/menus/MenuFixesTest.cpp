// The menu fixes' table, written into this process once and proven through the
// host code laid at its sites: the host's bytes before and the rows' after, the
// installer's lines, every row entered through the site harness with the state
// its site has, and each fix's effect on the host's routine around it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MenuHooks.h"
#include "MenuInfo.h"
#include "MenuSettings.h"
#include "MenusInit.h"
#include "harness/ScratchCode.h"
#include "host/GameAddresses.h"
#include "menus/MenuFixFixture.h"
#include "model/TextEditBox.h"
#include "model/TextEditMenu.h"
#include "model/TemplateOwner.h"
#include "model/TileTemplate.h"
#include "support/LogCapture.h"

extern "C" {
const char* __cdecl HostFake_CRT_StrStr(const char*, const char*);
}

namespace MenuFixTest {

using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::Registers;
using HostSim::Harness::RunSite;
using ScratchCode::BytesAt;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;
namespace Hooks = ZEL::Menus::Hooks;
namespace Fixes = HostSim::MenuFixes;

Exit CallHost(uint32_t function, Registers regs, std::vector<uint32_t> args) {
    ZEL::Patch::WriteNops(kScratch, 16);
    ScratchCode::At(kScratch).Call(function).Lay();
    Entry entry;
    entry.regs = regs;
    entry.stack = std::move(args);
    return RunSite(kScratch, entry, {kScratch + 5});
}

void ForgetRecentText() {
    TextEditBox empty;
    empty.BuildDisplayText();
}

namespace {

uint32_t Word(const void* p) { return reinterpret_cast<uint32_t>(p); }
uint32_t DwordAt(uint32_t address) {
    uint32_t value;
    std::memcpy(&value, reinterpret_cast<const void*>(address), 4);
    return value;
}
// Where the E8 or E9 at a site leads.
uint32_t TargetAt(uint32_t site) { return site + 5 + DwordAt(site + 1); }
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list) { return list; }

// The host's instructions at the sites whose rows replace them (the others'
// displaced bytes are the rows' own replay or epilogue).
struct HostCode {
    uint32_t site;
    std::vector<uint8_t> bytes;
};
const HostCode kHostCode[] = {
    {0x403F60, Bytes({0x80, 0xFB, 0x01})},                    // cmp bl, 1
    {0x57FE8A, Bytes({0x88, 0x46, 0x0C})},                    // mov [esi+0Ch], al
    {0x582547, Bytes({0x53, 0x56, 0xE8})},                    // push ebx ; push esi ; call
    {0x583AE3, Bytes({0x85, 0xFF})},                          // test edi, edi
    {0x58391E, Bytes({0x8B, 0x4F, 0x28, 0x51, 0x6A, 0x01, 0x8B, 0xCF, 0xE8})},
    {0x587A0D, Bytes({0xB9, 0x38, 0xB7, 0xB3, 0x00})},        // mov ecx, 0B3B738h
    {0x58DC7C, Bytes({0x8B, 0x4D, 0x04, 0x8B, 0x55, 0x00})},  // mov ecx, [ebp+4] ; mov edx, [ebp]
    {0x5A40D0, Bytes({0x8B, 0xAC, 0x24, 0x98, 0x00, 0x00, 0x00})},  // mov ebp, [esp+98h]
    {0x5A7E16, Bytes({0xB1, 0x06})},                          // mov cl, 6
    {0x5A9636, Bytes({0x85, 0xED})},                          // test ebp, ebp
    {0x5DD1E3, Bytes({0xB9, 0x38, 0xB7, 0xB3, 0x00})},        // mov ecx, 0B3B738h
};

// The values the fixes write, as written down from the fixes' description with
// this process's settings (the defaults, iActiveEffectLimit 8): a text where the
// operand points at one.
struct Written {
    uint32_t site;
    uint32_t value;
    const char* text;
};
const Written kWritten[] = {
    {0x51F218, 0, "None\x7F"},           {0x5DCA0A, 0, "None\x7F"},
    {0x51379F, 3, nullptr},               {0x57FE8A, 0x89, nullptr},
    {0x5AABC8, 0, "inv_item_template"},   {0x5990D8, 0, "cont_item_template"},
    {0x5B8D23, 0, "map_item_template"},   {0x5B2A58, 0, "magic_item_template"},
    {0x5A7E17, 8, nullptr},
};
const Written* FindWritten(uint32_t site) {
    for (const Written& w : kWritten)
        if (w.site == site) return &w;
    return nullptr;
}

// What each routine did before the table was written.
struct Unpatched {
    float message0 = 0, message25 = 0;
    uint32_t defaultDuration = 0;
    std::string rank1, rank2;
    std::vector<int> texture;
    uint32_t effects = 0;
    std::vector<bool> controls;
    bool key2 = true, key0 = false;
    std::vector<uint32_t> targets;  // of every E8/E9 row and the function entries
};
Unpatched g_unpatched;
std::vector<std::string> g_installLines;

size_t WrittenLength(const Row& row) {
    switch (row.kind) {
        case Kind::Dword: return 4;
        case Kind::Bytes: return row.bytes.size;
        default: return row.room;
    }
}

}  // namespace

void InstallOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The host's bytes at every site, and where its jumps and calls lead.
    for (const HostCode& code : kHostCode)
        EXPECT_EQ(BytesAt(code.site, code.bytes.size()), code.bytes) << std::hex << code.site;
    for (const Hooks::PatchStep& step : Hooks::PatchSteps())
        for (const Row& row : step.rows) {
            SCOPED_TRACE(::testing::Message() << step.name << " " << std::hex << row.site);
            const ZEL::Patch::Code& shown = row.continuation == ZEL::Patch::kLeave ? row.epilogue : row.replay;
            if (row.handler && row.kind == Kind::Jump && shown.size) {
                EXPECT_EQ(BytesAt(row.site, shown.size), std::vector<uint8_t>(shown.bytes, shown.bytes + shown.size));
            }
            if (row.kind == Kind::Call) {
                EXPECT_EQ(BytesAt(row.site, 1), Bytes({0xE8}));
            }
            g_unpatched.targets.push_back(row.kind == Kind::Jump || row.kind == Kind::Call ? TargetAt(row.site) : 0);
        }
    EXPECT_EQ(TargetAt(0x593365), 0x57CAC0u);
    EXPECT_EQ(TargetAt(0x5D4250), 0x57CAC0u);
    EXPECT_EQ(TargetAt(0x5D041A), 0x57CAC0u);
    EXPECT_EQ(TargetAt(0x5FB41C), 0x57CC00u);
    // The host's calls of the C library's search, through the simulator's jump to it.
    EXPECT_EQ(TargetAt(TargetAt(0x5910AC)), Word(reinterpret_cast<void*>(&HostFake_CRT_StrStr)));
    EXPECT_EQ(DwordAt(0x51379F), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(DwordAt(0x5AABC8)), "item_template");
    EXPECT_EQ(BytesAt(0x5A7E17, 1), Bytes({6}));
    // What the routines do as the host has them.
    Unpatched& u = g_unpatched;
    u.message0 = Fixes::ShowMessage(0);
    u.message25 = Fixes::ShowMessage(25);
    u.defaultDuration = Fixes::DefaultMessageDuration();
    u.rank1 = Fixes::RankText(1);
    u.rank2 = Fixes::RankText(2);
    u.texture = Fixes::SearchTexturePath("Textures\\Menus\\Icons\\sword.DDS");
    u.effects = Fixes::ShowActiveEffects(9);
    u.controls = Fixes::ConfigurableControls();
    u.key2 = Fixes::BindKey(2, 21);
    u.key0 = Fixes::BindKey(0, 21);
    Fixes::ClearEvents();

    LogCapture log;
    Hooks::Initialize();
    g_installLines = log.Lines();
    ForgetRecentText();  // the last text shown lives from here on
}

namespace {

using Fixture = MenuFixTest::Fixture;
class MenuFixes : public Fixture {};

TEST_F(MenuFixes, TheInstallerWritesItsLinesAndEveryRow) {
    EXPECT_EQ(g_installLines, (std::vector<std::string>{
                                  "Patched default faction rank text to None\x7F",
                                  "UIMessage duration fixed with default length of 3 seconds",
                                  "Patched item template names.", "HUD Active Effects limit set to 8",
                                  "GenericMenu preparement...", "GenericMenu Good-To-Go!",
                                  "Tracking the Big-Four-Giants (tm)"}));
    size_t rows = 0, n = 0, listed = 0;
    for (const Hooks::PatchStep& step : Hooks::PatchSteps()) {
        for (const Row& row : step.rows) {
            SCOPED_TRACE(::testing::Message() << step.name << " " << std::hex << row.site);
            const std::vector<uint8_t> after = BytesAt(row.site, WrittenLength(row));
            switch (row.kind) {
                case Kind::Jump:
                case Kind::Call:
                    EXPECT_EQ(after[0], row.kind == Kind::Jump ? 0xE9 : 0xE8);
                    EXPECT_NE(TargetAt(row.site), g_unpatched.targets[n]);
                    if (row.function) {
                        EXPECT_EQ(TargetAt(row.site), Word(row.function));
                    }
                    for (size_t i = 5; i < after.size(); ++i) EXPECT_EQ(after[i], 0x90) << i;
                    break;
                case Kind::Dword:
                case Kind::Bytes: {
                    const Written* written = FindWritten(row.site);
                    ASSERT_NE(written, nullptr) << "a value the listing does not know";
                    if (written->text)
                        EXPECT_STREQ(reinterpret_cast<const char*>(DwordAt(row.site)), written->text);
                    else if (row.kind == Kind::Dword)
                        EXPECT_EQ(DwordAt(row.site), written->value);
                    else
                        EXPECT_EQ(after, Bytes({static_cast<uint8_t>(written->value)}));
                    ++listed;
                    break;
                }
                case Kind::Nops: EXPECT_EQ(after, std::vector<uint8_t>(24, 0x90)); break;
                case Kind::Stub: ADD_FAILURE(); break;
            }
            ++rows;
            ++n;
        }
    }
    EXPECT_EQ(listed, std::size(kWritten)) << "every value of the listing is written";
    EXPECT_EQ(rows, 49u);
    EXPECT_EQ(Hooks::PatchSteps().size(), 13u);
    // Start-up hooks the generic menu's six event slots, no other menu's.
    EXPECT_EQ(Slots::ChangedEntries(),
              (std::vector<std::string>{"GenericMenu slot 3", "GenericMenu slot 4", "GenericMenu slot 8",
                                        "GenericMenu slot 10", "GenericMenu slot 11", "GenericMenu slot 12"}));
    // Both rank operands point at one text, the setting's and 0x7F.
    EXPECT_EQ(DwordAt(0x51F218), Word(Hooks::FactionRankText()));
    EXPECT_EQ(DwordAt(0x5DCA0A), Word(Hooks::FactionRankText()));
    EXPECT_STREQ(Hooks::FactionRankText(), "None\x7F");
}

// Each fix on the host's routine around its site: what it did before the table
// was written, and now.
TEST_F(MenuFixes, EachFixChangesItsRoutine) {
    const Unpatched& u = g_unpatched;
    EXPECT_EQ(u.message0, 2.0f);  // the host's default, whatever was asked
    EXPECT_EQ(u.message25, 2.0f);
    EXPECT_EQ(Fixes::ShowMessage(0), 3.0f);
    EXPECT_EQ(Fixes::ShowMessage(25), 10.0f);
    EXPECT_EQ(Fixes::ShowMessage(7.5f), 7.5f);
    EXPECT_EQ(u.defaultDuration, 2u);
    EXPECT_EQ(Fixes::DefaultMessageDuration(), 3u);

    EXPECT_EQ(u.rank1, "DUMMY");
    EXPECT_EQ(u.rank2, "DUMMY");
    EXPECT_STREQ(Fixes::RankText(1), "None\x7F");
    EXPECT_EQ(Fixes::RankText(2), Fixes::RankText(1));

    const std::vector<int> expected = {0, 14, -1, -1, -1, -1, 26, -1};
    EXPECT_EQ(u.texture, (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Fixes::SearchTexturePath("Textures\\Menus\\Icons\\sword.DDS"), expected);

    EXPECT_EQ(u.effects, 6u);
    EXPECT_EQ(Fixes::ShowActiveEffects(9), 8u);
    EXPECT_EQ(Fixes::ShowActiveEffects(3), 3u);

    std::vector<bool> hostControls(32, false), controls(32, false);
    for (uint32_t i = 0; i <= 20; ++i) hostControls[i] = i != 17;
    for (uint32_t i = 0; i <= 28; ++i) controls[i] = i != 17;
    EXPECT_EQ(u.controls, hostControls);
    EXPECT_EQ(Fixes::ConfigurableControls(), controls);  // the eight quick keys, 21..28, gained

    EXPECT_FALSE(u.key2);
    EXPECT_TRUE(u.key0);
    Fixes::ClearEvents();
    EXPECT_TRUE(Fixes::BindKey(2, 21));
    EXPECT_FALSE(Fixes::BindKey(0x3B, 22));
    EXPECT_EQ(Fixes::Events(), (std::vector<std::string>{"key 2 bound to control 21"}));
}

TEST_F(MenuFixes, ItemBuildersNameTheirOwnTemplates) {
    struct Case {
        uint32_t type;
        const char* call;
    } cases[] = {{1002, "Menu::CreateTileFromTemplate(1002, inv_item_template)"},
                 {1008, "Menu::CreateTileFromTemplate(1008, cont_item_template)"},
                 {1023, "Menu::CreateTileFromTemplate(1023, map_item_template)"},
                 {1022, "Menu::CreateTileFromTemplate(1022, magic_item_template)"}};
    for (const Case& c : cases) {
        Menu* menu = OpenMenu(c.type);
        HostSim::UI::ClearCalls();
        ASSERT_TRUE(Fixes::BuildItem(menu, menu->tile));
        EXPECT_EQ(HostSim::UI::Calls(), std::vector<std::string>{c.call});
    }
}

// The rows entered at their sites with the state the host has there.
TEST_F(MenuFixes, MessageDurationAtItsSite) {
    struct Case {
        bool message;
        float asked;
        float stays;  // 0: nothing written
    } cases[] = {{true, 0.0f, 3.0f}, {true, -1.0f, 3.0f}, {true, 25.0f, 10.0f}, {true, 10.0f, 10.0f},
                 {true, 0.5f, 0.5f}, {false, 25.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        alignas(4) uint8_t message[16] = {};
        std::vector<uint32_t> stack(10, 0xAB);
        std::memcpy(&stack[7], &c.asked, 4);  // [esp+1Ch]
        stack[8] = 0x5A5A;                    // [esp+20h]
        Entry entry;
        entry.regs = {.ebx = 0xB0B0, .ebp = c.message ? Word(message) : 0, .esi = 0x5151, .edi = 0xD1D1};
        entry.stack = stack;
        Exit out = RunSite(0x5A9636, entry, {0x5A96AF});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax, 0x5A5Au);
        EXPECT_EQ(out.EspDelta(), 0);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        EXPECT_EQ(out.regs.esi, 0x5151u);
        EXPECT_EQ(out.regs.edi, 0xD1D1u);
        float stored;
        std::memcpy(&stored, message + 8, 4);
        EXPECT_EQ(stored, c.stays);
    }
}

TEST_F(MenuFixes, TextureSearchesAtTheirSites) {
    const char path[] = "Data\\Textures\\MENUS\\Icons\\a.dds";
    for (uint32_t site : {0x5910ACu, 0x5910DCu, 0x59110Cu, 0x59113Cu, 0x591169u, 0x591196u, 0x5911D2u, 0x5AD853u}) {
        SCOPED_TRACE(::testing::Message() << std::hex << site);
        Entry entry;
        entry.regs.esi = Word(path);
        entry.stack = {Word(path), Word("textures\\menus")};
        Exit out = RunSite(site, entry, {site + 5});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax, Word(path + 5));  // inside the given text
        EXPECT_EQ(out.EspDelta(), 0);             // the caller pops the arguments
    }
}

TEST_F(MenuFixes, KeyFilterAtItsSite) {
    // Entered at the routine, as its caller calls it: the scan code, a control, a word; ret 12.
    for (uint32_t scan : {0u, 2u, 0x3Fu, 1u, 0x29u, 0x3Bu, 0x3Eu, 0xB7u}) {
        SCOPED_TRACE(scan);
        const bool allowed = Hooks::IsKeyAllowed(static_cast<uint8_t>(scan));
        Exit out = CallHost(0x403F50, {.ebx = 0xEB0000, .edi = 0xED1}, {scan, 21, 0});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax, allowed ? 1u : 0u);
        EXPECT_EQ(out.EspDelta(), 12);  // balanced for its caller
        EXPECT_EQ(out.regs.ebx, 0xEB0000u);
        EXPECT_EQ(out.regs.edi, 0xED1u);
    }
    // At the site itself, the scan code in BL: allowed keys go on at 0x403FB2.
    Entry entry;
    entry.regs = {.ebx = 0x1202, .edi = 7};
    const uint32_t caller = kScratch + 0x100;  // where the refusal returns to
    ZEL::Patch::WriteNops(caller, 1);
    entry.stack = {0xEDEDED, 0xEBEBEB, caller, 2, 21, 0};
    Exit out = RunSite(0x403F60, entry, {0x403FB2, caller});
    EXPECT_EQ(out.where, 0x403FB2u);
    EXPECT_EQ(out.regs.ebx, 0x1202u);
    entry.regs.ebx = 0x1201;  // Escape: the refusal pops EDI and EBX and returns
    out = RunSite(0x403F60, entry, {0x403FB2, caller});
    EXPECT_EQ(out.where, caller);
    EXPECT_EQ(out.regs.eax, 0u);
    EXPECT_EQ(out.regs.edi, 0xEDEDEDu);
    EXPECT_EQ(out.regs.ebx, 0xEBEBEBu);
    EXPECT_EQ(out.EspDelta(), 12 + 12);
}

TEST_F(MenuFixes, ControlsAtTheirSite) {
    for (uint32_t control : {0u, 16u, 17u, 20u, 21u, 28u, 29u, 0xFFFFFFFFu}) {
        Entry entry;
        entry.regs = {.esi = control};
        entry.stack = {control};
        Exit out = RunSite(0x59BBE9, entry, {0x59BBEE});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax & 0xFF, Hooks::IsControlConfigurable(control) ? 1u : 0u) << control;
        EXPECT_EQ(out.regs.esi, control);
    }
}

TEST_F(MenuFixes, NullGuardAtItsSite) {
    const uint32_t object[2] = {0xD0D0, 0xC1C1};
    *Host::Tile::GuardByte = 0;
    Entry entry;
    entry.regs = {.ebp = Word(object), .edi = 0x777};
    Exit out = RunSite(0x58DC7C, entry, {0x58DC82});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ecx, 0xC1C1u);
    EXPECT_EQ(out.regs.edx, 0xD0D0u);
    EXPECT_EQ(out.regs.edi, 0x777u);
    EXPECT_EQ(*Host::Tile::GuardByte, 0u);
    entry.regs = {.ecx = 5, .edx = 6, .ebp = 0, .edi = 0x777};
    out = RunSite(0x58DC7C, entry, {0x58DC82});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ecx, 0u);
    EXPECT_EQ(out.regs.edx, 0u);
    EXPECT_EQ(out.regs.edi, 0xB3B0A0u);
    EXPECT_EQ(*Host::Tile::GuardByte, 1u);
    *Host::Tile::GuardByte = 0;
}

// The conditions in their order: each is read only once those before it held.
TEST_F(MenuFixes, GenericMenuBranchAtItsSite) {
    alignas(4) uint8_t menu[0x30] = {};
    alignas(4) uint8_t tile[0x48] = {};
    alignas(4) uint8_t badTile[0x48] = {};
    const uint32_t menuWord = Word(menu), bad = 0x10;  // a pointer no one may read
    std::memcpy(tile + 0x44, &menuWord, 4);
    std::memcpy(badTile + 0x44, &bad, 4);
    // "None" is whatever EDI holds: the tile, its menu and the target are each compared with it.
    struct Case {
        const char* name;
        uint32_t tile, target, kind;
        uint8_t state;
        bool taken;
        uint32_t edi = 0;
    } cases[] = {
        {"all hold, state 8", Word(tile), 0x7777, 1, 8, true},
        {"all hold, state 1", Word(tile), 0x7777, 1, 1, true},
        {"another state", Word(tile), 0x7777, 1, 2, false},
        {"no tile: its menu is not read", 0, 0x7777, 1, 8, false},
        {"kind 4: the menu's state is not read", Word(badTile), 0x7777, 4, 8, false},
        {"no target", Word(tile), 0, 1, 8, false},
        {"EDI elsewhere, all hold", Word(tile), 0x7777, 1, 8, true, 0x5555},
        {"EDI elsewhere, a target of 0 differs from it", Word(tile), 0, 1, 8, true, 0x5555},
        {"EDI the tile: its menu is not read", Word(badTile), 0x7777, 1, 8, false, Word(badTile)},
        {"EDI the tile's menu", Word(tile), 0x7777, 1, 8, false, menuWord},
        {"EDI the target", Word(tile), 0x7777, 1, 8, false, 0x7777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu[0x24] = c.state;
        std::vector<uint32_t> stack(0x9C / 4, 0);
        stack[0x90 / 4] = c.target;
        stack[0x98 / 4] = c.kind;
        Entry entry;
        entry.regs = {.ebx = 1, .ebp = 2, .esi = c.tile, .edi = c.edi};
        entry.stack = stack;
        Exit out = RunSite(0x5A40D0, entry, {0x5A414A, 0x5A4247});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.where, c.taken ? 0x5A414Au : 0x5A4247u);
        EXPECT_EQ(out.regs.ebp, c.kind);
        EXPECT_EQ(out.regs.ebx, c.target);
        EXPECT_EQ(out.regs.edi, c.edi);
        EXPECT_EQ(out.EspDelta(), 0);
    }
}

TEST_F(MenuFixes, ClickForwardedThroughTheMenusClass) {
    Menu* menu = OpenMenu(1011);  // the generic menu: its click is hooked from start-up
    Tile* item = Item(menu->tile, "button");
    Slots::ClearCalls();
    Fixes::ForwardClick(menu, item);
    ASSERT_EQ(HostCalls(3), 1u);  // the class's own click, through the hook
    EXPECT_EQ(Slots::Calls()[0].args[0], 1u);
    EXPECT_EQ(Slots::Calls()[0].args[1], Word(item));
    EXPECT_TRUE(Fixes::Events().empty());  // not the base menu's click
}

TEST_F(MenuFixes, TheActiveTileCodeNoLongerRuns) {
    Tile* tile = Make(nullptr, "tile");
    HostSim::UI::Manager().activeTile = nullptr;
    Exit out = CallHost(0x582500, {.ecx = Word(&HostSim::UI::Manager())}, {Word(tile)});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(HostSim::UI::Manager().activeTile, tile);
    EXPECT_TRUE(Fixes::Events().empty());
    HostSim::UI::Manager().activeTile = nullptr;
}

TEST_F(MenuFixes, ALaterTemplateOfANameIsFoundFirst) {
    Menu* menu = OpenMenu(1002);
    auto* owner = reinterpret_cast<TemplateOwner*>(menu);
    Tile::Template* first = Host::TemplateOwner::CreateTemplate(owner, "Box");
    Tile::Template* other = Host::TemplateOwner::CreateTemplate(owner, "Line");
    Tile::Template* second = Host::TemplateOwner::CreateTemplate(owner, "box");
    EXPECT_EQ(menu->FindTemplate("BOX"), second);
    EXPECT_EQ(menu->FindTemplate("line"), other);
    EXPECT_EQ(first->owner, owner);
    EXPECT_EQ(second->owner, owner);
    Host::TemplateOwner::AddTemplate(owner, nullptr);  // nothing
    std::vector<Tile::Template*> order(menu->templates.begin(), menu->templates.end());
    EXPECT_EQ(order, (std::vector<Tile::Template*>{second, other, first}));
}

TEST_F(MenuFixes, ResultStringOfTheTextEditMenu) {
    BSStringT mine;
    TextEditMenu::ShowWithResult("Name", "", &mine);
    auto* host = reinterpret_cast<BSStringT*>(HostSim::UI::TextEditResultString());
    // The delivery loads the remembered string into ECX, EAX kept.
    Entry entry;
    entry.regs = {.eax = 0xAAAA, .ecx = 1};
    Exit out = RunSite(0x5DD1E3, entry, {0x5DD1E8});
    EXPECT_EQ(out.regs.ecx, Word(&mine));
    EXPECT_EQ(out.regs.eax, 0xAAAAu);
    // The menu done: the remembered string cleared, the text delivered there, then forgotten.
    mine.Set("old");
    Menu* menu = static_cast<Menu*>(HostSim::MenuFlow::MenuOf(1051));
    reinterpret_cast<TextEditBox*>(reinterpret_cast<uint8_t*>(menu) + 0x34)->SetText("Typed");
    Exit done = CallHost(0x5879F0, {.ecx = Word(menu), .esi = 0x5151}, {});
    ASSERT_TRUE(done.caught) << done.Describe();
    EXPECT_EQ(done.EspDelta(), 0);
    EXPECT_EQ(done.regs.esi, 0x5151u);
    EXPECT_STREQ(mine.c_str(), "Typed");
    EXPECT_TRUE(host->IsEmpty());
    EXPECT_EQ(TextEditMenu::GetResultString(), host);
    mine.Clear();
    TextEditMenu::Close();  // the host's menu opened
}

TEST(StrStrNoCase, FindsWithoutRegardToCaseInsideTheGivenText) {
    const std::string longPath = std::string(990, 'a') + "\\Menus\\X";
    struct Case {
        const char* text;
        const char* part;
        int at;  // -1: not found
    } cases[] = {
        {"Textures\\Menus\\a.DDS", "textures\\menus", 0},
        {"Textures\\Menus\\a.DDS", ".dds", 16},
        {"abc", "", 0},  // an empty part: the text itself
        {"", "", 0},
        {"", "a", -1},
        {"ab", "abc", -1},
        {"aXbxc", "XC", 3},
        {"[@]{`}", "{@}", -1},  // only A to Z fold: @ [ ` { are not letters
        {"\xC4\xE4", "\xE4\xE4", -1},
        {longPath.c_str(), "\\menus\\x", 990},
        {longPath.c_str(), "\\menus\\y", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* found = Hooks::StrStrNoCase(c.text, c.part);
        EXPECT_EQ(found ? static_cast<int>(found - c.text) : -1, c.at) << c.part;
    }
}

TEST(KeyConfig, ControlsAndKeys) {
    for (uint32_t control = 0; control < 40; ++control)
        EXPECT_EQ(Hooks::IsControlConfigurable(control), control <= 28 && control != 17) << control;
    EXPECT_FALSE(Hooks::IsControlConfigurable(0xFFFFFFFFu));
    for (uint32_t key = 0; key < 256; ++key) {
        const bool refused = key == 1 || key == 41 || (key >= 59 && key <= 62) || key == 183;
        EXPECT_EQ(Hooks::IsKeyAllowed(static_cast<uint8_t>(key)), !refused) << key;
    }
}

TEST_F(MenuFixes, AnEffectLimitOutsideOneTo255KeepsTheHosts) {
    ZEL::INI::INISetting& setting = ZEL::Menus::Settings::iActiveEffectLimit;
    struct Case {
        const char* value;
        uint8_t byte;
        const char* line;     // "" for none
        uint8_t before = 6;   // the host's own limit, as each start finds it
    } cases[] = {{"255", 255, "HUD Active Effects limit set to 255"}, {"0", 6, ""}, {"256", 6, ""},
                 {"-1", 6, ""}, {"many", 6, ""}, {"1", 1, "HUD Active Effects limit set to 1"},
                 {"12", 12, "HUD Active Effects limit set to 12"},
                 // Another plugin's limit there first: it stays, and no line says the fix is in.
                 {"12", 9, "Patch at 005A7E17 refused: the site holds 09, not 06 as the row expects; nothing of its table written", 9},
                 {"8", 8, "HUD Active Effects limit set to 8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ZEL::Patch::WriteBytes(0x5A7E17, &c.before, 1);
        LogCapture log;
        setting.ValueFromString(c.value);
        Hooks::PatchHUDActiveEffectLimit();
        EXPECT_EQ(BytesAt(0x5A7E17, 1), std::vector<uint8_t>{c.byte});
        EXPECT_EQ(log.Lines(), *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
    EXPECT_EQ(Fixes::ShowActiveEffects(9), 8u);
}

TEST_F(MenuFixes, TheRankTextKeepsItsAddress) {
    ZEL::INI::INISetting& setting = ZEL::Menus::Settings::sFactionRankText;
    const char* address = Hooks::FactionRankText();
    for (const char* text : {"Unranked", "", "None"}) {
        setting.SetStringValue(text);
        Hooks::PatchFactionRankText();
        EXPECT_EQ(Hooks::FactionRankText(), address);
        EXPECT_EQ(DwordAt(0x51F218), Word(address));
        EXPECT_EQ(std::string(Fixes::RankText(2)), std::string(text) + "\x7F");
    }
}

}  // namespace
}  // namespace MenuFixTest
