/*
 * Starts the extra-skill component once per process and gives each test the helpers it needs to
 * run host code, load data sets and read the log. The first SetUp creates the extender's interface
 * map and starts the peer plugin. It then runs the component's Initialize between two byte
 * snapshots of every patch site, and keeps those snapshots, the start-up's log lines and the
 * co-save callbacks in g_start for StartUp() to return. Every SetUp clears the recorded calls, the
 * caller area and the log. TearDown clears any linked skill data through the host and zeroes a
 * region of the peer.
 */
#include "skills/XSkillFixture.h"

#include <windows.h>

#include <cstring>

#include "ExtraSkills.h"
#include "ShortCodeHooks.h"
#include "SkillReferences.h"
#include "XSkillHooks.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "extender/CoSave.h"
#include "extender/Messaging.h"
#include "harness/ScratchCode.h"
#include "patch/HookSite.h"
#include "patch/PatchTable.h"
#include "support/ExtenderMap.h"
#include "support/Files.h"

namespace XSkillTest {
namespace {

using ScratchCode::BytesAt;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;

// An offset into the peer module's image. TearDown zeroes 0x400 bytes from there after each test.
constexpr uintptr_t kPeerTokenMap = 0x3E780;
// A relative name, so Load writes, loads and deletes the file in the current directory.
constexpr const char* kDataFile = "XSkillTest.dat";

// How many bytes a row's patch covers, for the snapshots. A Dword row covers 4 bytes, a Bytes row
// its own byte count, and any other kind its room.
size_t WrittenLength(const Row& row) {
    switch (row.kind) {
        case Kind::Dword: return 4;
        case Kind::Bytes: return row.bytes.size;
        default: return row.room;
    }
}

// Cuts the module path at its last backslash or slash. For example, "C:\t\tests.exe" gives "C:\t".
std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

// Filled by the first test's SetUp only. g_started keeps later tests from starting the component
// again.
StartRecord g_start;
bool g_started = false;

void StartTheComponent() {
    auto* extender = new ExtenderMap;  // for the life of the process, as the extender's
    extender->map.serialization = HostSim::CoSave::Interface();
    extender->map.messaging = HostSim::Messaging::Interface();
    // The peer is loaded from the test executable's folder, so Ovarix.dll must sit beside it.
    FakeExtender::StartPlugin(ExeFolder() + "\\Ovarix.dll");
    const HMODULE peer = GetModuleHandleA("Ovarix.dll");
    const auto base = reinterpret_cast<uintptr_t>(peer);
    // The first three rows' sites are offsets into the peer and get the module base added. Rows 3
    // to 5 are host addresses used as they are. Six bytes are read at each.
    const auto hooks = ZEL::XSkills::ShortCodeHookRows();
    // With after false, the lambda fills the before fields, and with true the after fields. Every
    // patch-table row is read in the table's order.
    auto snapshot = [&](bool after) {
        for (const Row& row : ZEL::XSkills::Hooks::Rows())
            (after ? g_start.after : g_start.before).push_back(BytesAt(row.site, WrittenLength(row)));
        for (size_t i = 0; i < 3; ++i) {
            (after ? g_start.peerAfter : g_start.peerBefore)[i] = BytesAt(base + hooks[i].site, 6);
            (after ? g_start.hostHooksAfter : g_start.hostHooksBefore)[i] = BytesAt(hooks[3 + i].site, 6);
        }
    };
    // Taken before BindExecuteFunctions and Initialize, so a difference between the two snapshots
    // is what those calls wrote.
    snapshot(false);
    PluginCore::Commands::BindExecuteFunctions();  // as the game's init does before the component starts
    {
        // The capture is scoped to Initialize alone, so g_start.lines holds only the start-up's
        // lines.
        LogCapture log;
        ZEL::XSkills::Initialize();
        g_start.lines = log.Lines();
    }
    snapshot(true);
    g_start.callbacks = HostSim::CoSave::CallbacksSet(g_pluginHandle);
}

}  // namespace

// Each test overwrites 0x100 bytes at kCaller with NOPs, so code that an earlier CallFrom laid
// there does not remain.
void Fixture::SetUp() {
    HostTreeTest::SetUp();
    if (!g_started) {
        StartTheComponent();
        g_started = true;
    }
    Sim::ClearCalls();
    ZEL::Patch::WriteNops(kCaller, 0x100);
    log_.Clear();
}

// The clear runs only when one of the component's tables still holds something. It goes through
// the host's own routines.
void Fixture::TearDown() {
    if (!ZEL::XSkills::ExtraSkillMap().empty() || !ZEL::XSkills::ExtraSkillList().Empty() ||
        !ZEL::XSkills::TESSkillEx::RefRecordMap().empty())
        HostSim::SkillData::Clear();
    // Skipped when the peer is not loaded.
    if (HMODULE peer = Peer()) std::memset(reinterpret_cast<uint8_t*>(peer) + kPeerTokenMap, 0, 0x400);
    HostTreeTest::TearDown();
}

const StartRecord& Fixture::StartUp() { return g_start; }

HostSim::Harness::Exit Fixture::Run(uint32_t start, const HostSim::Harness::Entry& entry,
                                    const std::vector<uint32_t>& stops) {
    // Every Run expects the code to stop at one of the stops. On failure the exit is still
    // returned, and its description is attached.
    HostSim::Harness::Exit out = HostSim::Harness::RunSite(start, entry, stops, 12);
    EXPECT_TRUE(out.caught) << out.Describe();
    return out;
}

HostSim::Harness::Exit Fixture::CallFrom(uint32_t function, uint32_t ecx, const std::vector<uint32_t>& args,
                                         HostSim::Harness::Entry entry) {
    ScratchCode::Asm code = ScratchCode::At(kCaller);
    // Arguments are pushed from last to first so the first one ends on top. For example, {1, 2}
    // lays "push 2; push 1".
    for (auto it = args.rbegin(); it != args.rend(); ++it) code({0x68}).Dword(*it);  // push imm32
    code.MovEcx(ecx).Call(function);
    code.Lay();
    // The stop is the address right after the call, so the run is caught when the function
    // returns.
    return Run(kCaller, entry, {code.Here()});
}

HMODULE Fixture::Peer() { return GetModuleHandleA("Ovarix.dll"); }

void Fixture::Load(const std::string& dataSet) {
    TestFiles::Write(kDataFile, dataSet);
    ASSERT_TRUE(HostSim::SkillData::Load(kDataFile));
    DeleteFileA(kDataFile);
}

// A linear search that returns the first form with that editor ID. When none matches, it records a
// failure and returns nullptr, and the test goes on.
TESSkill* Fixture::Skill(const std::string& editorID) const {
    for (const HostSim::SkillData::SkillForm& skill : HostSim::SkillData::Skills())
        if (skill.editorID == editorID) return reinterpret_cast<TESSkill*>(skill.form);
    ADD_FAILURE() << "no skill form " << editorID;
    return nullptr;
}

std::vector<std::string> Fixture::LinkingOf(const TESSkill* skill) const {
    char head[64];
    // The head holds the form's address as eight hex digits, so only that form's first line
    // matches.
    std::snprintf(head, sizeof head, "TESSkill::LinkFormEx() for <%08X> w/ skill ", reinterpret_cast<uint32_t>(skill));
    const std::vector<std::string> lines = log_.Lines();
    std::vector<std::string> block;
    for (const std::string& line : lines) {
        if (block.empty() && line.rfind(head, 0) != 0) continue;
        // An empty line counts as a non-tab line and ends the block too. Only the form's first
        // linking block is collected.
        if (!block.empty() && line[0] != '\t') break;  // the next form's first line, or what follows the linking
        block.push_back(line);
    }
    return block;
}

std::string Fixture::LastLinkingLine(const TESSkill* skill) const {
    const std::vector<std::string> block = LinkingOf(skill);
    return block.empty() ? std::string() : block.back();
}

// Compares whole lines exactly. A line that only contains the text does not count.
bool Fixture::Logged(const std::string& line) const {
    for (const std::string& logged : log_.Lines())
        if (logged == line) return true;
    return false;
}

}  // namespace XSkillTest
