// The editor's extra skills as this process started them, and every row of the
// editor's table and the other plugin's jump entered as the editor enters them:
// through the editor's code laid at each site, from the routine's entry to the
// site's continuation and on to the routine's end, with the state the editor's
// code relies on after each (registers, stack, flags).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "EditorHooks.h"
#include "EditorXSkills.h"
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "XSkillCommandRecords.h"
#include "editor/EditorData.h"
#include "editor/EditorPeer.h"
#include "editor/EditorRecords.h"
#include "editor/EditorSites.h"
#include "editor/EditorSkillFixture.h"
#include "extender/CommandTable.h"
#include "fakes/Heap.h"
#include "harness/ScratchCode.h"
#include "host/EditorAddresses.h"

namespace PluginCore::Commands {
// Declared here so the start-up test can check that every overridden command's execute pointer in
// the command table now holds exactly this function's address.
bool __cdecl EditorStubExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*);
}

namespace {

namespace Forms = HostSim::Editor::Forms;
namespace Records = HostSim::Editor::Records;
namespace XS = ZEL::XSkills;
using EditorSkillTest::Fixture;
using HostSim::Harness::Exit;
using HostSim::Harness::Registers;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;
namespace Layout = HostSim::Editor::Layout;

// Tokens as the editor's table names them. kSmithing is the key LoadSmithing reads back from
// ExtraSkillMap. kCooking must appear after it in every skill combo, and the other plugin's
// routine is expected to drop it from the map.
constexpr uint32_t kSmithing = 0x01000800, kCooking = 0x01000801;  // the editor's tokens
// The set text Load parses: a file line naming the files, and one skill line whose last field
// equals kSmithing. Only Smithing gets a skill form from it, which is why the skill list later
// gains exactly one extra row.
const char kSmithingSet[] =
        "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
        "skill Skills.esp 000900 SmithingSkill 01000800\n";
// Baseline registers in the order EAX, ECX, EDX, EBX, EBP, ESI, EDI. ECX and EDX start at 0, and
// the rest carry distinct markers so ExpectKept can spot any register a routine leaves changed.
const Registers kRegs{0xA1, 0, 0, 0xB2, 0xB3, 0xB4, 0xB5};

// Reads the 32-bit displacement that follows the opcode byte at the live site and adds the
// instruction's 5-byte length. For example, a site at 0x1000 holding displacement 0x20 gives
// 0x1025. The site must already be written and readable in this process.
uint32_t Rel32Target(uint32_t site) {
    uint32_t rel;
    std::memcpy(&rel, reinterpret_cast<const void*>(static_cast<uintptr_t>(site + 1)), 4);
    return site + 5 + rel;
}

// Shared helpers for every test below. Each test gets the fixture's editor state: its start-up
// record, its forms and the Enter runner.
class Rows : public Fixture {
protected:
    // Copies kRegs and replaces one register through a pointer to member. Most tests put the
    // object the entered routine works on into ECX this way and leave the markers everywhere else.
    static Registers With(uint32_t Registers::*reg, uint32_t value) {
        Registers regs = kRegs;
        regs.*reg = value;
        return regs;
    }
    // Loaded with Smithing's skill form (code 0x60) and the token Cooking (0x61) alone.
    XS::ExtraSkill* LoadSmithing() {
        // The active file is set before Load so the set is read with Skills.esp active, the file
        // its skill line names.
        Forms::SetActiveFile("Skills.esp");
        Load(kSmithingSet);
        // at() throws if the set did not produce Smithing's entry, so a broken load fails here
        // rather than later through a null pointer.
        return XS::ExtraSkillMap().at(kSmithing);
    }
    // Form addresses as 32-bit words, in the reference list's own iteration order, so a test can
    // compare the whole list with one EXPECT_EQ.
    static std::vector<uint32_t> References(const XS::ExtraSkill* skill) {
        std::vector<uint32_t> forms;
        for (TESForm* form : skill->references) forms.push_back(Word(form));
        return forms;
    }
};

// ---- The start-up ----

TEST_F(Rows, TheStartUpLogsTheModuleAndTheOverridesAndWritesEveryRow) {
    // The fixture's record of the start-up: the lines it logged, the bytes at each editor site
    // before and after, and the other plugin's first bytes before and after.
    const EditorSkillTest::StartRecord& start = StartUp();
    char module[128];
    // The expected line embeds the other plugin's module handle as eight hex digits, taken from
    // the same Peer() the start-up checked.
    std::snprintf(module, sizeof module,
                  "[Message] [ZEL::Ovarix::IsInstalled] \tModule 'Ovarix_CS.dll' = <%08X> w/ version 0100FF00",
                  Word(Peer()));
    std::vector<std::string> expected = {"[Message] [ZEL::Ovarix::IsInstalled] Checking Ovarix...", module,
                                         "[Message] [ZEL::XSkills::Initialize] Initializing X-Skills..."};
    // Each override builds its expected line from the opcode the command table itself now holds.
    // The same loop checks that the table's execute pointer was switched to the stub.
    for (CommandInfo* info : PluginCore::Commands::kOverrides) {
        const CommandInfo* own = HostSim::CommandTable::Find(info->longName);
        char line[160];
        std::snprintf(line, sizeof line,
                      "[Message] [PluginCore::Commands::RegisterOverrideCommand] \tOverriding command '%s' w/ opcode %04X",
                      info->longName, own->opcode);
        expected.push_back(line);
        EXPECT_EQ(own->execute, &PluginCore::Commands::EditorStubExecute) << info->longName;
    }
    // Exact vector equality: any extra log line, even one from a row or the routine's jump, fails
    // the test.
    EXPECT_EQ(start.lines, expected) << "the rows and the routine's jump go in without a line";
    EXPECT_EQ(HostSim::CommandTable::TakenOver().size(), std::size(PluginCore::Commands::kOverrides));

    // There are 25 rows but only 24 recorded sites. The last row is the other plugin's jump, which
    // is recorded separately in peerBefore and peerAfter.
    const auto rows = XS::EditorHooks::Rows();
    ASSERT_EQ(rows.size(), 25u);
    ASSERT_EQ(start.after.size(), 24u);
    const auto& sites = HostSim::Editor::Sites::EditorSites();
    for (size_t i = 0; i < 24; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " at " << std::hex << row.site);
        EXPECT_EQ(row.site, sites[i].address) << "the simulator's site of the row";
        // Every editor site must differ from what it held before the start-up, whatever kind of
        // row wrote it.
        EXPECT_NE(start.after[i], start.before[i]);
        const std::vector<uint8_t>& after = start.after[i];
        // The check depends on the row's kind. A Jump begins with E9 and a Call with E8, and a
        // Call's room past its five bytes must be all NOPs, so a 37-byte room leaves 32 of them.
        // Bytes must match exactly. A Dword must hold the function's address when the row has one.
        switch (row.kind) {
            case Kind::Jump: EXPECT_EQ(after[0], 0xE9); break;
            case Kind::Call:
                EXPECT_EQ(after[0], 0xE8);
                EXPECT_EQ(std::vector<uint8_t>(after.begin() + 5, after.end()), std::vector<uint8_t>(row.room - 5, 0x90));
                break;
            case Kind::Bytes: EXPECT_EQ(after, std::vector<uint8_t>(row.bytes.bytes, row.bytes.bytes + row.bytes.size)); break;
            case Kind::Dword: {
                uint32_t value;
                std::memcpy(&value, after.data(), 4);
                if (row.function) EXPECT_EQ(value, Word(row.function));
                break;
            }
            default: break;
        }
        // Rows other than slots that name a function must send their rel32 to it, read back from
        // the written site itself rather than from the row.
        if (row.function && row.kind != Kind::Dword) EXPECT_EQ(Rel32Target(row.site), Word(row.function));
    }
    // Rows 22 and 23 are the two combo fill sites, and their addresses must match the exported
    // kSkillComboFills pair in that order.
    EXPECT_EQ(rows[21].site, XS::EditorHooks::kSkillComboFills[0]);
    EXPECT_EQ(rows[22].site, XS::EditorHooks::kSkillComboFills[1]);
    // Only the first byte of the other plugin's routine is pinned as E9; the comparison that
    // follows shows the bytes did change.
    EXPECT_EQ(start.peerAfter[0], 0xE9) << "the other plugin's routine now jumps";
    EXPECT_NE(start.peerAfter, start.peerBefore);
}

// The editor's table as its sites are listed, in the order they are written:
// each site, how it is written (the NOP+CALL stretches with their length), where
// the editor goes on after it (a trampoline's jump back, the default case, the
// end of the editor's function where the row ends it: kEnds; 0 where a function
// of ours replaces the editor's or a value or bytes are written), and how many
// bytes of the site the row checks before anything is written: up to the
// continuation where the editor goes on after displaced code, the whole stretch
// where one is given up, the dword of a slot; 0 where only the row's own
// encoding tells (at least what it writes). Written out by hand, not from the rows.
struct Listed {
    // Where the row writes, which must equal the row's own site.
    uint32_t site;
    Kind kind;
    // Compared with continuation for rows with a handler and with to otherwise. It is 0 where the
    // row needs neither.
    uint32_t goesOn;
    // The default of 5 is the length of one E8 or E9 rel32 instruction; only the 37-byte NOP+CALL
    // stretches override it.
    uint8_t room = 5;
    // A value of 0 means the length is not pinned, and the test only demands that the check covers
    // at least every byte the row writes.
    uint8_t checked = 0;
};
// The sentinel a row uses in to when it ends the editor's function instead of jumping back into
// it.
constexpr uint32_t kEnds = ZEL::Patch::kLeave;
// There is one entry per editor row, in write order, and the other plugin's row follows them in
// the table. The checked lengths can be traced: 0x47AAC2 goes on at 0x47AAC8, so 6 bytes are
// checked up to the continuation, and 0x51709E goes on at 0x5170AC, so 14 are checked. The 37-byte
// calls check their whole stretch.
const Listed kListing[] = {
    {0x481D10, Kind::Dword, 0x481C36, 5, 4}, {0x47AAC2, Kind::Jump, 0x47AAC8, 5, 6},
    {0x485685, Kind::Jump, 0x48568A, 5, 5},  {0x4841D2, Kind::Bytes, 0, 5, 1},
    {0x48C7C0, Kind::Jump, 0},               {0x48C7D0, Kind::Jump, 0},
    {0x48C6C0, Kind::Jump, 0},               {0x48CA6E, Kind::Call, 0, 5, 5},
    {0x517150, Kind::Jump, 0},               {0x517170, Kind::Jump, 0},
    {0x51709E, Kind::Jump, 0x5170AC, 5, 14}, {0x517063, Kind::Call, 0, 5, 5},
    {0x516DC5, Kind::Bytes, 0, 5, 2},        {0x516DC7, Kind::Call, 0, 37, 37},
    {0x954520, Kind::Dword, 0, 5, 4},        {0x4EC280, Kind::Jump, 0},
    {0x4EC2D0, Kind::Jump, 0x4EC2D5, 5, 5},  {0x40C19D, Kind::Bytes, 0, 5, 1},
    {0x41A4E0, Kind::Call, 0, 37, 37},       {0x4EC5D0, Kind::Jump, 0},
    {0x4EC790, Kind::Jump, 0},               {0x48CCEB, Kind::Call, 0},
    {0x51722B, Kind::Call, 0},               {0x445E00, Kind::Jump, kEnds},
};

// The bytes a row checks at its site, as the table reads them: the dword it
// holds, or what it covers with its replayed instructions among them.
std::vector<uint8_t> CheckedBytes(const Row& row) {
    // For a slot, the result is the expected dword in little-endian order, or nothing when the row
    // holds no expectation. Otherwise the result is covers with replay spliced in at replayAt. For
    // example, 3 covered bytes with replayAt 1 and a 5-byte replay give covers[0], the five replay
    // bytes, then covers[1] and covers[2].
    std::vector<uint8_t> bytes;
    if (row.kind == Kind::Dword) {
        if (row.holds)
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(*row.holds >> (8 * i)));
        return bytes;
    }
    bytes.assign(row.covers.bytes, row.covers.bytes + row.replayAt);
    bytes.insert(bytes.end(), row.replay.bytes, row.replay.bytes + row.replay.size);
    bytes.insert(bytes.end(), row.covers.bytes + row.replayAt, row.covers.bytes + row.covers.size);
    return bytes;
}
// Turns a brace list into a vector so expected byte runs can be written inline.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list) { return list; }
// Encodes the call exactly as CallAt builds it for that site, so the relative displacement matches
// the address the call actually sits at.
std::vector<uint8_t> CallBytes(uint32_t site, uint32_t target) {
    const ZEL::Patch::Code call = ZEL::Patch::CallAt(site, target);
    return std::vector<uint8_t>(call.bytes, call.bytes + call.size);
}

TEST_F(Rows, TheTableIsTheListedSitesInTheirOrderEachCheckedBeforeItIsWritten) {
    const auto rows = XS::EditorHooks::Rows();
    // One more row than the listing, because the other plugin's row follows the editor's.
    ASSERT_EQ(rows.size(), std::size(kListing) + 1);
    for (size_t i = 0; i < std::size(kListing); ++i) {
        const Row& row = rows[i];
        const Listed& listed = kListing[i];
        SCOPED_TRACE(::testing::Message() << "row " << i + 1 << " at " << std::hex << listed.site);
        EXPECT_EQ(row.site, listed.site);
        EXPECT_EQ(row.kind, listed.kind);
        EXPECT_EQ(row.handler ? row.continuation : row.to, listed.goesOn);
        // Room only means something for the kinds that lay a jump or call and pad it.
        if (row.kind == Kind::Jump || row.kind == Kind::Call) {
            EXPECT_EQ(row.room, listed.room);
        }
        const std::vector<uint8_t> checked = CheckedBytes(row);
        // The bytes a row overwrites: 4 for a slot, the byte run's own length for Bytes, and the
        // whole room for Jump and Call.
        const size_t written = row.kind == Kind::Dword ? 4 : row.kind == Kind::Bytes ? row.bytes.size : row.room;
        if (listed.checked) {
            EXPECT_EQ(checked.size(), listed.checked);
        } else {
            EXPECT_GE(checked.size(), written) << "every byte the row writes over is checked";
        }
        // What the editor held there before the start-up, as the row names it.
        const std::vector<uint8_t>& before = StartUp().before[i];
        // Only the shared prefix is compared, since the recorded bytes and the row's check can
        // differ in length (a 6-byte check against a 5-byte record, for instance).
        const size_t compared = std::min(before.size(), checked.size());
        EXPECT_EQ(std::vector<uint8_t>(before.begin(), before.begin() + compared),
                  std::vector<uint8_t>(checked.begin(), checked.begin() + compared));
    }
    // The bytes the editor's instructions are given by, where they are given:
    // the displaced push and compare, the slot's function, the two calls replaced.
    EXPECT_EQ(CheckedBytes(rows[2]), Bytes({0x68, 0x38, 0xB6, 0x93, 0x00}));  // push 93B638h
    // The displaced compare, replayed at the reader's site; its immediate is taken as given, not
    // decoded here.
    EXPECT_EQ(CheckedBytes(rows[16]), Bytes({0x3D, 0x45, 0x4E, 0x41, 0x4D}));  // cmp eax, 4D414E45h
    // The slot's expected contents before writing, which the start-up compared with the editor's
    // dword.
    EXPECT_EQ(rows[14].holds, std::optional<uint32_t>(0x496400));
    // The two calls a NOP+CALL row replaces must be the calls the editor already made at those
    // sites, each encoded relative to its own site.
    EXPECT_EQ(CheckedBytes(rows[7]), CallBytes(0x48CA6E, 0x494FE0));
    EXPECT_EQ(CheckedBytes(rows[11]), CallBytes(0x517063, 0x495540));
    // These four rows carry instructions spelled out above, so none of them may be marked as
    // assumed.
    for (size_t i : {2u, 7u, 11u, 14u}) EXPECT_FALSE(rows[i].assumed) << "row " << i + 1 << " is given, not assumed";
    // The other plugin's routine: its first five bytes, as its module has them.
    const Row& peer = rows[std::size(kListing)];
    // The other plugin's row checks exactly the five bytes its module held before the start-up,
    // and it is marked as assumed.
    EXPECT_EQ(CheckedBytes(peer), StartUp().peerBefore);
    EXPECT_TRUE(peer.assumed);
}

// ---- The data handler: its add-form case, clearing and linking ----

TEST_F(Rows, TheAddFormCaseTakesSkillFormsAndLeavesTheRestToTheDefaultCase) {
    auto& handler = Forms::Handler();
    // A skill form from a file other than the set's, given Smithing's token, which the add-form
    // case must take.
    Layout::Skill* skill = Forms::NewSkill("Extra Values.esp", 0x960, "Added", false);
    skill->actorValue = kSmithing;
    // Entered at the routine's start with the handler in ECX and the form as its single pushed
    // argument, then run to its return.
    Exit added = Enter(0x481C00, With(&Registers::ecx, Word(&handler)), {Word(skill)});
    ASSERT_TRUE(added.caught) << added.Describe();
    // Only AL is checked, as the success byte of the return value.
    EXPECT_EQ(added.regs.eax & 0xFF, 1u);
    // Both the return address and the one argument are popped.
    EXPECT_EQ(added.EspDelta(), 8) << "the routine's ret 4";
    ExpectKept(added, kRegs);
    EXPECT_EQ(CallsOf("DataHandler::AddSkill"), 0u) << "the editor's own case never runs";
    EXPECT_TRUE(XS::ExtraSkillList().Contains(reinterpret_cast<TESSkill*>(skill)));
    // Removed again so the extra-skill list is left as the test found it.
    XS::ExtraSkillList().Remove(reinterpret_cast<TESSkill*>(skill));

    // The stub's other way, as the routine enters it (ESI the form, EBX, EDI, ESI
    // pushed over the return): a form it does not take goes to the default case.
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA60, "NoSkill", 0);
    uint32_t stub;
    // Reads the address the case's slot now holds, which is where the editor's switch lands for
    // this case.
    std::memcpy(&stub, reinterpret_cast<const void*>(EditorHost::AddFormSkillCase), 4);
    HostSim::Harness::Entry entry;
    entry.regs = With(&Registers::esi, Word(book));
    // CF and ZF are set, together with the usual 0x202 bits, so the test can see the default path
    // hand back the flags untouched.
    entry.eflags = 0x202 | HostSim::Harness::kCF | HostSim::Harness::kZF;
    // The stack the routine has at the case, listed from the top down as the comment describes.
    entry.stack = {0xB2, 0xB5, Word(book), kReturn, Word(book)};
    // Runs from the stub until the editor's default case, which is given as the only stopping
    // point.
    Exit other = HostSim::Harness::RunSite(stub, entry, {EditorHost::AddFormDefault});
    ASSERT_TRUE(other.caught) << other.Describe();
    EXPECT_EQ(other.where, EditorHost::AddFormDefault);
    // The default path must leave ESP exactly where the switch had it, because the editor's
    // default code pops what the routine pushed.
    EXPECT_EQ(other.EspDelta(), 0);
    EXPECT_EQ(other.regs.esi, Word(book));
    ExpectKept(other, entry.regs);
    EXPECT_EQ(other.regs.eax, entry.regs.eax);
    EXPECT_EQ(other.eflags & HostSim::Harness::kArithmeticFlags, entry.eflags & HostSim::Harness::kArithmeticFlags);
}

TEST_F(Rows, ClearingAndLinkingRunTheProgramAndReplayWhatTheirJumpsCover) {
    auto& handler = Forms::Handler();
    struct Case {
        uint32_t entry, site, continuation;
        const char* line;
        const char* editorsOwn;
    };
    // Each case gives: the entry, the written site, its continuation, the line the program logs,
    // and the editor's own function that must still run once.
    const Case cases[] = {{0x47AABE, EditorHost::DataHandlerClear, EditorHost::DataHandlerClearGoOn, "DataHandler::Clear",
                           "DataHandler::Clear"},
                          {0x485660, EditorHost::DataHandlerLinked, EditorHost::DataHandlerLinkedGoOn,
                           "DataHandler::PostLink", "DataHandler::Linked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Entered at the site with the state the editor's code has there (the
        // handler in EBX for the clearing, in ESI for the linking).
        HostSim::Harness::Entry entry;
        // The handler is placed in both EBX and ESI, so the same entry suits either site's
        // expectations.
        entry.regs = {0xA1, 0xC1, 0xD1, Word(&handler), 0xB3, Word(&handler), 0xB5};
        // SF and PF are set as markers, so the check after the run shows the arithmetic flags came
        // back unchanged.
        entry.eflags = 0x202 | HostSim::Harness::kSF | HostSim::Harness::kPF;
        // Sentinel stack words let the check tell a replayed push from a stack left alone.
        entry.stack = {0x51515151, 0x52525252};
        // The log is cleared so Logged sees only this site's run.
        log_.Clear();
        const Exit there = HostSim::Harness::RunSite(c.site, entry, {c.continuation});
        ASSERT_TRUE(there.caught) << there.Describe();
        EXPECT_TRUE(Logged(c.line)) << "the program ran";
        // Resets the data the program built, before the full entry below runs it again.
        HostSim::Editor::Data::Clear();
        // Every register as the site had it, but what the replayed instruction sets.
        Registers expected = entry.regs;
        // At the clearing site the replayed instruction only sets EDI, here to the handler plus
        // 0x124, and the stack stays as it was.
        if (c.entry == 0x47AABE) {
            expected.edi = Word(&handler) + 0x124;  // lea edi, [ebx+124h]
            EXPECT_EQ(there.EspDelta(), 0);
            EXPECT_EQ(there.stack[0], entry.stack[0]);
        } else {
            // At the linking site the replayed push lowers ESP by 4 and puts the text address
            // above the old top.
            EXPECT_EQ(there.EspDelta(), -4);  // push 93B638h
            EXPECT_EQ(there.stack[0], EditorHost::DataHandlerLinkedText);
            EXPECT_EQ(there.stack[1], entry.stack[0]);
        }
        for (uint32_t Registers::*reg : {&Registers::eax, &Registers::ecx, &Registers::edx, &Registers::ebx,
                                         &Registers::ebp, &Registers::esi, &Registers::edi})
            EXPECT_EQ(there.regs.*reg, expected.*reg);
        EXPECT_EQ(there.eflags & HostSim::Harness::kArithmeticFlags, entry.eflags & HostSim::Harness::kArithmeticFlags);
        // The call counters are reset so the count below covers only the full run from the
        // routine's entry.
        HostSim::GameData::ClearCalls();
        // The full routine is entered from its start with the handler in ECX. The return address
        // being the only thing popped gives EspDelta 4.
        Exit end = Enter(c.entry, With(&Registers::ecx, Word(&handler)), {});
        ASSERT_TRUE(end.caught) << end.Describe();
        EXPECT_EQ(end.EspDelta(), 4);
        ExpectKept(end, kRegs);
        EXPECT_EQ(CallsOf(c.editorsOwn), 1u) << "the editor's own code goes on after the site";
        HostSim::Editor::Data::Clear();
    }
}

// ---- Trainers and books: their skill bytes, lists, saves, copies and checks ----

TEST_F(Rows, SkillBytesAreReadAndSetByShortCode) {
    XS::ExtraSkill* smithing = LoadSmithing();
    // Created with byte values (3 and 2) that every get and set below overwrites first.
    Layout::Book* book = Forms::NewBook("Skills.esp", 0xA70, "Book", 3);
    Layout::NPC* npc = Forms::NewNPC("Skills.esp", 0xB70, "Trainer", 2, 40);
    // One skill byte per owner, with the editor entry points that read it and write it.
    struct Owner {
        const char* what;
        void* object;
        Layout::Form* form;
        uint8_t* byte;
        uint32_t getter, setter;
    };
    const Owner owners[] = {
            {"book", book, &book->form, &book->skill, EditorHost::TESObjectBOOK_GetTeachesSkill,
             EditorHost::TESObjectBOOK_SetTeachesSkill},
            {"AI form", &npc->ai, &npc->form, &npc->ai.trainingSkill, EditorHost::TESAIForm_GetTrainingSkill,
             EditorHost::TESAIForm_SetTrainingSkill.address}};
    struct Get {
        uint8_t byte;
        uint32_t answer;
    };
    // Each byte paired with what the getter returns. 0 and 20 give 12 and 32, which is the byte
    // plus 12. 0x60 gives Smithing's token. 0x70, which matches no loaded skill, comes back
    // unchanged, and 0xFF gives -1.
    const Get gets[] = {{0, 12}, {20, 32}, {0x60, kSmithing}, {0x70, 0x70}, {0xFF, 0xFFFFFFFF}};
    struct Set {
        uint32_t value;
        uint8_t byte;
        bool referenced;  // by Smithing's ExtraSkill afterwards
    };
    // Each value paired with the byte the setter writes. Smithing's token and its short code 0x60
    // both give 0x60 and reference the owner. 14 gives 2. Both -1 and the unknown 0x70 give 0xFF
    // without a reference.
    const Set sets[] = {{kSmithing, 0x60, true}, {14, 2, false}, {0x60, 0x60, true}, {0xFFFFFFFF, 0xFF, false},
                        {0x70, 0xFF, false}};
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.what);
        const Registers regs = With(&Registers::ecx, Word(owner.object));
        for (const Get& get : gets) {
            *owner.byte = get.byte;
            Exit exit = Enter(owner.getter, regs, {});
            ASSERT_TRUE(exit.caught) << exit.Describe();
            EXPECT_EQ(exit.regs.eax, get.answer) << int(get.byte);
            // The getter takes no stack argument, so only its return address is popped.
            EXPECT_EQ(exit.EspDelta(), 4);
            ExpectKept(exit, regs);
        }
        for (const Set& set : sets) {
            *owner.byte = 4;
            Exit exit = Enter(owner.setter, regs, {set.value});
            ASSERT_TRUE(exit.caught) << exit.Describe();
            EXPECT_EQ(*owner.byte, set.byte) << std::hex << set.value;
            EXPECT_EQ(exit.EspDelta(), 8) << "removes its argument";
            ExpectKept(exit, regs);
            EXPECT_EQ(smithing->references.Contains(reinterpret_cast<TESForm*>(owner.form)), set.referenced);
            // The reference is removed so that the next case starts with Smithing referencing
            // nothing.
            if (set.referenced) smithing->RemoveFormReference(reinterpret_cast<TESForm*>(owner.form));
        }
    }
}

TEST_F(Rows, AnAIFormsClearingDropsItsNPCAndEmptiesItsListWholly) {
    XS::ExtraSkill* smithing = LoadSmithing();
    Layout::NPC* npc = Forms::NewNPC("Skills.esp", 0xB71, "Trainer", 0x60, 40);
    // The NPC starts out referenced by Smithing, so the test can check the clearing drops that
    // reference.
    smithing->AddFormReference(reinterpret_cast<TESForm*>(npc));
    int a, b;
    // The second node comes from the fake heap, since the clearing frees the list's nodes. The
    // head stays inline in the AI form.
    auto* second = static_cast<Layout::ListNode*>(HostSim::Heap::Allocate(sizeof(Layout::ListNode)));
    *second = {&b, nullptr};
    npc->ai.list = {&a, second};
    const Registers regs = With(&Registers::ecx, Word(&npc->ai));
    Exit exit = Enter(EditorHost::TESAIForm_ClearList, regs, {});
    ASSERT_TRUE(exit.caught) << exit.Describe();
    EXPECT_EQ(exit.EspDelta(), 4);
    ExpectKept(exit, regs);
    EXPECT_EQ(npc->ai.list.item, nullptr);
    // The inline head is not freed, but both of its fields must be reset to null.
    EXPECT_EQ(npc->ai.list.next, nullptr) << "the head's next goes with the nodes";
    EXPECT_TRUE(smithing->references.Empty());
    // The editor's ClearList is never entered; the replacement does the whole job.
    EXPECT_EQ(CallsOf("TESAIForm::ClearList"), 0u) << "replaced as a whole";
}

TEST_F(Rows, TheAIDataAndABooksDataAreSavedWithoutADynamicCode) {
    LoadSmithing();
    Layout::NPC* npc = Forms::NewNPC("Skills.esp", 0xB72, "Trainer", 0x60, 40);
    Layout::Book* book = Forms::NewBook("Skills.esp", 0xA72, "Book", 0x60);
    struct Case {
        const char* what;
        uint32_t entry;
        void* object;
        uint8_t* byte;
        uint32_t type;
        size_t at;  // the skill byte in the subrecord's data
    };
    // The AI data saves an AIDT subrecord with the skill byte at offset 8, and a book saves DATA
    // with it at offset 0.
    const Case cases[] = {{"AI data", 0x48CA5E, &npc->ai, &npc->ai.trainingSkill, Records::Chunk("AIDT"), 8},
                          {"book", 0x517051, book, &book->skill, Records::Chunk("DATA"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0x60 and 0xFE count as dynamic codes (0x60 and above) and must be written as 0. 5 is
        // below that and is written as it is.
        for (uint8_t code : {uint8_t{0x60}, uint8_t{0xFE}, uint8_t{5}}) {
            *c.byte = code;
            // Each save starts a fresh record, so Saved() holds only this entry's subrecords.
            Records::BeginSave();
            const Registers regs = With(&Registers::ecx, Word(c.object));
            Exit exit = Enter(c.entry, regs, {});
            ASSERT_TRUE(exit.caught) << exit.Describe();
            EXPECT_EQ(exit.EspDelta(), 4) << "the caller's arguments removed as the editor removes them";
            ExpectKept(exit, regs);
            std::vector<Records::Subrecord> saved;
            for (const Records::Subrecord& subrecord : Records::Saved())
                if (subrecord.type == c.type) saved.push_back(subrecord);
            ASSERT_EQ(saved.size(), 1u);
            const bool dynamic = code >= 0x60;
            EXPECT_EQ(saved[0].data[c.at], dynamic ? 0 : code);
            if (c.type == Records::Chunk("AIDT")) {
                // AIDT is the AI form's 12 bytes from offset 4, with position 8 of those bytes
                // (offset 12 in the AI form) replaced by the written code.
                const auto* bytes = reinterpret_cast<const uint8_t*>(c.object) + 4;
                std::vector<uint8_t> expected(bytes, bytes + 12);
                expected[8] = dynamic ? 0 : code;
                EXPECT_EQ(saved[0].data, expected) << "the 12 bytes from +4";
            }
            // The save only swaps the code for its write: the in-memory byte must hold the dynamic
            // code again afterwards.
            EXPECT_EQ(*c.byte, code) << "the code back after the save";
        }
    }
}

TEST_F(Rows, ABookCopyTakesTheFlagsByteAndMovesBetweenReferences) {
    XS::ExtraSkill* smithing = LoadSmithing();
    XS::ExtraSkill* cooking = XS::ExtraSkillMap().at(kCooking);
    Layout::Book* source = Forms::NewBook("Skills.esp", 0xA73, "Source", 0x60);
    // The copy starts out holding Cooking's short code and referenced by Cooking, so the copy has
    // to move that reference.
    Layout::Book* copy = Forms::NewBook("Skills.esp", 0xA74, "Copy", cooking->shortCode);
    cooking->AddFormReference(reinterpret_cast<TESForm*>(copy));
    source->bookFlags = 0x44;
    const Registers regs = With(&Registers::ecx, Word(copy));
    HostSim::Harness::Entry entry;
    entry.regs = regs;
    entry.stack = {kReturn, Word(source)};
    // The first run stops where the editor's copy code is reached, and it only serves as a stack
    // depth to compare against.
    const Exit atSite = HostSim::Harness::RunSite(0x517096, entry, {EditorHost::TESObjectBOOK_Copy});
    ASSERT_TRUE(atSite.caught) << atSite.Describe();
    // The second run goes to the continuation. Its ESP must match the first run's, and ESI and EDI
    // must hold the source and the copy.
    const Exit there = HostSim::Harness::RunSite(0x517096, entry, {EditorHost::TESObjectBOOK_CopyGoOn});
    ASSERT_TRUE(there.caught) << there.Describe();
    EXPECT_EQ(there.regs.esi, Word(source)) << "ESI and EDI, which the editor relies on from here";
    EXPECT_EQ(there.regs.edi, Word(copy));
    EXPECT_EQ(there.EspDelta(), atSite.EspDelta());
    // The flags byte and the skill byte both come from the source, and the reference moves from
    // Cooking to Smithing.
    EXPECT_EQ(copy->bookFlags, 0x44);
    EXPECT_EQ(copy->skill, 0x60);
    EXPECT_EQ(References(smithing), std::vector<uint32_t>{Word(copy)});
    EXPECT_TRUE(cooking->references.Empty());
    // The full copy pops its return address and the single source argument.
    Exit end = Enter(0x517096, regs, {Word(source)});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 8);
    ExpectKept(end, regs);
}

TEST_F(Rows, ALoadedBookKeepsEveryCodeButNone) {
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA75, "Loaded", 0);
    const Registers regs = With(&Registers::ecx, Word(book));
    struct Case {
        uint8_t before, after;
    };
    // The editor's own check made 21 and above 0xFF; every value but -1 is a skill now.
    for (const Case& c : {Case{0, 0}, Case{20, 20}, Case{21, 21}, Case{0x60, 0x60}, Case{0xFE, 0xFE}, Case{0xFF, 0xFF}}) {
        book->skill = c.before;
        // The load routine is entered with the book in ECX and run to its return.
        Exit end = Enter(0x516DC2, regs, {});
        ASSERT_TRUE(end.caught) << end.Describe();
        EXPECT_EQ(book->skill, c.after) << int(c.before);
        EXPECT_EQ(end.EspDelta(), 4);
        ExpectKept(end, regs);
    }
}

TEST_F(Rows, ABooksClearingSlotDropsItsReferenceThenRunsTheEditorsFunction) {
    XS::ExtraSkill* smithing = LoadSmithing();
    Layout::Book* book = Forms::NewBook("Skills.esp", 0xA76, "Deleted", 0x60);
    smithing->AddFormReference(reinterpret_cast<TESForm*>(book));
    const Registers regs = With(&Registers::ecx, Word(book));
    // The clearing slot's function is entered as the editor would call it, with the book in ECX.
    Exit end = Enter(0x496430, regs, {});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4);
    ExpectKept(end, regs);
    EXPECT_TRUE(smithing->references.Empty());
    ASSERT_EQ(CallsOf("TESForm::ClearData"), 1u);
    // The editor's clearing runs exactly once, for this book, after the reference is gone.
    EXPECT_EQ(HostSim::GameData::CallsOf("TESForm::ClearData")[0].object, book);
}

// ---- Skill records: their save and reader ----

TEST_F(Rows, TheReaderSeesEverySubrecordAndTheCompareStillDecides) {
    Layout::Skill* skill = Forms::NewSkill("Extra Values.esp", 0x961, "Read", false);
    auto* file = HostSim::GameData::FindFile("Extra Values.esp");
    // The skill form is in ECX, and the file is pushed as the reader's one argument.
    const Registers regs{0xA1, Word(skill), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    struct Compare {
        uint32_t type;
        bool equal;
    };
    // ENAM must compare equal and XRID unequal. The ZF at the continuation carries the replayed
    // compare back to the editor's branch.
    for (const Compare& c : {Compare{Records::Chunk("ENAM"), true}, Compare{Records::Chunk("XRID"), false}}) {
        Records::SetRecord(file, {{c.type, {1, 0, 0, 0}}});
        // This run stops at the compare's continuation, and the registers there must be the type
        // in EAX, the skill in EBX and the file in ESI.
        Exit there = Enter(0x4EC2A0, regs, {Word(file)}, {EditorHost::TESSkill_LoadCompareGoOn});
        ASSERT_TRUE(there.caught) << there.Describe();
        EXPECT_EQ((there.eflags & HostSim::Harness::kZF) != 0, c.equal) << "the displaced compare";
        EXPECT_EQ(there.regs.eax, c.type);
        EXPECT_EQ(there.regs.ebx, Word(skill));
        EXPECT_EQ(there.regs.esi, Word(file));
        // The list the reader built is dropped so that each case, and the full read below, starts
        // empty.
        XS::TESSkillEx::ClearRefRecords();
    }
    // XRDT 7, XRID A, XRID B as the file gives them; a short subrecord's rest reads 0,
    // a long one gives its first four bytes.
    Records::SetRecord(file, {{Records::Chunk("XRDT"), {7, 0, 0, 0}},
                              {Records::Chunk("XRID"), {0xA1, 0x0A, 0, 1}},
                              {Records::Chunk("XRID"), {0xB1, 0x0B}},
                              {Records::Chunk("XRDT"), {9, 0, 0, 0, 0xEE, 0xEE}},
                              {Records::Chunk("XRID"), {0xC1, 0x0C, 0, 1, 0xEE, 0xEE, 0xEE, 0xEE}}});
    Exit read = Enter(0x4EC2A0, regs, {Word(file)});
    ASSERT_TRUE(read.caught) << read.Describe();
    // The reader pops its return address and its one argument.
    EXPECT_EQ(read.EspDelta(), 8);
    ExpectKept(read, regs);
    // The false argument asks for the existing list, which must already be there after the read.
    const XS::RefRecordList* list = XS::TESSkillEx::GetRefRecordList(reinterpret_cast<TESSkill*>(skill), false);
    ASSERT_TRUE(list);
    std::vector<std::pair<uint32_t, uint32_t>> records;
    for (const XS::RefRecord* record : *list) records.emplace_back(record->formId, record->data);
    EXPECT_EQ(records, (std::vector<std::pair<uint32_t, uint32_t>>{{0x01000CC1, 9}, {0x0BB1, 0}, {0x01000AA1, 7}}));
}

TEST_F(Rows, ASkillRecordsSaveEndsWithItsReferencesThenTheEditorsFinalStep) {
    XS::ExtraSkill* smithing = LoadSmithing();
    Layout::Book* book = Forms::NewBook("Skills.esp", 0xA77, "Book", 0x60);
    Layout::NPC* npc = Forms::NewNPC("Skills.esp", 0xB77, "Trainer", 0x60, 30);
    // The book is added before the NPC. The saved XRID subrecords come out in the reverse order.
    smithing->AddFormReference(reinterpret_cast<TESForm*>(book));
    smithing->AddFormReference(reinterpret_cast<TESForm*>(npc));
    Layout::Skill* form = Skill("SmithingSkill");
    Records::BeginSave();
    const Registers regs = With(&Registers::ecx, Word(form));
    Exit end = Enter(0x4EC270, regs, {});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4);
    ExpectKept(end, regs);
    // The editor's final save step still runs after the extra subrecords.
    EXPECT_TRUE(Records::SaveFinished());
    std::vector<Records::Subrecord> saved = Records::Saved();
    // Nine subrecords come from the editor, then one XRID per reference, each holding the form's
    // id in its first four bytes.
    ASSERT_EQ(saved.size(), 11u) << "the editor's nine, then two XRID";
    auto id = [](const Records::Subrecord& s) {
        uint32_t value;
        std::memcpy(&value, s.data.data(), 4);
        return std::make_pair(s.type, value);
    };
    EXPECT_EQ(id(saved[9]), std::make_pair(Records::Chunk("XRID"), npc->form.id));
    EXPECT_EQ(id(saved[10]), std::make_pair(Records::Chunk("XRID"), book->form.id));
}

// ---- The Skill dialog: its opening, list and slots, the skill combos ----

TEST_F(Rows, TheMenuCodeOpensTheSubmodulesDialogOnce) {
    // Runs only the written stretch, stopping at its end, so the stack check covers the call
    // stretch alone.
    Exit atEnd = Enter(EditorHost::SkillDialogOpening, kRegs, {}, {EditorHost::SkillDialogOpeningEnd});
    ASSERT_TRUE(atEnd.caught) << atEnd.Describe();
    EXPECT_EQ(atEnd.EspDelta(), 0) << "the call's stretch leaves the stack as it found it";
    ExpectKept(atEnd, kRegs);
    HWND dialog = *EditorHost::SkillDialogHandle;
    ASSERT_TRUE(dialog);
    // The dialog is built from the resource module the fixture gives, not from the editor's own.
    EXPECT_EQ(reinterpret_cast<HMODULE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), Resources());
    EXPECT_TRUE(GetDlgItem(dialog, 1018));
    EXPECT_EQ(GetParent(dialog), *EditorHost::MainWindowHandle);
    EXPECT_EQ(CallsOf("OpenFormDialog"), 0u) << "the editor's own opening never runs";
    // The second entry runs the whole routine, ending at its return, so only the return address is
    // popped.
    Exit again = Enter(EditorHost::SkillDialogOpening, kRegs, {});
    ASSERT_TRUE(again.caught) << again.Describe();
    EXPECT_EQ(again.EspDelta(), 4);
    EXPECT_EQ(*EditorHost::SkillDialogHandle, dialog) << "no second dialog";
    char line[64];
    std::snprintf(line, sizeof line, "Opened Skill dialog w/ handle %08X", Word(dialog));
    // Only the first opening logs a line, because the routine reuses the handle it stored.
    EXPECT_EQ(Lines(), std::vector<std::string>{line}) << "opened once; the second call only activates it";
}

TEST_F(Rows, TheSkillFormsDialogSlotsRemoveTheirArgument) {
    Enter(EditorHost::SkillDialogOpening, kRegs, {});
    HWND dialog = *EditorHost::SkillDialogHandle;
    ASSERT_TRUE(dialog);
    // Index 2 of the handler's built-in skill forms serves as the form the slots work on.
    Layout::Skill* blade = &Forms::Handler().skills[2];
    for (uint32_t slot : {EditorHost::TESSkill_SetInDialog, EditorHost::TESSkill_GetFromDialog}) {
        SCOPED_TRACE(::testing::Message() << std::hex << slot);
        HostSim::GameData::ClearCalls();
        const Registers regs = With(&Registers::ecx, Word(blade));
        // Each slot is entered with the skill form in ECX and the dialog pushed as its one
        // argument, which it pops as it returns.
        Exit exit = Enter(slot, regs, {Word(dialog)});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.EspDelta(), 8);
        ExpectKept(exit, regs);
        // Each slot calls the base form's version once, and the skill's own version is never
        // reached.
        EXPECT_EQ(CallsOf(slot == EditorHost::TESSkill_SetInDialog ? "TESForm::SetInDialog" : "TESForm::GetFromDialog"), 1u);
        EXPECT_EQ(CallsOf("TESSkill::SetInDialog") + CallsOf("TESSkill::GetFromDialog"), 0u) << "replaced as a whole";
    }
}

TEST_F(Rows, TheNPCsAndTheBooksSkillCombosListTheTokensAfterTheEditorsChoices) {
    LoadSmithing();
    Layout::Book* book = Forms::NewBook("Skills.esp", 0xA78, "Book", 0x60);
    // The NPC's training byte 2 maps to 14 (2 + 12), the entry its combo must select.
    Layout::NPC* npc = Forms::NewNPC("Skills.esp", 0xB78, "Trainer", 2, 30);
    HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 *EditorHost::MainWindowHandle, nullptr, nullptr, nullptr);
    ASSERT_TRUE(combo);
    struct Case {
        const char* what;
        uint32_t entry;
        void* object;
        bool none;
        uint32_t selected;
    };
    // The NPC's combo starts with a -1 "none" entry and selects 14. The book's has no such entry
    // and selects Smithing's token, from its byte 0x60.
    const Case cases[] = {{"NPC", 0x48CCE0, &npc->ai, true, 14}, {"book", 0x517220, book, false, kSmithing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Registers regs = With(&Registers::ecx, Word(c.object));
        Exit exit = Enter(c.entry, regs, {Word(combo)});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        // The filler leaves the combo and the flags on the stack for the editor to remove, so ESP
        // is 8 above where the routine was entered.
        EXPECT_EQ(exit.EspDelta(), 8) << "the filler left the combo and flags for the editor to remove";
        ExpectKept(exit, regs);
        std::vector<uint32_t> data;
        for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i)
            data.push_back(static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
        std::vector<uint32_t> expected;
        if (c.none) expected.push_back(0xFFFFFFFF);
        // The built-in values run 12 through 32, 21 entries, and the tokens follow in map order.
        for (uint32_t av = 12; av <= 32; ++av) expected.push_back(av);
        expected.insert(expected.end(), {kSmithing, kCooking});
        EXPECT_EQ(data, expected);
        const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        EXPECT_EQ(static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, at, 0)), c.selected);
        EXPECT_EQ(CallsOf("FillSkillCombo (editor's own)"), 0u);
    }
    DestroyWindow(combo);
}

TEST_F(Rows, TheSkillListHoldsTheBuiltInFormsThenTheExtraOnes) {
    LoadSmithing();
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 100, 100,
                                *EditorHost::MainWindowHandle, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list);
    // The list view is pushed as the only argument, and the routine leaves it on the stack for its
    // caller.
    Exit exit = Enter(0x445DE0, kRegs, {Word(list)});
    ASSERT_TRUE(exit.caught) << exit.Describe();
    EXPECT_EQ(exit.EspDelta(), 4) << "a plain ret: the caller removes the list view";
    ExpectKept(exit, kRegs);
    std::vector<uint32_t> forms;
    for (LRESULT i = 0; i < SendMessageA(list, LVM_GETITEMCOUNT, 0, 0); ++i) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = static_cast<int>(i);
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        forms.push_back(static_cast<uint32_t>(item.lParam));
    }
    std::vector<uint32_t> expected;
    // Every built-in skill form, in the handler's own order, is followed by Smithing's form alone.
    // Cooking, which has no skill line in the set, adds no row.
    for (Layout::Skill& skill : Forms::Handler().skills) expected.push_back(Word(&skill));
    expected.push_back(Word(Skill("SmithingSkill")));
    EXPECT_EQ(forms, expected);
    DestroyWindow(list);
}

// ---- The other plugin's routine ----

TEST_F(Rows, TheOtherPluginsRoutineNowBringsTheSkillsInStepAndKeepsEveryRegister) {
    LoadSmithing();
    // A counter the other plugin's module exports, which rises each time its routine's own body
    // runs.
    auto runs = reinterpret_cast<uint32_t(__cdecl*)()>(GetProcAddress(Peer(), "HostSim_TokenRoutineRuns"));
    const uint32_t before = runs();
    // The token's group is changed so that, as the expectations below show, the update drops
    // Cooking and clears its references.
    reinterpret_cast<Layout::Token*>(Form(kCooking))->group = 1.0f;
    log_.Clear();
    std::string changed = "not run";
    // RunRoutine reports in changed which registers the call left different. An empty string means
    // none were.
    ASSERT_TRUE(HostSim::Editor::Peer::RunRoutine(changed));
    EXPECT_EQ(changed, "") << "the caller got every register back";
    // The counter must not move, because the jump now sends the routine into the update instead of
    // its own body.
    EXPECT_EQ(runs(), before) << "the routine's own body no longer runs";
    EXPECT_TRUE(Logged("UpdateExtraSkills"));
    EXPECT_TRUE(Logged("No longer a skill actor value, clear all references"));
    EXPECT_EQ(XS::ExtraSkillMap().count(kCooking), 0u);
}

}  // namespace
