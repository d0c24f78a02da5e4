// Patch rows: what each kind writes, what a made value leads to, reading before
// writing, and the rows that are refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/PatchRowFixture.h"

namespace {

using namespace HostSim::Harness;
using namespace PatchRowTest;
using ScratchCode::At;
using ScratchCode::Lay;
using ScratchCode::BytesAt;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;

// Destination no row lays code at; tests list it as a stop address, so a run that reaches it ends
// there and `out.where` tells which stop was hit.
constexpr uint32_t kOther = kCode + 0x800;
constexpr uint32_t kHostFunction = kCode + 0x600;  // mov edx, 0x55 ; ret
constexpr uint32_t kTable = kCode + 0xF00;         // a host table of pointers

// Copy of the context the handler was given, kept so the test can check the host's state at the
// site after the run is over.
HookContext g_seen;

// Changes two registers and does float and flag-changing work of its own.
void AdjustRegisters(HookContext& context) {
    // Copied before any change, so `g_seen` holds what the host had at the site rather than the
    // handler's own writes.
    g_seen = context;
    context.ebx += 10;
    context.ecx = 0x77;
    // The volatile keeps this float work from being dropped, so the handler really uses the FPU
    // and the flags; the checks below then show the host's x87 stack and CF come through
    // untouched.
    volatile double x = std::sqrt(2.0) * 3.0;
    (void)x;
}

// A value the host code never sets, so finding it in EBX proves the handler ran.
void MarkEbx(HookContext& context) { context.ebx = 0xB0B0; }

// Lays `mov edx, 0x55` (0xBA plus a dword) then `ret`; EDX = 0x55 after a run shows this host
// function was entered and returned.
void LayHostFunction() { At(kHostFunction)({0xBA}).Dword(0x55).Ret().Lay(); }

TEST_F(PatchRows, AHandlerSeesTheHostsStateAndOnlyItsChangesReachTheHost) {
    // mov eax, 1 ; add eax, ebx   with the row on the first instruction
    Lay(kCode, {0xB8, 0x01, 0x00, 0x00, 0x00, 0x01, 0xD8});
    // The replay holds the five bytes of `mov eax, 1` that the jump overwrites; the continuation
    // is where `add eax, ebx` starts, and `.x87` lets the handler read the host's x87 stack.
    const Row row{.site = kCode, .handler = AdjustRegisters, .continuation = kCode + 5,
                  .replay = {0xB8, 0x01, 0x00, 0x00, 0x00}, .x87 = true};
    EXPECT_EQ(ZEL::Patch::Install(row), 0u);
    // 0xE9 is the `jmp rel32` opcode, so the site now leads to the row's stub.
    EXPECT_EQ(BytesAt(kCode, 1)[0], 0xE9);

    Entry entry;
    // Positional order is eax, ecx, edx, ebx, ebp, esi, edi, as the designated initializers
    // elsewhere in this fixture use; EBX starts at 5 so the handler's += 10 shows as 15.
    entry.regs = {0, 1, 0x1234, 5, 0xBB, 0x51, 0xD1};
    // 0x202 is IF plus EFLAGS bit 1; CF is set so that the check after the run proves the
    // handler's own flag changes do not reach the host.
    entry.eflags = 0x202 | kCF;
    entry.stack = {0xAAAA0001, 0xAAAA0002};
    entry.x87 = {1.5, 2.5};
    // Stops at the continuation, so only the stub, the handler and the replayed `mov` have run.
    Exit atContinuation = RunSite(kCode, entry, {kCode + 5});
    ASSERT_TRUE(atContinuation.caught) << atContinuation.Describe();
    EXPECT_EQ(atContinuation.regs.eax, 1u);  // the displaced instruction ran
    EXPECT_EQ(atContinuation.regs.ebx, 15u);
    EXPECT_EQ(atContinuation.regs.ecx, 0x77u);
    EXPECT_EQ(atContinuation.regs.edx, 0x1234u);
    EXPECT_EQ(atContinuation.regs.ebp, 0xBBu);
    EXPECT_EQ(atContinuation.regs.esi, 0x51u);
    EXPECT_EQ(atContinuation.regs.edi, 0xD1u);
    // The stub's saves and restores leave ESP where the host had it.
    EXPECT_EQ(atContinuation.EspDelta(), 0);
    EXPECT_EQ(atContinuation.eflags & kArithmeticFlags, kCF);
    EXPECT_EQ(atContinuation.x87, (std::vector<double>{1.5, 2.5}));
    ASSERT_GE(atContinuation.stack.size(), 2u);
    EXPECT_EQ(atContinuation.stack[0], 0xAAAA0001u);

    // What the handler saw: the host's registers, stack and x87 stack at the site.
    EXPECT_EQ(g_seen.ebx, 5u);
    // The handler's ESP is the host's at the site, not the stub's after its own pushes.
    EXPECT_EQ(g_seen.SiteEsp(), atContinuation.entryEsp);
    // `Stack(i)` counts dwords up from the site ESP, so index 1 is the second entry value.
    EXPECT_EQ(g_seen.Stack(1), 0xAAAA0002u);
    EXPECT_EQ(g_seen.X87Depth(), 2);
    EXPECT_EQ(g_seen.St(0), 1.5);
    EXPECT_EQ(g_seen.eflags & kCF, kCF);

    // A second run goes one instruction further: EAX = 1 from the replayed `mov` plus EBX = 15
    // from the handler gives 16, so the handler's EBX reached the host code after the
    // continuation.
    Exit afterAdd = RunSite(kCode, entry, {kCode + 7});
    ASSERT_TRUE(afterAdd.caught) << afterAdd.Describe();
    EXPECT_EQ(afterAdd.regs.eax, 16u);
}

// `next` overrides the row's continuation for this one return.
void SendElsewhere(HookContext& context) { context.next = kOther; }

TEST_F(PatchRows, AHandlerMayChooseWhereTheHostResumes) {
    Lay(kCode, {0xB8, 0x01, 0x00, 0x00, 0x00, 0x90, 0x90});
    // Room 7 covers the `mov` and both no-ops, so the jump takes five bytes and the last two are
    // rewritten as no-ops.
    const Row row{.site = kCode, .handler = SendElsewhere, .continuation = kCode + 7,
                  .replay = {0xB8, 0x01, 0x00, 0x00, 0x00}, .room = 7};
    ZEL::Patch::Install(row);
    EXPECT_EQ(BytesAt(kCode + 5, 2), (std::vector<uint8_t>{0x90, 0x90}));  // the rest of the room is no-ops
    // Both stops are listed, so the run ends at whichever it reaches first.
    Exit out = RunSite(kCode, Entry{}, {kCode + 7, kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kOther);
    EXPECT_EQ(out.regs.eax, 1u);
    EXPECT_EQ(out.EspDelta(), 0);
}

TEST_F(PatchRows, PlainRowsWriteTheirBytes) {
    const Row rows[] = {
        {.site = kCode, .kind = Kind::Jump, .to = kOther},
        {.site = kCode + 0x10, .kind = Kind::Call, .to = kOther},
        {.site = kCode + 0x20, .kind = Kind::Dword, .to = 0xCAFEF00D},
        {.site = kCode + 0x30, .kind = Kind::Bytes, .bytes = {0x12, 0x34}},
        {.site = kCode + 0x40, .kind = Kind::Nops, .room = 3},
        {.site = kCode + 0x50, .kind = Kind::Call, .to = kOther, .room = 27},  // a call, then no-ops over a loop
        {.site = 0, .kind = Kind::Jump, .to = kOther},                         // no site: nothing, and no line
    };
    // Sentinel bytes: the Nops row with room 3 must stop before the fourth, which stays 0xCC.
    Lay(kCode + 0x40, {0xCC, 0xCC, 0xCC, 0xCC});
    // A five-byte call plus 22 no-ops fills room 27; the 28th byte stays 0xCC to show the row
    // wrote no further.
    Lay(kCode + 0x50, std::vector<uint8_t>(28, 0xCC));
    EXPECT_EQ(ZEL::Patch::Install(rows), 0u);
    // Expected bytes come from the same encoder the rows use, so these checks test opcode and
    // placement rather than the displacement arithmetic.
    auto relative = [](uint8_t opcode, uint32_t site, uint32_t target) {
        uint8_t bytes[5];
        ZEL::Patch::EncodeRelative(bytes, opcode, site, target);
        return std::vector<uint8_t>(bytes, bytes + 5);
    };
    EXPECT_EQ(BytesAt(kCode, 5), relative(0xE9, kCode, kOther));
    EXPECT_EQ(BytesAt(kCode + 0x10, 5), relative(0xE8, kCode + 0x10, kOther));
    // The Dword row writes 0xCAFEF00D little-endian: 0D F0 FE CA.
    EXPECT_EQ(BytesAt(kCode + 0x20, 4), (std::vector<uint8_t>{0x0D, 0xF0, 0xFE, 0xCA}));
    EXPECT_EQ(BytesAt(kCode + 0x30, 3), (std::vector<uint8_t>{0x12, 0x34, 0x90}));
    EXPECT_EQ(BytesAt(kCode + 0x40, 4), (std::vector<uint8_t>{0x90, 0x90, 0x90, 0xCC}));
    std::vector<uint8_t> loop = relative(0xE8, kCode + 0x50, kOther);
    loop.resize(27, 0x90);
    loop.push_back(0xCC);
    EXPECT_EQ(BytesAt(kCode + 0x50, 28), loop);
    // The row with site 0 wrote nothing and logged nothing, and `Install` still returned zero
    // refusals.
    EXPECT_TRUE(log.Lines().empty());
}

// A Dword row with a handler puts the stub's address in the table, so `jmp [kTable]` reaches the
// handler, which then goes on to `kOther`.
TEST_F(PatchRows, ATableEntryCanLeadToTheStubOfAHandler) {
    // FF 25 with a dword address is `jmp dword ptr [address]`.
    At(kCode)({0xFF, 0x25}).Dword(kTable).Lay();  // jmp [kTable]
    const Row row{.site = kTable, .kind = Kind::Dword, .handler = MarkEbx, .continuation = kOther};
    ZEL::Patch::Install(row);
    Exit out = RunSite(kCode, Entry{}, {kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);
    EXPECT_EQ(out.EspDelta(), 0);
}

TEST_F(PatchRows, ACallCanPassThroughAHandlerIntoTheHostFunction) {
    LayHostFunction();
    At(kCode).Call(kHostFunction).Lay();
    // The call at the site is sent to the stub; the host's return address stays pushed, so
    // continuing into the host function lets its `ret` come back to kCode + 5.
    const Row row{.site = kCode, .kind = Kind::Call, .handler = MarkEbx, .continuation = kHostFunction};
    ZEL::Patch::Install(row);
    Exit out = RunSite(kCode, Entry{}, {kCode + 5});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);  // the handler ran
    EXPECT_EQ(out.regs.edx, 0x55u);    // then the host function, returning after the call
    EXPECT_EQ(out.EspDelta(), 0);
}

// Has no site of its own; rows point to it through `stubOf`, and `MakeStub` on it gives the
// address those rows hold.
const Row kShared{.kind = Kind::Stub, .handler = MarkEbx, .continuation = kOther};

TEST_F(PatchRows, RowsCanShareTheStubOfAnotherRow) {
    const Row rows[] = {{.site = kTable, .kind = Kind::Dword, .stubOf = &kShared},
                        {.site = kTable + 4, .kind = Kind::Dword, .stubOf = &kShared}};
    ZEL::Patch::Install(rows);
    const uint32_t stub = ZEL::Patch::MakeStub(kShared);
    ASSERT_NE(stub, 0u);
    // Both entries hold the one address `MakeStub` returns for the shared row.
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(kTable), stub);
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(kTable + 4), stub);
    At(kCode)({0xFF, 0x25}).Dword(kTable + 4).Lay();
    Exit out = RunSite(kCode, Entry{}, {kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);
}

// `__stdcall` makes the callee pop its argument: `ret 4` removes both the return address and the
// pushed 21, which keeps ESP balanced.
int __stdcall Twice(int value) { return 2 * value; }

TEST_F(PatchRows, AHostFunctionCanBeReplacedAsAWhole) {
    constexpr uint32_t kFunction = kCode + 0x100;
    // 6A 15 is `push 21` (two bytes) and the call is five, so the run stops at kCode + 7 after the
    // return.
    At(kCode)({0x6A, 21}).Call(kFunction).Lay();  // push 21 ; call kFunction
    // With `function` set, the jump goes to `Twice` itself, which reads its argument from the host
    // stack and returns 42 in EAX.
    const Row row{.site = kFunction, .kind = Kind::Jump, .function = reinterpret_cast<const void*>(&Twice)};
    ZEL::Patch::Install(row);
    Exit out = RunSite(kCode, Entry{}, {kCode + 7});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.eax, 42u);
    EXPECT_EQ(out.EspDelta(), 0);  // the replacement popped its argument as the host's would
}

// Filled by `Install` with the table entry's old value before the stub's address replaces it.
uint32_t g_kept = 0;
void CallThroughKept(HookContext& context) {
    context.ebx = 0xB0B0;
    // Sends the host on to the kept entry; with `call [kTable]` the return address is still on the
    // stack, so the host function's `ret` lands at kCode + 6.
    context.next = g_kept;
}

TEST_F(PatchRows, ARowKeepsWhatItReplacesAndIsWrittenOnlyOnce) {
    LayHostFunction();
    ZEL::Patch::WriteDword(kTable, kHostFunction);
    // FF 15 with a dword address is `call dword ptr [address]`, six bytes long, hence kCode + 6.
    At(kCode)({0xFF, 0x15}).Dword(kTable).Lay();  // call [kTable]
    g_kept = 0;
    const Row row{.site = kTable, .kind = Kind::Dword, .handler = CallThroughKept, .continuation = kOther,
                  .keep = &g_kept};
    ZEL::Patch::Install(row);
    EXPECT_EQ(g_kept, kHostFunction);
    const uint32_t stub = *reinterpret_cast<uint32_t*>(kTable);
    EXPECT_NE(stub, kHostFunction);

    // `kOther` is also a stop, so reaching kCode + 6 shows `next` replaced the continuation.
    Exit out = RunSite(kCode, Entry{}, {kCode + 6, kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kCode + 6);
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);
    EXPECT_EQ(out.regs.edx, 0x55u);  // the kept host entry ran, with the call's return address

    // A second install finds the kept value and writes nothing: the stub is never kept as the host's entry.
    ZEL::Patch::Install(row);
    // The table still holds the first stub, and `g_kept` still holds the host function, not the
    // stub.
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(kTable), stub);
    EXPECT_EQ(g_kept, kHostFunction);
}

// With `expect` set, the dword is written only while the site holds that value.
TEST_F(PatchRows, ARowWithAnExpectedValueWritesOnlyOverThatValue) {
    struct Case {
        uint32_t before, after;
    };
    // First case: the old value matches, so 0x1111 goes in; second: 0x2222 does not match and
    // stays.
    for (const Case& c : {Case{0x6FDFF0, 0x1111}, Case{0x2222, 0x2222}}) {
        ZEL::Patch::WriteDword(kTable, c.before);
        ZEL::Patch::Install(Row{.site = kTable, .kind = Kind::Dword, .to = 0x1111, .expect = 0x6FDFF0});
        EXPECT_EQ(*reinterpret_cast<uint32_t*>(kTable), c.after) << std::hex << c.before;
    }
}

void Nothing(HookContext&) {}

// Eight uppercase hex digits, as log lines print addresses: 0x1A gives "0000001A".
std::string Hex8(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// Reset before each case; staying zero shows a refused row never fills its `keep`.
uint32_t g_keptByCase = 0;

TEST_F(PatchRows, RowsThatCannotBeWrittenAsTheySayAreRefusedWithALineAndWriteNothing) {
    // Reserved but never committed: there is nothing to read or make writable.
    void* reserved = VirtualAlloc(nullptr, 0x10000, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    const uint32_t unmapped = reinterpret_cast<uint32_t>(reserved);
    // A view of a read-only section: it can be read, never made writable.
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 0x1000, nullptr);
    ASSERT_NE(section, nullptr);
    void* view = MapViewOfFile(section, FILE_MAP_READ, 0, 0, 0x1000);
    ASSERT_NE(view, nullptr);
    const uint32_t readOnly = reinterpret_cast<uint32_t>(view);
    // One byte over the 40-byte limit the refusal line names.
    const std::vector<uint8_t> tooMany(41, 0x90);
    struct Case {
        const char* name;
        Row row;
        std::vector<uint8_t> lay;  // at the site first
        std::string line;          // how the one line begins
    };
    const std::string refused = "Patch at " + Hex8(kCode) + " refused: ";
    const std::string tail = "; nothing of its table written";
    // Each case expects one line, made of the prefix, its reason and the tail, except the last,
    // which is refused while writing. `EB 00` jumps to site + 2, inside the five patched bytes; a
    // `replay` mismatch lists its bytes ahead of `covers`; the laid 44 33 22 11 reads as 11223344;
    // the entry that already leads to `kOther` is laid as its low three bytes with a zero top
    // byte.
    const Case cases[] = {
        {"room for less than a jump",
         {.site = kCode, .handler = Nothing, .continuation = kCode + 4, .room = 4},
         {},
         refused + "a jump or call needs five bytes of room" + tail},
        {"an instruction the stub cannot copy",
         {.site = kCode, .handler = Nothing, .continuation = kCode + 7,
          .replay = {0xEA, 0, 0, 0, 0, 0x08, 0}, .room = 7},
         {0xEA, 0, 0, 0, 0, 0x08, 0},
         refused + "a displaced instruction the stub cannot copy" + tail},
        {"a displaced branch into the patched bytes",
         {.site = kCode, .handler = Nothing, .continuation = kCode + 5, .replay = {0xEB, 0x00}},
         {0xEB, 0x00},
         refused + "a displaced branch into the patched bytes" + tail},
        {"a handler with nowhere to go on",
         {.site = kCode, .handler = Nothing},
         {},
         refused + "a handler with nowhere to go on" + tail},
        {"a jump to nothing", {.site = kCode, .kind = Kind::Jump}, {}, refused + "no destination" + tail},
        {"a call to a null function",
         {.site = kCode, .kind = Kind::Call, .function = nullptr},
         {},
         refused + "no destination" + tail},
        {"more host code than a list holds",
         {.site = kCode, .kind = Kind::Jump, .to = kOther, .covers = {tooMany.data(), tooMany.size()}},
         {},
         refused + "more than 40 bytes of host code in one list" + tail},
        {"replayed bytes past the covered ones",
         {.site = kCode, .handler = Nothing, .continuation = kCode + 5, .replay = {0x90}, .covers = {0x90},
          .replayAt = 2},
         {},
         refused + "replayed bytes placed past the covered ones" + tail},
        {"a table entry with nothing to keep",
         {.site = kCode, .kind = Kind::Dword, .to = kOther, .keep = &g_keptByCase},
         {0, 0, 0, 0},
         refused + "nothing to keep" + tail},
        {"a jump with nothing to keep",
         {.site = kCode, .kind = Kind::Jump, .to = kOther, .keep = &g_keptByCase},
         {},
         refused + "nothing to keep" + tail},
        {"a table entry that leads there already",
         {.site = kCode, .kind = Kind::Dword, .to = kOther, .keep = &g_keptByCase},
         {static_cast<uint8_t>(kOther), static_cast<uint8_t>(kOther >> 8), static_cast<uint8_t>(kOther >> 16), 0},
         refused + "the site leads there already" + tail},
        {"a site unlike its row",
         {.site = kCode, .kind = Kind::Jump, .to = kOther, .covers = {0x55, 0x8B, 0xEC, 0x83, 0xEC}},
         {},
         refused + "the site holds 90 90 90 90 90, not 55 8B EC 83 EC as the row expects" + tail},
        {"replayed bytes that are not at the site",
         {.site = kCode, .handler = Nothing, .continuation = kCode + 5, .replay = {0x8B, 0xF0},
          .covers = {0x90, 0x90, 0x90}},
         {},
         refused + "the site holds 90 90 90 90 90, not 8B F0 90 90 90 as the row expects" + tail},
        {"a table entry unlike its row",
         {.site = kCode, .kind = Kind::Dword, .to = kOther, .holds = 0x55667788},
         {0x44, 0x33, 0x22, 0x11},
         refused + "the site holds 11223344, not 55667788 as the row expects" + tail},
        {"a row naming fewer bytes than it covers",
         {.site = kCode, .kind = Kind::Jump, .to = kOther, .room = 7, .covers = {0x90, 0x90, 0x90, 0x90, 0x90}},
         {},
         refused + "the row names fewer bytes than it covers" + tail},
        {"a site that is not there",
         {.site = unmapped, .kind = Kind::Dword, .to = 1},
         {},
         "Patch at " + Hex8(unmapped) + " refused: the site cannot be read" + tail},
        {"a page that cannot be made writable",
         {.site = readOnly, .kind = Kind::Dword, .to = 1},
         {},
         "Could not make 4 bytes at " + Hex8(readOnly) + " writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from 16 no-ops and lays its own bytes over them, so the "site holds
        // 90..." cases see only no-ops.
        ZEL::Patch::WriteNops(kCode, 16);
        Lay(kCode, c.lay);
        g_keptByCase = 0;
        log.Clear();
        const std::vector<uint8_t> before = BytesAt(kCode, 16);
        EXPECT_EQ(ZEL::Patch::Install(c.row), 1u);
        // Comparing against the snapshot taken just before `Install` shows the refused row wrote
        // nothing.
        EXPECT_EQ(BytesAt(kCode, 16), before);
        EXPECT_EQ(g_keptByCase, 0u);
        ASSERT_EQ(log.Lines().size(), 1u);
        // Position 0 means the line begins with the expected text.
        EXPECT_EQ(log.Lines()[0].find(c.line), 0u) << log.Lines()[0];
    }
    UnmapViewOfFile(view);
    CloseHandle(section);
    VirtualFree(reserved, 0, MEM_RELEASE);
}

// A table goes in whole or not at all: every site is checked before the first
// write, each mismatch has its line, and a table refused writes none of its parts.
TEST_F(PatchRows, ATableWithARowRefusedWritesNoneOfItsRows) {
    // Four sites within the 0x1000 bytes snapshotted below, since `kTable` is kCode + 0xF00.
    const uint32_t good = kCode, entry = kTable, bad = kCode + 0x20, other = kCode + 0x40;
    const ZEL::Patch::Code nops = {0x90, 0x90, 0x90, 0x90, 0x90};
    // Both rows match what lies there: five no-ops at `good`, and `holds` names a dword of four
    // no-op bytes.
    const Row first[] = {
        {.site = good, .kind = Kind::Jump, .to = kOther, .covers = nops},
        {.site = entry, .kind = Kind::Dword, .to = 0x1234, .holds = 0x90909090},
    };
    // Both rows expect bytes the sites do not hold, so each is refused with its own line.
    const Row second[] = {
        {.site = bad, .kind = Kind::Jump, .to = kOther, .covers = {0x55, 0x8B, 0xEC, 0x83, 0xEC}},
        {.site = other, .kind = Kind::Call, .to = kOther, .covers = {0xE8, 0, 0, 0, 0}},
    };
    const std::vector<uint8_t> image = BytesAt(kCode, 0x1000);
    ZEL::Patch::Table table;
    // `Add` checks the part's sites at once; `Refused` counts refusals across every part added so
    // far.
    const ZEL::Patch::Table::Part firstPart = table.Add(first);
    EXPECT_EQ(table.Refused(), 0u);
    table.Add(second);
    EXPECT_EQ(table.Refused(), 2u);
    // Even the part that passed is not written, because the table has a refused row; the image
    // check below confirms it.
    EXPECT_EQ(table.Write(firstPart), 0u);
    EXPECT_EQ(table.Write(), 0u);
    EXPECT_EQ(BytesAt(kCode, 0x1000), image) << "nothing of the table written";
    ASSERT_EQ(log.Lines().size(), 2u);
    // One line per refused row, in the order the rows were added.
    EXPECT_EQ(log.Lines()[0].find("Patch at " + Hex8(bad) + " refused: the site holds 90"), 0u) << log.Lines()[0];
    EXPECT_EQ(log.Lines()[1].find("Patch at " + Hex8(other) + " refused: the site holds 90"), 0u) << log.Lines()[1];

    // Once the sites hold what the rows expect, the whole table goes in.
    Lay(bad, {0x55, 0x8B, 0xEC, 0x83, 0xEC});
    Lay(other, {0xE8, 0, 0, 0, 0});
    log.Clear();
    ZEL::Patch::Table again;
    // With every site matching, each part is written only by its own `Write`.
    const ZEL::Patch::Table::Part one = again.Add(first), two = again.Add(second);
    EXPECT_EQ(again.Refused(), 0u);
    EXPECT_EQ(again.Write(one), 0u);
    EXPECT_EQ(BytesAt(good, 1)[0], 0xE9);
    EXPECT_EQ(BytesAt(bad, 1)[0], 0x55) << "the second part waits for its own write";
    EXPECT_EQ(again.Write(two), 0u);
    EXPECT_EQ(BytesAt(bad, 1)[0], 0xE9);
    // The `other` site is overwritten with a call to `kOther`, so its opcode is still E8.
    EXPECT_EQ(BytesAt(other, 1)[0], 0xE8);
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(entry), 0x1234u);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

}  // namespace
