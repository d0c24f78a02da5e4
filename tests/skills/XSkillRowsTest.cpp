// The extra-skill component's start-up as this process saw it, and every row and
// short-code hook entered as the host enters it: the real handlers through the
// host code laid at the sites, the handlers still to come through a copy of the
// row whose handler records what the trampoline handed it and answers for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExtraSkills.h"
#include "ShortCodeHooks.h"
#include "SkillEditorIDs.h"
#include "SkillProgress.h"
#include "SkillReferences.h"
#include "XSkillHooks.h"
#include "XSkillCommandRecords.h"
#include "extender/CommandTable.h"
#include "fakes/SkillHost.h"
#include "fakes/SkillRecords.h"
#include "harness/RowTargets.h"
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "host/GameDataConstants.h"
#include "model/DataHandler.h"
#include "model/TESObjectBOOK.h"
#include "skills/XSkillFixture.h"

namespace {

using namespace HostSim::Harness;
using ScratchCode::At;
using ScratchCode::BytesAt;
using XSkillTest::Fixture;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;
namespace Sim = HostSim::GameData;
namespace XS = ZEL::XSkills;

using XSkillTest::kCaller;

const char kOneSkill[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n";
constexpr uint32_t kSmithing = 0x01000800;  // the other plugin's token, as loaded

uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }
uint32_t Word(void(__cdecl* function)()) { return reinterpret_cast<uint32_t>(function); }
uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}
uint32_t Rel32Target(uint32_t site) {
    uint32_t rel;
    std::memcpy(&rel, reinterpret_cast<const void*>(static_cast<uintptr_t>(site + 1)), 4);
    return site + 5 + rel;
}

const Row& RowAt(uint32_t site) {
    for (const Row& row : XS::Hooks::Rows())
        if (row.site == site) return row;
    ADD_FAILURE() << "no row at " << std::hex << site;
    static const Row none{};
    return none;
}

// What the test handler saw, and what it answers.
struct Seen {
    bool called = false;
    HookContext context{};
    uint32_t stack[8] = {};
    double st0 = 0;
    int depth = 0;
};
Seen g_seen;
std::function<void(HookContext&)> g_answer;

void TestHandler(HookContext& context) {
    g_seen.called = true;
    g_seen.context = context;
    for (size_t i = 0; i < 8; ++i) g_seen.stack[i] = context.Stack(i);
    if (context.x87Saved) {
        g_seen.depth = context.X87Depth();
        if (g_seen.depth > 0) g_seen.st0 = context.St(0);
    }
    if (g_answer) g_answer(context);
}

// The stub of a copy of the row at `site`, its handler the test's; made once per site.
uint32_t TestStub(uint32_t site) {
    static std::map<uint32_t, Row> copies;
    auto [it, added] = copies.try_emplace(site, RowAt(site));
    if (added) it->second.handler = TestHandler;
    return ZEL::Patch::MakeStub(it->second);
}

class Rows : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        g_seen = Seen{};
        g_answer = nullptr;
    }
};

// ---- The start-up ----

TEST_F(Rows, TheStartUpLogsOverridesAndWritesEveryRowButTheEditorIDSlots) {
    const XSkillTest::StartRecord& start = StartUp();
    ASSERT_GE(start.lines.size(), 3u);
    char module[96];
    std::snprintf(module, sizeof module, "\tModule 'Ovarix.dll' = <%08X> w/ version 0100FF00", Word(Peer()));
    std::vector<std::string> expected = {"Checking Ovarix...", module, "Initializing X-Skills..."};
    for (CommandInfo* info : PluginCore::Commands::kOverrides) {
        const CommandInfo* own = HostSim::CommandTable::Find(info->longName);
        char line[96];
        std::snprintf(line, sizeof line, "\tOverriding command '%s' w/ opcode %04X", info->longName, own->opcode);
        expected.push_back(line);
        EXPECT_EQ(own->execute, info->execute) << info->longName << ": the extender's own command takes it";
    }
    EXPECT_EQ(start.lines, expected) << "no other line: the rows and hooks go in silently";
    EXPECT_EQ(HostSim::CommandTable::TakenOver().size(), std::size(PluginCore::Commands::kOverrides));
    EXPECT_EQ(start.callbacks, (std::vector<std::string>{"save", "load", "new-game"})) << "set in this order, once each";

    const auto rows = XS::Hooks::Rows();
    ASSERT_EQ(start.after.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " at " << std::hex << row.site);
        const bool editorID = row.site == 0xA54FD0 || row.site == 0xA54FD4;
        if (editorID) {
            EXPECT_EQ(start.after[i], start.before[i]) << "bUseEditorIDs is off";
            continue;
        }
        EXPECT_NE(start.after[i], start.before[i]);
        const std::vector<uint8_t>& after = start.after[i];
        switch (row.kind) {
            case Kind::Jump: EXPECT_EQ(after[0], 0xE9); break;
            case Kind::Call:
                EXPECT_EQ(after[0], 0xE8);
                EXPECT_EQ(std::vector<uint8_t>(after.begin() + 5, after.end()),
                          std::vector<uint8_t>(row.room - 5, 0x90));
                break;
            case Kind::Bytes:
                EXPECT_EQ(after, std::vector<uint8_t>(row.bytes.bytes, row.bytes.bytes + row.bytes.size));
                break;
            default: break;
        }
        EXPECT_TRUE(RowTargets::LeadsWhereItSays(row));
    }
    // The four loops: a call, then 22 no-ops.
    for (uint32_t loop : {0x6670C6u, 0x66A470u, 0x66A3A7u, 0x66C220u})
        EXPECT_EQ(Rel32Target(loop), Word(&XS::Progress::UpdateAllSkills)) << std::hex << loop;
    // The table slot made to do nothing: one return instruction.
    uint32_t slot;
    std::memcpy(&slot, reinterpret_cast<const void*>(0xA44458), 4);
    EXPECT_EQ(BytesAt(slot, 1), std::vector<uint8_t>{0xC3});
    // The add-form routine's table by form type, read as the host reads it: skill
    // forms (type 0x0B) go to the component's case, the types beside them still
    // to the host's default case.
    constexpr uint32_t kAddFormCases = 0x44DC78, kSkillForm = 0x0B, kDefaultCase = 0x44DBE8;
    EXPECT_EQ(RowTargets::StubHandler(RowTargets::DwordAt(kAddFormCases + 4 * kSkillForm)),
              Word(reinterpret_cast<const void*>(RowAt(0x44DCA4).handler)));
    EXPECT_EQ(RowTargets::DwordAt(kAddFormCases + 4 * (kSkillForm - 1)), kDefaultCase);
    EXPECT_EQ(RowTargets::DwordAt(kAddFormCases + 4 * (kSkillForm + 1)), kDefaultCase);
    // The six short-code hooks: each site a jump to a stub running its row's handler.
    const auto hooks = XS::ShortCodeHookRows();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(start.peerAfter[i], start.peerBefore[i]);
        EXPECT_EQ(start.peerAfter[i][0], 0xE9);
        EXPECT_EQ(RowTargets::StubHandler(RowTargets::RelativeTarget(Word(Peer()) + hooks[i].site)),
                  Word(reinterpret_cast<const void*>(hooks[i].handler)));
        EXPECT_TRUE(RowTargets::LeadsWhereItSays(hooks[3 + i]));
    }
    const XS::PeerAddresses& peer = XS::ShortCodeHookPeerAddresses();
    EXPECT_EQ(peer.sites[0], Word(Peer()) + 0x1FC00);
    EXPECT_EQ(peer.continuations[2], Word(Peer()) + 0x1F0E6);
}

// The component's table as its host sites are listed, in the order they are
// written: each site, how it is written (the NOP+CALL stretches with their
// length), and where the host goes on after it: the trampoline's jump back, the
// host address a jump leads to, the end of the host function where the row ends
// it (kEnds), or 0 where nothing goes on (a function of ours replaces the host's,
// a value or bytes are written). Written out by hand, not from the rows.
struct Listed {
    uint32_t site;
    Kind kind;
    uint32_t goesOn;
    uint8_t room = 5;
};
constexpr uint32_t kEnds = ZEL::Patch::kLeave;
const Listed kListing[] = {
    {0x44DCA4, Kind::Dword, 0x44DBE8}, {0x449339, Kind::Jump, 0x449340}, {0x44FA26, Kind::Jump, 0x44FA2B},
    {0x462DEA, Kind::Jump, 0x462DEF},  {0x44E6E6, Kind::Bytes, 0},       {0x468250, Kind::Jump, 0},
    {0x4684C0, Kind::Jump, 0},         {0x468170, Kind::Jump, 0},        {0x4B52D0, Kind::Jump, 0},
    {0x4B566E, Kind::Jump, 0x4B567C},  {0x4B52BA, Kind::Call, 0},        {0x4B53FF, Kind::Bytes, 0},
    {0x4B5401, Kind::Call, 0, 37},     {0xA44458, Kind::Dword, 0},       {0x52E75A, Kind::Jump, 0},
    {0x52E880, Kind::Jump, 0x52E885},  {0xA54FD0, Kind::Dword, 0},       {0xA54FD4, Kind::Dword, 0},
    {0x4B5837, Kind::Jump, 0x4B584E},  {0x52EA90, Kind::Jump, 0},        {0x52E800, Kind::Jump, 0x565CC0},
    {0x5F23B4, Kind::Jump, 0x5F23C0},  {0x668C4A, Kind::Jump, 0x668C50}, {0x65FA9E, Kind::Jump, 0x65FABB},
    {0x65FA5C, Kind::Jump, 0x65FA7D},  {0x65FAF8, Kind::Jump, 0x65FB12}, {0x668B53, Kind::Jump, 0x668B6A},
    {0x668B80, Kind::Jump, 0x668B97},  {0x668BE7, Kind::Jump, 0x668BEE}, {0x65FCA0, Kind::Jump, kEnds},
    {0x6670C6, Kind::Call, 0, 27},     {0x66A470, Kind::Call, 0, 27},    {0x66A3A7, Kind::Call, 0, 27},
    {0x66C220, Kind::Call, 0, 27},     {0x663C5A, Kind::Jump, 0x663C60}, {0x663C60, Kind::Bytes, 0},
    {0x663C68, Kind::Jump, 0x663C86},  {0x663D1D, Kind::Jump, 0x663D24}, {0x6680A9, Kind::Jump, 0x6680CC},
    {0x668108, Kind::Jump, 0x668129},  {0x66818D, Kind::Jump, 0x66819C}, {0x66806A, Kind::Jump, kEnds},
    {0x65D5E0, Kind::Jump, kEnds},     {0x5DA1C2, Kind::Jump, 0x5DA227}, {0x5DA6F4, Kind::Jump, 0x5DA794},
    {0x5DA79D, Kind::Jump, 0x5DA8AE},  {0x5DC630, Kind::Jump, kEnds},    {0x5DC380, Kind::Jump, 0x5DC3B2},
    {0x5DD5D1, Kind::Jump, 0x5DD5E8},
};

TEST_F(Rows, TheTableIsTheListedSitesInTheirOrder) {
    const auto rows = XS::Hooks::Rows();
    ASSERT_EQ(rows.size(), std::size(kListing));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Listed& listed = kListing[i];
        SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " at " << std::hex << listed.site);
        EXPECT_EQ(row.site, listed.site);
        EXPECT_EQ(row.kind, listed.kind);
        EXPECT_EQ(row.handler ? row.continuation : row.to, listed.goesOn);
        if (row.kind == Kind::Jump || row.kind == Kind::Call) {
            EXPECT_EQ(row.room, listed.room);
        }
    }
}

// ---- Rows whose handlers work for real, through the host code at their sites ----

TEST_F(Rows, TheAddFormCaseTakesSkillFormsAndLeavesTheRestToTheDefaultCase) {
    Sim::Layout::Book* book = Sim::AddBook("Oblivion.esm", 0x000A10, 3);
    Sim::Layout::Skill* skill = &Sim::Handler().skills[0];  // a built-in one: taken, and only logged
    const uint32_t handler = Word(&Sim::Handler());
    Entry entry;
    entry.regs.ebx = 0xB0B0;
    entry.regs.edi = 0xD1D1;
    entry.regs.esi = 0x5151;
    for (void* form : {static_cast<void*>(book), static_cast<void*>(skill)}) {
        Sim::ClearCalls();
        Exit out = CallFrom(HostSim::SkillHost::Routine::AddForm, handler, {Word(form)}, entry);
        EXPECT_EQ(out.regs.eax & 0xFF, 1u);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        EXPECT_EQ(out.regs.edi, 0xD1D1u);
        EXPECT_EQ(out.regs.esi, 0x5151u);
        EXPECT_EQ(out.EspDelta(), 0) << "the routine removes its argument";
        EXPECT_TRUE(Sim::CallsOf("DataHandler::AddSkill").empty());
        EXPECT_EQ(Sim::CallsOf("DataHandler::AddForm").size(), form == book ? 1u : 0u);
    }
    EXPECT_TRUE(Logged("\tIt's a builtin skill, SHOULD NOT HAPPEN!!"));
    EXPECT_TRUE(XS::ExtraSkillList().Empty());
}

TEST_F(Rows, SkillFormsByValueAtEverySite) {
    Load(kOneSkill);
    TESSkill* smithing = Skill("SmithingSkill");
    const uint32_t blade = Word(DataHandler::GetSingleton()->SkillForm(2));
    struct Case {
        uint32_t site, stop;
        uint32_t Registers::*value;
    } sites[] = {
        {0x4B5837, 0x4B584E, &Registers::eax}, {0x5DD5D1, 0x5DD5E8, &Registers::eax},
        {0x668B53, 0x668B6A, &Registers::ebp}, {0x668C4A, 0x668C50, &Registers::ebx},
        {0x663C68, 0x663C86, &Registers::eax},
    };
    struct Value {
        uint32_t value, form;
    } values[] = {{0x60, Word(smithing)}, {kSmithing, Word(smithing)}, {14, blade}, {0x61, 0}, {5, 0}};
    for (const Case& c : sites)
        for (const Value& v : values) {
            SCOPED_TRACE(::testing::Message() << std::hex << c.site << " value " << v.value);
            Entry entry;
            entry.regs.*c.value = v.value;
            entry.regs.esi = 0x5151;
            entry.regs.edi = 0xD1D1;
            entry.stack.assign(8, 0);
            Exit out = Run(c.site, entry, {c.stop});
            EXPECT_EQ(out.regs.eax, v.form);
            EXPECT_EQ(out.regs.*c.value, c.value == &Registers::eax ? v.form : v.value);
            EXPECT_EQ(out.regs.esi, 0x5151u);
            EXPECT_EQ(out.regs.edi, 0xD1D1u);
            EXPECT_EQ(out.EspDelta(), 0);
            if (c.site == 0x663C68) {
                EXPECT_EQ(out.stack[4], v.value) << "the displaced store runs first";
            }
        }
    // And as the host calls one of them: the value its argument.
    Exit out = CallFrom(0x4B5830, 0, {0x60});
    EXPECT_EQ(out.regs.eax, Word(smithing));
}

TEST_F(Rows, ThePlayersByteIsTestedForBuiltInSkillsOnly) {
    Load(kOneSkill);
    uint8_t* byte = reinterpret_cast<uint8_t*>(&Sim::Player()) + 0x6E5;
    struct Case {
        uint8_t byte;
        uint32_t value;
        bool zero;
    } cases[] = {{1, 14, false}, {0, 14, true}, {1, 0x60, true}, {1, kSmithing, true}, {0x80, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.byte) << " " << std::hex << c.value);
        *byte = c.byte;
        Entry entry;
        entry.regs.esi = Word(&Sim::Player());
        entry.regs.ebp = c.value;
        entry.regs.ebx = 0xB0B0;
        entry.eflags = 0x202 | (c.zero ? 0 : kZF);  // the opposite of the answer
        Exit out = Run(0x668BE7, entry, {0x668BEE});
        EXPECT_EQ((out.eflags & kZF) != 0, c.zero);
        EXPECT_EQ((out.eflags & kSF) != 0, c.byte == 0x80 && !c.zero);
        EXPECT_EQ(out.regs.ebp, c.value);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        EXPECT_EQ(out.regs.esi, Word(&Sim::Player()));
    }
    *byte = 0;
}

TEST_F(Rows, TheHostsOwnCodeItSkipsOrLeadsElsewhere) {
    // The stats menu's set-up skips its own items.
    Exit out = Run(0x5DA1C2, Entry{}, {0x5DA227});
    EXPECT_EQ(out.where, 0x5DA227u);
    // 0x52E800 continues as the actor value's name.
    out = CallFrom(0x52E800, 0, {14});
    EXPECT_EQ(out.regs.eax, Word(Host::ActorValue::GetName(14)));
    EXPECT_EQ(out.EspDelta(), -4) << "the caller removes the argument";
    EXPECT_TRUE(Sim::CallsOf("ActorValue::Description").empty());
    // The table slot at 0xA44458 does nothing and removes nothing.
    uint32_t slot;
    std::memcpy(&slot, reinterpret_cast<const void*>(0xA44458), 4);
    Entry entry;
    entry.regs.ebx = 0xB0B0;
    out = CallFrom(slot, 0x1234, {7}, entry);
    EXPECT_EQ(out.EspDelta(), -4) << "the argument stays for the caller";
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);
}

TEST_F(Rows, TheLoadingRowsRunTheirHandlersAndTheHostsDisplacedCode) {
    // The displaced compare after the reload handler: the host's next jump reads it.
    EXPECT_EQ(HostSim::SkillData::Reload(1), 1u);
    EXPECT_EQ(HostSim::SkillData::Reload(0), 2u);
    // The displaced call after the linking: the host's own step after it still runs.
    Load(kOneSkill);
    EXPECT_EQ(Sim::CallsOf("DataHandler::AfterLink").size(), 1u);
    EXPECT_EQ(Skill("SmithingSkill")->actorValue, 0x60u);
    // The displaced lea after the clearing: the host clears its lists through EBP.
    HostSim::SkillData::Clear();
    EXPECT_TRUE(Sim::Problems().empty()) << ::testing::PrintToString(Sim::Problems());
    EXPECT_EQ(Sim::CallsOf("DataHandler::Clear").size(), 1u);
}

TEST_F(Rows, ABooksCopyTakesTheSourcesFlagsByte) {
    Sim::Layout::Book* source = Sim::AddBook("Oblivion.esm", 0x000A20, 4);
    Sim::Layout::Book* destination = Sim::AddBook("Oblivion.esm", 0x000A21, 9);
    reinterpret_cast<::TESObjectBOOK*>(source)->bookFlags = 0x5A;
    Exit out = CallFrom(0x4B5660, Word(destination), {Word(source)});
    EXPECT_EQ(reinterpret_cast<::TESObjectBOOK*>(destination)->bookFlags, 0x5A);
    EXPECT_EQ(out.EspDelta(), 0);
}

// The rows that send a host function, or its end, to a function of the component:
// each entered by the host's own call, the host's work that is left checked in
// the journal, the stack as the host's convention leaves it.
TEST_F(Rows, ReplacedHostFunctionsAreEnteredByTheHostsCalls) {
    Load(kOneSkill);
    Sim::Layout::Book* book = Sim::AddBook("Oblivion.esm", 0x000A30, 0x60);
    Sim::Layout::NPC* npc = Sim::AddNPC("Oblivion.esm", 0x000B30, ServiceFlag::Training, 3, 40);
    void* ai = &npc->ai;
    void* skill = Skill("SmithingSkill");
    HostSim::SkillRecords::SetRecord(
        HostSim::SkillRecords::Encode({{0x4D414E45, {}}, {0x44495258, {0x01, 0x0A, 0x00, 0x02}}}));  // "ENAM", "XRID"
    struct Case {
        const char* what;
        uint32_t function;
        void* object;
        std::vector<uint32_t> args;
        int32_t espDelta;  // what the caller still has to remove
        const char* recorded;  // the host's journal: the host work still done ("" none)
        const char* absent;    // and the host work the row replaced
        uint32_t eax;          // checked unless 0xCCCCCCCC
    } cases[] = {
        {"a book's taught skill", 0x4B52D0, book, {}, 0, "", nullptr, kSmithing},
        {"a book's save", 0x4B52A0, book, {}, 0, "TESObjectBOOK::BaseCall", nullptr, 0xCCCCCCCC},
        {"a book's check of its skill", 0x4B53F0, book, {}, 0, "", nullptr, 0xCCCCCCCC},
        {"a trainer's skill", 0x468250, ai, {}, 0, "", "TESAIForm::GetTrainingSkill", 15},
        {"a trainer's skill set", 0x4684C0, ai, {0x60}, 0, "", "TESAIForm::SetTrainingSkill", 0xCCCCCCCC},
        {"the AI form's list emptied", 0x468170, ai, {}, 0, "", "TESAIForm::ClearList", 0xCCCCCCCC},
        {"a skill record's save", 0x52E730, skill, {}, 0, "TESForm::FinishSave", nullptr, 0xCCCCCCCC},
        {"a skill record's read", 0x52E850, skill, {0x5A5A}, 0, "TESSkill::ReadENAM", nullptr, 0xCCCCCCCC},
        {"a skill's name", 0x52EA90, skill, {}, 0, "ActorValue::GetName", "ActorValue::Description", 0xCCCCCCCC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim::ClearCalls();
        Entry entry;
        entry.regs.ebx = 0xB0B0;
        entry.regs.esi = 0x5151;
        entry.regs.edi = 0xD1D1;
        entry.regs.ebp = 0xEBEB;
        Exit out = CallFrom(c.function, Word(c.object), c.args, entry);
        EXPECT_EQ(out.EspDelta(), c.espDelta);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        EXPECT_EQ(out.regs.esi, 0x5151u);
        EXPECT_EQ(out.regs.edi, 0xD1D1u);
        EXPECT_EQ(out.regs.ebp, 0xEBEBu);
        if (*c.recorded) {
            EXPECT_EQ(Sim::CallsOf(c.recorded).size(), 1u) << c.recorded;
        }
        if (c.absent) {
            EXPECT_TRUE(Sim::CallsOf(c.absent).empty()) << c.absent;
        }
        if (c.eax != 0xCCCCCCCC) {
            EXPECT_EQ(out.regs.eax, c.eax);
        }
    }
    EXPECT_EQ(book->skill, 0x60) << "the host's own check would have made a dynamic code 0xFF";
    // The loops over the 21 skills: one call in their place, the host's registers kept.
    for (uint32_t function : {0x6670C0u, 0x66A3A0u, 0x66A460u}) {
        SCOPED_TRACE(::testing::Message() << std::hex << function);
        Sim::ClearCalls();
        Entry entry;
        entry.regs.ebx = 0xB0B0;
        entry.regs.ebp = 0xEBEB;
        Exit out = CallFrom(function, Word(&Sim::Player()), {}, entry);
        EXPECT_EQ(out.EspDelta(), 0);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        EXPECT_EQ(out.regs.ebp, 0xEBEBu);
        EXPECT_EQ(Sim::CallsOf("Player::UpdateSkill").size(), XS::ExtraSkillMap().size())
                << "one update per linked skill in the host loop's place";
    }
}

// ---- The short-code hooks ----

TEST_F(Rows, TheSixHooksTakeAShortCodeWhereAnActorValueIsExpected) {
    Load(kOneSkill);
    struct Value {
        uint32_t in, out;
    } values[] = {{0x60, kSmithing}, {0x61, 0x61}, {3, 3}, {0xFF, 0xFFFFFFFF}, {kSmithing, kSmithing}};
    const uint32_t base = Word(Peer());
    for (uint32_t function : {base + 0x1F0E0, base + 0x1FC00, base + 0x20590, 0x65CB80u, 0x65CB00u, 0x65CA60u})
        for (const Value& v : values) {
            SCOPED_TRACE(::testing::Message() << std::hex << function << " " << v.in);
            Entry entry;
            entry.regs.ebx = 0xB0B0;
            entry.regs.edx = 0xEDED;
            entry.regs.esi = 0x5151;
            entry.regs.edi = 0xD1D1;
            entry.regs.ebp = 0xEBEB;
            Exit out = CallFrom(function, 0xC0C0, {v.in}, entry);
            EXPECT_EQ(out.regs.eax, v.out);
            EXPECT_EQ(out.regs.ecx, 0xC0C0u);
            EXPECT_EQ(out.regs.ebx, 0xB0B0u);
            EXPECT_EQ(out.regs.esi, 0x5151u);
            EXPECT_EQ(out.regs.edi, 0xD1D1u);
            EXPECT_EQ(out.regs.ebp, 0xEBEB);
            if (function >= base) {
                EXPECT_EQ(out.regs.edx, 0xEDEDu);
            }
        }
    // E and F hand the host ESI := ECX and the converted EBX where they continue.
    for (uint32_t function : {0x65CB00u, 0x65CA60u}) {
        Entry entry;
        entry.regs.ecx = 0xC0C0;
        entry.regs.ebx = 0xB0B0;
        entry.regs.esi = 0x5151;
        entry.stack = {0xAAAA, 0x60};
        Exit out = Run(function, entry, {function + 6});
        EXPECT_EQ(out.regs.ebx, kSmithing);
        EXPECT_EQ(out.regs.esi, 0xC0C0u);
        EXPECT_EQ(out.stack[0], 0x5151u);
        EXPECT_EQ(out.stack[1], 0xB0B0u);
    }
}

// E and F run their handler for short codes alone: any other value reaches the
// continuation as the host's own three instructions leave it with ESI := ECX,
// its flags untouched, and a code is converted with the flags kept too.
TEST_F(Rows, TheHostsShortCodeHooksPassEveryOtherValueOnAsTheHostHasIt) {
    Load(kOneSkill);
    constexpr uint32_t kScratch = 0x404000;
    // push ebx ; mov ebx, [esp+8] ; push esi ; then the handler's mov esi, ecx.
    ScratchCode::Lay(kScratch, {0x53, 0x8B, 0x5C, 0x24, 0x08, 0x56, 0x8B, 0xF1});
    struct Value {
        uint32_t in, ebx;
    } values[] = {{0, 0},         {3, 3},          {kSmithing, kSmithing}, {0x5F, 0x5F},
                  {0x60, kSmithing}, {0x61, 0x61},  {0xFF, 0xFFFFFFFF},     {0x100, 0x100},
                  {0x800, 0x800}, {0x80000060, 0x80000060}, {0xFFFFFFFF, 0xFFFFFFFF}};
    for (uint32_t function : {0x65CB00u, 0x65CA60u})
        for (uint32_t flags : {0x202u, 0x202u | kCF | kPF | kZF | kSF | kOF})
            for (const Value& v : values) {
                SCOPED_TRACE(::testing::Message() << std::hex << function << " " << v.in << " flags " << flags);
                Entry entry;
                entry.regs = {.eax = 0xA0A0, .ecx = 0xC0C0, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xE0E0,
                              .esi = 0x5151, .edi = 0xD1D1};
                entry.eflags = flags;
                entry.stack = {0xAAAA, v.in};
                entry.x87 = {2.5};
                Exit host = Run(kScratch, entry, {kScratch + 8});
                Exit out = Run(function, entry, {function + 6});
                ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
                EXPECT_EQ(out.regs.ebx, v.ebx);
                host.regs.ebx = v.ebx;
                EXPECT_EQ(std::memcmp(&out.regs, &host.regs, sizeof out.regs), 0) << out.Describe() << host.Describe();
                EXPECT_EQ(out.eflags & kArithmeticFlags, host.eflags & kArithmeticFlags);
                EXPECT_EQ(out.EspDelta(), host.EspDelta());
                EXPECT_EQ(out.stack, host.stack);
                EXPECT_EQ(out.x87, host.x87);
            }
}

// ---- Trampolines whose handlers come later: a copy of the row with a test handler ----

TEST_F(Rows, TrampolinesHandTheirHandlersTheHostsRegistersAndResume) {
    struct Case {
        uint32_t site;
        Entry entry;
        std::function<void(HookContext&)> answer;
        std::function<void(const Exit&)> check;
    };
    auto regs = [](uint32_t eax, uint32_t ecx, uint32_t edx, uint32_t ebx, uint32_t ebp, uint32_t esi, uint32_t edi) {
        Entry entry;
        entry.regs = Registers{eax, ecx, edx, ebx, ebp, esi, edi};
        entry.stack.assign(8, 0);
        return entry;
    };
    const Entry plain = regs(0xA1, 0xC1, 0xD1, 0xB1, 0xE1, 0x51, 0xD7);
    auto unchanged = [](const Exit& out) {
        EXPECT_EQ(out.regs.ebx, 0xB1u);
        EXPECT_EQ(out.regs.esi, 0x51u);
        EXPECT_EQ(out.regs.edi, 0xD7u);
        EXPECT_EQ(out.regs.ebp, 0xE1u);
        EXPECT_EQ(out.EspDelta(), 0);
    };
    Entry withFloat = plain;
    withFloat.stack[3] = FloatBits(4.5f);  // [esp+0Ch]
    withFloat.stack[5] = FloatBits(6.5f);  // [esp+14h]
    Entry withSt0 = plain;
    withSt0.x87 = {3.25};
    Entry enam = plain;
    enam.regs.eax = 0x4D414E45;

    const Case cases[] = {
        {0x449339, plain, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.ebp, 0x51u + 0x104);  // the displaced lea
             EXPECT_EQ(out.regs.eax, 0xA1u);
         }},
        {0x4B566E, plain, nullptr, [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.esi, 0x51u);
             EXPECT_EQ(g_seen.context.edi, 0xD7u);
             unchanged(out);
         }},
        {0x52E880, enam, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.eax, 0x4D414E45u);
             EXPECT_NE(out.eflags & kZF, 0u) << "the displaced compare with ENAM";
             unchanged(out);
         }},
        {0x52E880, plain, nullptr, [&](const Exit& out) { EXPECT_EQ(out.eflags & kZF, 0u); }},
        {0x65FA9E, plain, [](HookContext& c) { c.PushX87(2.5); },
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.eax, 0xA1u);
             EXPECT_EQ(out.x87, std::vector<double>{2.5});
             EXPECT_EQ(out.regs.eax, 0xA1u);
             unchanged(out);
         }},
        {0x65FAF8, plain, [](HookContext& c) { c.PushX87(7.0); },
         [&](const Exit& out) { EXPECT_EQ(out.x87, std::vector<double>{7.0}); }},
        {0x6680A9, plain, [](HookContext& c) { c.PushX87(1.5); },
         [&](const Exit& out) { EXPECT_EQ(out.x87, std::vector<double>{1.5}); }},
        {0x668B80, plain, [](HookContext& c) { c.PushX87(0.5); },
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.ebp, 0xE1u);
             EXPECT_EQ(out.x87, std::vector<double>{0.5});
         }},
        {0x65FA5C, withFloat, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.eax, 0xA1u);
             EXPECT_EQ(g_seen.stack[3], FloatBits(4.5f));
             unchanged(out);
         }},
        {0x668108, withFloat, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.ecx, 0xC1u);
             EXPECT_EQ(g_seen.stack[5], FloatBits(6.5f));
             unchanged(out);
         }},
        {0x663D1D, withSt0, [](HookContext& c) { c.PopX87(); },
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.depth, 1);
             EXPECT_EQ(g_seen.st0, 3.25);
             EXPECT_TRUE(out.x87.empty()) << "ST(0) popped";
             unchanged(out);
         }},
        {0x66818D, plain, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.edx, 0xD1u);
             unchanged(out);
         }},
        {0x663C5A, plain, [](HookContext& c) { c.eflags |= kZF; },
         [&](const Exit& out) {
             EXPECT_NE(out.eflags & kZF, 0u);
             EXPECT_EQ(out.regs.eax, 0xA1u);
         }},
        {0x5DA6F4, plain, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.esi, 0x51u);
             EXPECT_EQ(g_seen.context.edi, 0xD7u);
             unchanged(out);
         }},
        {0x5DA79D, plain, nullptr, [&](const Exit& out) { unchanged(out); }},
        {0x5DC380, plain, [](HookContext& c) { c.ebp = 0x60; },
         [&](const Exit& out) {
             EXPECT_EQ(g_seen.context.edi, 0xD7u);
             EXPECT_EQ(out.regs.ebp, 0x60u);
         }},
        {0x5F23B4, plain, nullptr,
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.ecx, 0xC1u);
             EXPECT_EQ(out.regs.edx, 0xD1u);
             unchanged(out);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.site);
        g_seen = Seen{};
        g_answer = c.answer;
        const Row& row = RowAt(c.site);
        Exit out = Run(TestStub(c.site), c.entry, {row.continuation});
        EXPECT_TRUE(g_seen.called);
        EXPECT_EQ(out.where, row.continuation);
        c.check(out);
    }
}

// The rows that replace a host function or end it: a copy entered by the host's call.
TEST_F(Rows, TrampolinesThatEndTheHostFunctionReturnToItsCaller) {
    struct Case {
        uint32_t site;
        std::vector<uint32_t> args;
        std::function<void(HookContext&)> answer;
        int32_t espDelta;
    } cases[] = {
        {0x65FCA0, {0x60}, [](HookContext& c) { c.PushX87(0.25); }, 0},  // ret 4, ST(0) the answer
        {0x65D5E0, {}, nullptr, 0},
        {0x5DC630, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.site);
        g_seen = Seen{};
        g_answer = c.answer;
        Entry entry;
        entry.regs.esi = 0x5151;
        entry.regs.ebx = 0xB0B0;
        Exit out = CallFrom(TestStub(c.site), 0xC0C0, c.args, entry);
        EXPECT_TRUE(g_seen.called);
        EXPECT_EQ(g_seen.context.ecx, 0xC0C0u);
        if (!c.args.empty()) {
            EXPECT_EQ(g_seen.stack[1], c.args[0]);
        }
        EXPECT_EQ(out.EspDelta(), c.espDelta);
        EXPECT_EQ(out.regs.esi, 0x5151u);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
        if (c.site == 0x65FCA0) {
            EXPECT_EQ(out.x87, std::vector<double>{0.25});
        }
    }
    // 0x66806A ends the host's reset after its push esi: the epilogue pops it.
    g_answer = nullptr;
    ScratchCode::Asm code = At(kCaller);
    code({0x56}).MovEcx(0xC0C0).Jmp(TestStub(0x66806A));  // push esi, as the host did, then the site
    code.Lay();
    Entry entry;
    entry.regs.esi = 0x5151;
    entry.stack = {kCaller + 0x80};
    At(kCaller + 0x80)({0x90}).Lay();
    Exit out = Run(kCaller, entry, {kCaller + 0x80});
    EXPECT_EQ(out.regs.esi, 0x5151u);
    EXPECT_EQ(out.EspDelta(), 4) << "returned: its return address taken";
}

// The real handlers behind the mastery level and the update's validity test.
TEST_F(Rows, InvalidSkillsTakeTheHostsOwnExits) {
    Load(kOneSkill);
    struct Case {
        uint32_t value;
        bool valid;
    } cases[] = {{14, true}, {0x60, true}, {kSmithing, true}, {0x61, false}, {5, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.value);
        Entry entry;
        entry.regs.eax = c.value;
        entry.stack.assign(8, 0);
        Exit out = Run(0x663C5A, entry, {0x663C66, 0x663D24});
        EXPECT_EQ(out.where, c.valid ? 0x663C66u : 0x663D24u);
        EXPECT_EQ(out.regs.eax, c.value);

        Entry mastery;
        mastery.regs.ecx = 0xC0C0;
        mastery.regs.edx = c.value;
        At(kCaller + 0xC0)({0x90}).Lay();
        mastery.stack = {kCaller + 0xC0, c.value};
        out = Run(0x5F23B4, mastery, {0x5F23C0, kCaller + 0xC0});
        if (c.valid) {
            EXPECT_EQ(out.where, 0x5F23C0u);
            EXPECT_EQ(out.regs.ecx, 0xC0C0u);
            EXPECT_EQ(out.regs.edx, c.value);
        } else {
            EXPECT_EQ(out.where, kCaller + 0xC0) << "returned to its caller";
            EXPECT_EQ(out.EspDelta(), 8) << "its argument removed";
            EXPECT_EQ(out.regs.eax, 0u);
        }
    }
}

}  // namespace
