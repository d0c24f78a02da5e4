// The two sites that run the extra strings' loader, in the host code laid there:
// the set-up of the user-interface manager (0x581E8F) and the reload (0x5864FD).
// Each routine runs from a call, unpatched and then through its row from the
// table: the host sees the same registers and stack, and the loader's lines come
// in between. A copy of each row with a probe for a handler shows the host's
// state the handler meets: the reload's instructions have run, the set-up's not.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ExtraStrings.h"
#include "TileHooks.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "harness/PatchRowFixture.h"
#include "host/HostConstants.h"
#include "support/Files.h"

namespace {

using namespace HostSim::Harness;
using ScratchCode::At;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;

const Row& TableRow(uint32_t site) {
    for (const auto& group : ZEL::Tiles::Hooks::PatchGroups())
        for (size_t i = 0; i < group.count; ++i)
            if (group.rows[i].site == site) return group.rows[i];
    static const Row none{};
    ADD_FAILURE() << "no row at " << std::hex << site;
    return none;
}

constexpr uint32_t kSetUp = 0x581E80, kSetUpSite = 0x581E8F, kSetUpResume = 0x581E97;
constexpr uint32_t kReload = 0x5864F0, kReloadSite = 0x5864FD, kReloadResume = 0x586505;

// The manager the set-up routine is given: its strings tile word at +0x6C.
alignas(16) uint32_t g_manager[64];
const uint32_t kManager = reinterpret_cast<uint32_t>(g_manager);

struct Routine {
    const char* name;
    uint32_t entry, site;
    Registers regs;
    std::vector<uint32_t> stack;
    uint32_t eax;  // the routine's result
};
const Routine kRoutines[] = {
    {"set-up", kSetUp, kSetUpSite, {.ecx = kManager, .ebx = 0xB0B0, .esi = 0x5151, .edi = 0xD1D1}, {}, 0x1234},
    {"reload", kReload, kReloadSite, {.ebx = 0xB0B0, .esi = 0x5151, .edi = 0xD1D1}, {0x777}, 0x777},
};

class ExtraStringsSites : public PatchRowTest::PatchRows {
protected:
    void SetUp() override {
        PatchRows::SetUp();
        std::memset(g_manager, 0, sizeof g_manager);
        g_manager[0x6C / 4] = 0x1234;
        // One strings file in the current folder's strings folder.
        CreateDirectoryA("Data", nullptr);
        CreateDirectoryA("Data\\Menus", nullptr);
        CreateDirectoryA("Data\\Menus\\Strings", nullptr);
        TestFiles::Write(kFile, "<rect name=\"Strings\"><user1>5</user1></rect>");
        strings_ = HostSim::Tiles::MakeTile(nullptr, TileType::First, "Strings");
        HostSim::UI::Manager().stringsTile = strings_;
    }
    void TearDown() override {
        HostSim::UI::Manager().stringsTile = nullptr;
        HostSim::Tiles::DestroyTile(strings_);
        DeleteFileA(kFile);
        for (const char* folder : {"Data\\Menus\\Strings", "Data\\Menus", "Data"}) RemoveDirectoryA(folder);
        PatchRows::TearDown();
    }
    Exit Run(const Routine& r) {
        constexpr uint32_t kCaller = PatchRowTest::kCode + 0x800;
        At(kCaller).Call(r.entry).Lay();
        Entry entry;
        entry.regs = r.regs;
        entry.stack = r.stack;
        return RunSite(kCaller, entry, {kCaller + 5});
    }
    // Each table row once in the process: the first run of each routine is the host's own.
    void InstallRow(uint32_t site) {
        static std::set<uint32_t> installed;
        if (!installed.insert(site).second) return;
        ASSERT_EQ(ZEL::Patch::Install(TableRow(site)), 0u) << ::testing::PrintToString(log.Lines());
    }
    static constexpr const char* kFile = "Data\\Menus\\Strings\\sites_test.xml";
    void* strings_ = nullptr;
};

TEST_F(ExtraStringsSites, EachRoutineReturnsAsUnpatchedWithTheStringsLoadedInBetween) {
    const std::vector<std::string> loaded = {"Loading Strings in Data\\Menus\\Strings",
                                             "\tSuccessfully loaded the content of sites_test.xml",
                                             "Finished loading Strings."};
    for (const Routine& r : kRoutines) {
        SCOPED_TRACE(r.name);
        HostSim::Tiles::DestroyTile(strings_);
        strings_ = HostSim::Tiles::MakeTile(nullptr, TileType::First, "Strings");
        HostSim::UI::Manager().stringsTile = strings_;
        log.Clear();
        const Exit unpatched = Run(r);
        ASSERT_TRUE(unpatched.caught) << unpatched.Describe();
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(HostSim::Tiles::FloatOf(strings_, TileTrait::User0 + 1), 0.0f);

        InstallRow(r.site);
        log.Clear();
        const Exit patched = Run(r);
        ASSERT_TRUE(patched.caught) << patched.Describe();
        EXPECT_EQ(log.Lines(), loaded);
        EXPECT_EQ(HostSim::Tiles::FloatOf(strings_, TileTrait::User0 + 1), 5.0f);

        EXPECT_EQ(patched.regs.eax, r.eax);
        EXPECT_EQ(patched.regs.eax, unpatched.regs.eax);
        EXPECT_EQ(patched.regs.ebx, unpatched.regs.ebx);
        EXPECT_EQ(patched.regs.esi, unpatched.regs.esi);
        EXPECT_EQ(patched.regs.edi, unpatched.regs.edi);
        EXPECT_EQ(patched.regs.ebp, unpatched.regs.ebp);
        EXPECT_EQ(patched.EspDelta(), unpatched.EspDelta());
        EXPECT_EQ(patched.stack, unpatched.stack);
    }
}

// What a handler at each site meets.
struct Seen {
    uint32_t ecx, esi;
    uint32_t stack[2];
};
Seen g_seen;
void Probe(HookContext& context) { g_seen = {context.ecx, context.esi, {context.Stack(0), context.Stack(1)}}; }

TEST_F(ExtraStringsSites, TheReloadsInstructionsRunBeforeTheLoaderAndTheSetUpsAfter) {
    struct Case {
        const char* name;
        uint32_t site, resume;
        Registers regs;
        std::vector<uint32_t> stack;  // at the site
        Seen seen;                    // by the handler
        uint32_t ecxAfter;
        std::vector<uint32_t> stackAfter;
    };
    const Case cases[] = {
        // mov esi, eax ; push 0 ; push 0 ; mov ecx, esi, then the loader.
        {"reload", kReloadSite, kReloadResume, {.eax = 0x777, .ecx = 0x1111, .esi = 0x5151}, {0xAAAA, 0xBBBB},
         {0x777, 0x777, {0, 0}}, 0x777, {0, 0, 0xAAAA, 0xBBBB}},
        // The loader, then mov ecx, [edi+6Ch] ; add esp, 8 ; push ebx ; push ebx.
        {"set-up", kSetUpSite, kSetUpResume, {.ecx = 0x1111, .ebx = 0xB0B0, .esi = 0x5151, .edi = kManager},
         {2, 1, 0xAAAA}, {0x1111, 0x5151, {2, 1}}, 0x1234, {0xB0B0, 0xB0B0, 0xAAAA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table's row with the probe in the loader's place, as a stub of its own.
        static std::vector<Row> probes;
        probes.reserve(4);
        Row probe = TableRow(c.site);
        probe.kind = Kind::Stub;
        probe.handler = Probe;
        probes.push_back(probe);
        const uint32_t stub = ZEL::Patch::MakeStub(probes.back());
        ASSERT_NE(stub, 0u);
        g_seen = {};
        Entry entry;
        entry.regs = c.regs;
        entry.stack = c.stack;
        const Exit out = RunSite(stub, entry, {c.resume});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(g_seen.ecx, c.seen.ecx);
        EXPECT_EQ(g_seen.esi, c.seen.esi);
        EXPECT_EQ(g_seen.stack[0], c.seen.stack[0]);
        EXPECT_EQ(g_seen.stack[1], c.seen.stack[1]);
        EXPECT_EQ(out.regs.ecx, c.ecxAfter);
        EXPECT_EQ(std::vector<uint32_t>(out.stack.begin(), out.stack.begin() + c.stackAfter.size()), c.stackAfter);
    }
}

// The set-up's site also writes the screen ratio into the menu root, before the
// strings; without a manager (none made yet) it writes nothing and reads nothing.
TEST_F(ExtraStringsSites, TheSetUpWritesTheRatioIntoTheMenuRootAndNothingWithoutAManager) {
    const Routine& setUp = kRoutines[0];
    InstallRow(setUp.site);
    void* root = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "MenuRoot");
    HostSim::UI::Manager().menuRoot = root;
    struct Case {
        float width, height, ratio;
    } cases[] = {{1280, 960, 0.75f}, {1920, 1080, 0.5625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        HostSim::UI::SetUISize(c.width, c.height);
        ASSERT_TRUE(Run(setUp).caught);
        EXPECT_EQ(HostSim::Tiles::FloatOf(root, TileTrait::Ratio), c.ratio);
    }
    HostSim::Tiles::SetValue(root, TileTrait::Ratio, 2.0f);
    HostSim::Tiles::DestroyTile(strings_);
    strings_ = HostSim::Tiles::MakeTile(nullptr, TileType::First, "Strings");
    HostSim::UI::Manager().stringsTile = strings_;
    HostSim::UI::SetManagerAbsent(true);
    log.Clear();
    const Exit out = Run(setUp);
    HostSim::UI::SetManagerAbsent(false);
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.eax, setUp.eax);
    EXPECT_EQ(HostSim::Tiles::FloatOf(root, TileTrait::Ratio), 2.0f);
    EXPECT_EQ(HostSim::Tiles::FloatOf(strings_, TileTrait::User0 + 1), 0.0f) << "no strings tile to read into";
    HostSim::UI::Manager().menuRoot = nullptr;
    HostSim::Tiles::DestroyTile(root);
}

}  // namespace
