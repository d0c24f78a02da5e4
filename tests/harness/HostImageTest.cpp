// The simulator's image as the host has it: code and tables that only the
// protection bracket can write, and host routines laid around the tile engine's
// sites with the host's instructions there. A row that only replays what it
// displaced must leave every routine's result as the unpatched run had it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>


#include "fakes/Heap.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "harness/PatchRowFixture.h"

namespace {

using namespace HostSim::Harness;
using namespace PatchRowTest;
using ScratchCode::At;
using ScratchCode::BytesAt;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;

DWORD ProtectionAt(uint32_t address) {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(reinterpret_cast<void*>(address), &info, sizeof info);
    return info.Protect;
}

// Each of the three image parts is probed twice. First, a plain store from host code must fault
// exactly where the page forbids writing. Then ZEL::Patch::WriteDword must land on every part and
// leave the page's protection as it found it.
TEST_F(PatchRows, CodeAndTablesAreWrittenOnlyThroughTheProtectionBracket) {
    struct Part {
        const char* name;
        uint32_t address;
        DWORD protection;
        bool writable;
    };
    // The 0xF00 offset stays inside the 0x1000 bytes of scratch code, clear of the five-byte store
    // laid at kCode. The offsets past CodeEnd and ReadOnlyEnd put each probe inside the part whose
    // protection is expected beside it.
    const Part parts[] = {{"code", kCode + 0xF00, PAGE_EXECUTE_READ, false},
                          {"tables", HostImage::CodeEnd() + 0x100, PAGE_READONLY, false},
                          {"data", HostImage::ReadOnlyEnd() + 0x100, PAGE_READWRITE, true}};
    // An image's data pages may report their write access as copy-on-write.
    auto same = [](DWORD a, DWORD b) { return a == b || (a == PAGE_WRITECOPY && b == PAGE_READWRITE); };
    // The store is relaid on every pass because each part needs its own address in the
    // instruction.
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        // The page is checked before the store so that a caught or faulting run below is judged
        // against the protection the page actually had.
        EXPECT_PRED2(same, ProtectionAt(part.address), part.protection);
        // mov dword [address], eax ; then the stop
        At(kCode)({0xA3}).Dword(part.address).Lay();
        Entry entry;
        entry.regs.eax = 0x11223344;
        // A store that completes falls through to kCode + 5, one past the opcode and its 32-bit
        // address; RunSite stops there and reports the run as caught.
        Exit out = RunSite(kCode, entry, {kCode + 5});
        // A read-only part must not reach the stop, and a writable one must; so caught has to
        // equal writable, part by part.
        EXPECT_EQ(out.caught, part.writable) << out.Describe();
        if (!part.writable) {
            // The fault must be an access violation raised by the store itself at kCode, not by
            // anything after it.
            EXPECT_EQ(out.fault, static_cast<uint32_t>(EXCEPTION_ACCESS_VIOLATION));
            EXPECT_EQ(out.where, kCode);
        }
        // Through the bracket the write lands, and the protection is back afterwards.
        EXPECT_TRUE(ZEL::Patch::WriteDword(part.address, 0x55667788));
        // Reading back through a plain pointer is possible on all three parts, because none of
        // them forbids reading.
        EXPECT_EQ(*reinterpret_cast<uint32_t*>(part.address), 0x55667788u);
        // The same lenient predicate applies after the bracket as before it, so a data page that
        // comes back reported as copy-on-write still counts as restored.
        EXPECT_PRED2(same, ProtectionAt(part.address), part.protection);
    }
}

// The laid sites as the host has them: the displaced instructions and where the
// host goes on. Each row only replays what it displaced.
void PassThrough(HookContext&) {}
// The result is the 32-bit displacement that a relative jump or call ending at from needs to reach
// to. Unsigned subtraction wraps for backward targets: Rel(0x584312, 0x401F00) = 0xFFE7DBEE, which
// is -0x182412.
uint32_t Rel(uint32_t from, uint32_t to) { return to - from; }
// B extracts the little-endian byte i of value: B(0x11223344, 0) is 0x44 and B(0x11223344, 3) is
// 0x11.
uint8_t B(uint32_t value, int i) { return static_cast<uint8_t>(value >> (8 * i)); }

// Each displacement is measured from the row's continuation, the address just past the displaced
// relative instruction. For example, 0x58264F - 0x582525 = 0x12A for the row at 0x58251B, whose
// ten bytes end at 0x582525.
const uint32_t kJe = Rel(0x582525, 0x58264F);
const uint32_t kAllocate = Rel(0x584312, 0x401F00);
const uint32_t kFree = Rel(0x589C3B, 0x401F20);
const uint32_t kNextOperator = Rel(0x58C343, 0x58C411);
// Both rows jump to 0x58C82B, yet their displacements differ because each is counted from its own
// end: 0x8A from 0x58C7A1 and 0x68 from 0x58C7C3.
const uint32_t kStored19 = Rel(0x58C7A1, 0x58C82B), kStored20 = Rel(0x58C7C3, 0x58C82B);
// Every row's handler is PassThrough, so the only effect of a row is its stub replaying the bytes,
// ending through the epilogue, or going on to the continuation. In the rows that both go on to an
// address and give a room, room equals continuation minus site. The row at 0x58CA9F, for instance,
// covers 72 bytes (0x58CA9F + 0x48 = 0x58CAE7) but replays only the first 8.
const Row kLaidSites[] = {
    {.site = 0x581E8F, .handler = PassThrough, .continuation = 0x581E97,
     .replay = {0x8B, 0x4F, 0x6C, 0x83, 0xC4, 0x08, 0x53, 0x53}, .room = 8},
    {.site = 0x58251B, .handler = PassThrough, .continuation = 0x582525,
     .replay = {0x39, 0x7C, 0x24, 0x48, 0x0F, 0x84, B(kJe, 0), B(kJe, 1), B(kJe, 2), B(kJe, 3)}, .room = 10},
    {.site = 0x583C41, .handler = PassThrough, .continuation = 0x583C4A,
     .replay = {0xD9, 0x46, 0x04, 0xD8, 0x05, 0x9C, 0x3E, 0xB3, 0x00}, .x87 = true, .room = 9},
    {.site = 0x58430B, .handler = PassThrough, .continuation = 0x584312,
     .replay = {0x6A, 0x14, 0xE8, B(kAllocate, 0), B(kAllocate, 1), B(kAllocate, 2), B(kAllocate, 3)}, .room = 7},
    {.site = 0x585190, .handler = PassThrough, .continuation = 0x585198,
     .replay = {0x56, 0x57, 0x6A, 0x01, 0x6A, 0x00, 0x8B, 0xF1}, .room = 8},
    {.site = 0x5864FD, .handler = PassThrough, .continuation = 0x586505,
     .replay = {0x8B, 0xF0, 0x6A, 0x00, 0x6A, 0x00, 0x8B, 0xCE}, .room = 8},
    {.site = 0x589C27, .handler = PassThrough, .continuation = 0x589C3B,
     .replay = {0x89, 0x38, 0x89, 0x78, 0x04, 0x89, 0x78, 0x08, 0x89, 0x78, 0x10, 0x89, 0x78, 0x14, 0x50, 0xE8,
                B(kFree, 0), B(kFree, 1), B(kFree, 2), B(kFree, 3)},
     .room = 20},
    {.site = 0x58B039, .handler = PassThrough, .continuation = ZEL::Patch::kLeave, .epilogue = {0x5E, 0xC3}},
    {.site = 0x58B2FC, .handler = PassThrough, .continuation = 0x58B305,
     .replay = {0x81, 0xFE, 0xAD, 0x0F, 0x00, 0x00, 0x57, 0x8B, 0xF9}, .room = 9},
    {.site = 0x58B86D, .handler = PassThrough, .continuation = 0x58B972, .replay = {0x8B, 0x5E, 0x10}},
    {.site = 0x58BAB8, .kind = Kind::Dword, .handler = PassThrough, .continuation = 0x58B972},
    {.site = 0x58BAC8, .kind = Kind::Dword, .handler = PassThrough, .continuation = 0x58B890},
    // The value update: two numbers on the x87 stack at 16 to 20, one loaded at 24.
    {.site = 0x58BF92, .handler = PassThrough, .continuation = 0x58BF98,
     .replay = {0x8B, 0x46, 0x10, 0x8B, 0x40, 0x04}, .room = 6},
    {.site = 0x58BFBC, .handler = PassThrough, .continuation = 0x58BFC4,
     .replay = {0x8B, 0x6A, 0x0C, 0xD9, 0x42, 0x08, 0x33, 0xFF}, .x87 = true, .room = 8},
    {.site = 0x58C01A, .handler = PassThrough, .continuation = 0x58C025,
     .replay = {0x8B, 0x6A, 0x08, 0x8B, 0x54, 0x24, 0x38, 0xDD, 0xD8, 0xDD, 0xD8}, .x87 = true, .room = 11},
    {.site = 0x58C04C, .handler = PassThrough, .continuation = 0x58C055,
     .replay = {0x53, 0x8D, 0x4C, 0x24, 0x38, 0xDD, 0xD8, 0xDD, 0xD8}, .x87 = true, .room = 9},
    {.site = 0x58C33E, .handler = PassThrough, .continuation = 0x58C343,
     .replay = {0xE9, B(kNextOperator, 0), B(kNextOperator, 1), B(kNextOperator, 2), B(kNextOperator, 3)},
     .x87 = true},
    {.site = 0x58C798, .handler = PassThrough, .continuation = 0x58C7A1,
     .replay = {0xDD, 0xD8, 0xD9, 0x1B, 0xE9, B(kStored19, 0), B(kStored19, 1), B(kStored19, 2), B(kStored19, 3)},
     .x87 = true, .room = 9},
    {.site = 0x58C7BA, .handler = PassThrough, .continuation = 0x58C7C3,
     .replay = {0xDD, 0xD8, 0xD9, 0x1B, 0xE9, B(kStored20, 0), B(kStored20, 1), B(kStored20, 2), B(kStored20, 3)},
     .x87 = true, .room = 9},
    {.site = 0x58CA9F, .handler = PassThrough, .continuation = 0x58CAE7,
     .replay = {0xC6, 0x46, 0x1B, 0x00, 0x8B, 0x7C, 0x24, 0x14}, .room = 72},
    {.site = 0x58CF66, .handler = PassThrough, .continuation = 0x58CF6C,
     .replay = {0x8B, 0xB1, 0x08, 0x00, 0x00, 0x00}, .room = 6},
    {.site = 0x58D1AC, .handler = PassThrough, .continuation = ZEL::Patch::kLeave,
     .epilogue = {0x5F, 0x5E, 0x5D, 0x5B, 0x83, 0xC4, 0x08, 0xC2, 0x04, 0x00}, .room = 10},
    {.site = 0x58E89F, .handler = PassThrough, .continuation = 0x58E8A6,
     .replay = {0x8B, 0x4E, 0x2C, 0x33, 0xED, 0x32, 0xC0}, .room = 7},
};

// What the image must hold at a row's site: the instructions it displaces (or,
// where it ends the function, the epilogue), or the table entry it replaces.
std::vector<uint8_t> Displaced(const Row& row) {
    // For a table row, continuation is the entry already in the table, so the image must hold its
    // four bytes in little-endian order.
    if (row.kind == Kind::Dword) {
        const uint32_t entry = row.continuation;
        return {B(entry, 0), B(entry, 1), B(entry, 2), B(entry, 3)};
    }
    // A kLeave row carries no replay; what the site holds is the epilogue that the stub
    // reproduces.
    const ZEL::Patch::Code& code = row.continuation == ZEL::Patch::kLeave ? row.epilogue : row.replay;
    return std::vector<uint8_t>(code.bytes, code.bytes + code.size);
}

// Objects the routines read, in the host's layout.
alignas(16) uint32_t g_object[64];
// FloatAt reinterprets bytes of g_object at any offset. WordAt indexes whole words, so an offset
// that is not a multiple of 4 rounds down; WordAt(0x6C), for example, is g_object[27].
float& FloatAt(size_t byteOffset) { return *reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(g_object) + byteOffset); }
uint32_t& WordAt(size_t byteOffset) { return g_object[byteOffset / 4]; }
// Converting a pointer to uint32_t keeps the whole address only in a 32-bit build, which every
// fixed host address in this file already assumes.
const uint32_t kObject = reinterpret_cast<uint32_t>(g_object);
// Text turns a literal into a 32-bit stack argument for routines that take a name.
uint32_t Text(const char* text) { return reinterpret_cast<uint32_t>(text); }

// Each run is made twice, unpatched and patched, with the same fields. A check therefore has to
// hold both times, and it must free whatever the routine allocated, so that the second pass starts
// from the same heap.
struct RoutineRun {
    const char* name;
    uint32_t routine;
    Registers regs;
    std::vector<uint32_t> stack;
    std::function<void()> prepare;  // lays the objects the routine reads
    std::function<void(const Exit&)> check = nullptr;
    // The routine calls into the simulator's C++, which leaves EAX, ECX and EDX as
    // its own code happens to: only what the host may rely on after the call counts.
    bool callsTheSimulator = false;
    // ECX from here once the objects are laid (objects on the host heap).
    const uint32_t* ecxAfterPrepare = nullptr;
};

// A value on a host tile with a numeric chain and a group, from 0: add 3, then a
// group (copy 10, sub 4) subtracted: 3 - 6 = -3.
void* g_tile = nullptr;
// This variable holds the address of the chain's value, known only once LayValueChain has run. The
// "value updated" run points ecxAfterPrepare here so that ECX receives that address.
uint32_t g_value = 0;
void LayValueChain() {
    namespace Sim = HostSim::Tiles;
    // prepare runs once per pass, so any tile left over from the previous pass is destroyed before
    // a fresh one is made.
    if (g_tile) Sim::DestroyTile(g_tile);
    g_tile = Sim::MakeTile(nullptr, TileType::First, "chain");
    Sim::SetValue(g_tile, TileTrait::User0, 2.0f);
    auto* value = static_cast<HostSim::Tiles::Layout::Value*>(Sim::FindValue(g_tile, TileTrait::User0));
    using Add = void(__thiscall*)(void*, float, uint32_t);
    // The host's add-operator routine is called directly as a __thiscall, with the value as its
    // object, and the chain is built from host code.
    const auto add = reinterpret_cast<Add>(Host::TileValue::AddFloatOperator.address);
    add(value, 3.0f, TileOperator::Add);
    Sim::AddGroupMark(value, true, 0);
    add(value, 10.0f, TileOperator::Copy);
    add(value, 4.0f, TileOperator::Subtract);
    // The closing mark carries Subtract, so the group's result, 10 - 4 = 6, is subtracted from the
    // 3 added before it.
    Sim::AddGroupMark(value, false, TileOperator::Subtract);
    g_value = reinterpret_cast<uint32_t>(value);
}

// The sites hold what the rows displace; then each routine runs from a call,
// unpatched and again through its pass-through rows: the host sees no difference.
TEST_F(PatchRows, TheLaidSitesHoldTheHostsInstructionsAndReplayingThemChangesNothing) {
    // These comparisons run before Install, so they check the rows against the unpatched image.
    for (const Row& row : kLaidSites) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.site);
        const std::vector<uint8_t> displaced = Displaced(row);
        EXPECT_EQ(BytesAt(row.site, displaced.size()), displaced);
    }
    using HostSim::Heap::IsLive;
    // The action-clock run expects this float to be added to the object's float at offset 4: 1.5 +
    // 0.25 = 1.75.
    float& frameTime = *reinterpret_cast<float*>(0xB33E9C);
    // The make-active routine's new tile, in a menu (destroyed with its root).
    void* activeRoot = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "menu");
    void* activeMenu = HostSim::UI::MakeMenu(1004, activeRoot);
    void* newActive = HostSim::Tiles::MakeTile(activeRoot, TileType::First, "new");
    const RoutineRun runs[] = {
        {"UI set-up", 0x581E80, {.ecx = kObject}, {}, [] { WordAt(0x6C) = 0x1234; },
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0x1234u); }},
        {"active tile, the same again", 0x582500, {.ecx = kObject}, {7}, [] { WordAt(0x88) = 7; },
         [](const Exit&) {
             EXPECT_EQ(WordAt(0x88), 7u);
             EXPECT_EQ(WordAt(0x9C), 0u);
         }},
        {"active tile, a new one", 0x582500, {.ecx = kObject}, {reinterpret_cast<uint32_t>(newActive)}, [] { WordAt(0x88) = 7; },
         [&](const Exit&) {
             EXPECT_EQ(WordAt(0x88), reinterpret_cast<uint32_t>(newActive));
             EXPECT_EQ(WordAt(0x9C), reinterpret_cast<uint32_t>(activeMenu)) << "the new tile's menu";
         },
         true},
        {"action clock", 0x583C30, {.ecx = kObject}, {},
         [&] { FloatAt(4) = 1.5f; frameTime = 0.25f; }, [](const Exit&) { EXPECT_EQ(FloatAt(4), 1.75f); }},
        {"action record", 0x584300, {}, {}, nullptr,
         [](const Exit& e) {
             EXPECT_TRUE(IsLive(reinterpret_cast<void*>(e.regs.eax)));
             HostSim::Heap::Free(reinterpret_cast<void*>(e.regs.eax));
         },
         true},
        {"menu activated", 0x585190, {.ecx = kObject}, {0}, [] { WordAt(0x20) = 1004; },
         [](const Exit&) { HostSim::UI::CloseMenu(g_object); }, true},
        {"strings of a menu", 0x5864F0, {}, {0x777}, nullptr, [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0x777u); }},
        {"operator freed", 0x589C10, {}, {},
         [] { WordAt(0) = reinterpret_cast<uint32_t>(HostSim::Heap::Allocate(24)); },
         [](const Exit&) { EXPECT_FALSE(IsLive(reinterpret_cast<void*>(WordAt(0)))); }, true, &g_object[0]},
        {"names registered", 0x58B030, {.esi = 0x5151}, {}, nullptr,
         [](const Exit& e) { EXPECT_EQ(e.regs.esi, 0x5151u); }},
        {"trait changed: x", 0x58B2F0, {.ecx = kObject}, {4013}, nullptr,
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0u); }},
        {"trait changed: other", 0x58B2F0, {.ecx = kObject}, {12}, nullptr,
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 1u); }},
        {"reference: parent", 0x58B830, {.ecx = kObject}, {Text("parent()")}, [] { WordAt(0x10) = 0xABCD; },
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0xABCDu); }, true},
        {"reference: a function the host lacks", 0x58B830, {.ecx = kObject}, {Text("active()")}, nullptr,
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0u); }, true},
        {"reference: strings", 0x58B830, {.ecx = kObject}, {Text("strings()")}, nullptr,
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0u); }, true},
        {"value set to a text", 0x58CA50, {.ecx = kObject}, {reinterpret_cast<uint32_t>("x")}, nullptr,
         [](const Exit&) { HostSim::Heap::Free(reinterpret_cast<void*>(WordAt(8))); }, true},  // the value's text
        {"value updated", 0x58BEE0, {}, {1}, LayValueChain,
         [](const Exit&) {
             EXPECT_EQ(HostSim::Tiles::FloatOf(g_tile, TileTrait::User0), -3.0f);
             HostSim::Tiles::DestroyTile(g_tile);
             g_tile = nullptr;
         },
         true, &g_value},
        {"pending rotation", 0x58E890, {.ecx = kObject}, {}, [] { WordAt(0x2C) = 0x2C2C; },
         [](const Exit& e) { EXPECT_EQ(e.regs.eax, 0x2C2Cu); }},
    };
    // Five bytes of call put the return address at kCaller + 5, which is where RunSite is told to
    // stop.
    constexpr uint32_t kCaller = kCode + 0x800;
    auto runAll = [&](std::vector<Exit>& exits) {
        for (const RoutineRun& run : runs) {
            SCOPED_TRACE(run.name);
            // The object is zeroed before each prepare, so no run sees what an earlier routine or
            // pass wrote.
            std::memset(g_object, 0, sizeof g_object);
            if (run.prepare) run.prepare();
            // The call is relaid for every run because each run targets a different routine.
            At(kCaller).Call(run.routine).Lay();
            Entry entry;
            entry.regs = run.regs;
            // ECX is taken only after prepare has run, since the heap pointer it reads is created
            // there.
            if (run.ecxAfterPrepare) entry.regs.ecx = *run.ecxAfterPrepare;
            entry.stack = run.stack;
            Exit out = RunSite(kCaller, entry, {kCaller + 5});
            // A caught run means the routine returned to its caller.
            EXPECT_TRUE(out.caught) << out.Describe();
            if (run.check) run.check(out);
            exits.push_back(out);
        }
    };
    std::vector<Exit> unpatched, patched;
    runAll(unpatched);
    // The patched pass is skipped if any row is refused, and the captured log lines are printed to
    // show which one.
    ASSERT_EQ(ZEL::Patch::Install(kLaidSites), 0u) << ::testing::PrintToString(log.Lines());
    runAll(patched);
    // The root is destroyed only after both passes, because both "active tile" runs depend on its
    // menu and tile.
    HostSim::Tiles::DestroyTile(activeRoot);
    ASSERT_EQ(unpatched.size(), patched.size());
    for (size_t i = 0; i < unpatched.size(); ++i) {
        SCOPED_TRACE(runs[i].name);
        const Exit &a = unpatched[i], &b = patched[i];
        // EAX, ECX, EDX and the arithmetic flags are compared only for routines that do not call
        // the simulator. ESP, EBX, ESI, EDI, EBP and the x87 state must match for every run.
        if (!runs[i].callsTheSimulator) {
            EXPECT_EQ(a.regs.eax, b.regs.eax);
            EXPECT_EQ(a.regs.ecx, b.regs.ecx);
            EXPECT_EQ(a.regs.edx, b.regs.edx);
            EXPECT_EQ(a.eflags & kArithmeticFlags, b.eflags & kArithmeticFlags);
        }
        EXPECT_EQ(a.EspDelta(), b.EspDelta());
        EXPECT_EQ(a.regs.ebx, b.regs.ebx);
        EXPECT_EQ(a.regs.esi, b.regs.esi);
        EXPECT_EQ(a.regs.edi, b.regs.edi);
        EXPECT_EQ(a.regs.ebp, b.regs.ebp);
        EXPECT_EQ(a.x87, b.x87);
    }
}

}  // namespace
