/*
 * Starts the simulated editor's extra-skill component once per test process and gives each test a
 * fresh editor around it. The first SetUp configures the fake extender in editor mode, starts the
 * peer plugin and points g_moduleHandle at the resource module. It then records the patched sites'
 * bytes and the peer routine's bytes before and after ZEL::XSkills::Initialize, and keeps them
 * with the start-up's log lines in g_start. Every later SetUp only resets the game-data call log
 * and the captured log. TearDown destroys any open Skill dialog and clears editor data while any
 * extra-skill container still holds entries.
 */
#include "editor/EditorSkillFixture.h"

#include <windows.h>

#include "Brevint.h"
#include "EditorHooks.h"
#include "EditorXSkills.h"
#include "ExtraSkills.h"
#include "SkillReferences.h"
#include "commands/CommandBindings.h"
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "editor/EditorData.h"
#include "editor/EditorSites.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "harness/ScratchCode.h"
#include "host/EditorAddresses.h"
#include "host/GameDataConstants.h"
#include "support/Files.h"
#include "support/GameFolder.h"

namespace EditorSkillTest {
namespace {

// Load writes this file, loads it and deletes it again, so every call reuses the same name.
constexpr const char* kDataFile = "EditorSkillTest.dat";
// Number of bytes kept from the peer routine, before and after start-up.
constexpr size_t kPeerRoutineBytes = 5;

// The running test executable's folder, without a trailing separator; Ovarix_CS.dll is loaded from
// beside it.
std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

// The start-up record and its guard. The component's patches stay in the process, so it starts
// only once, and every test reads this same record.
StartRecord g_start;
bool g_started = false;
// Handed to the component through g_interfaceMap. It must outlive the start-up because that
// pointer stays set.
OBSEInterfaceMap g_map{};

// One byte vector per editor site, each as long as its site, in EditorSites order.
std::vector<std::vector<uint8_t>> SiteBytes() {
    std::vector<std::vector<uint8_t>> bytes;
    for (const HostSim::Editor::Sites::Site& site : HostSim::Editor::Sites::EditorSites())
        bytes.push_back(ScratchCode::BytesAt(site.address, site.length));
    return bytes;
}
std::vector<uint8_t> PeerRoutineBytes() {
    // Reads at the peer module's base plus the component's hook offset.
    return ScratchCode::BytesAt(reinterpret_cast<uint32_t>(Fixture::Peer()) + ZEL::XSkills::EditorHooks::kPeerRoutineOffset,
                                kPeerRoutineBytes);
}

// Order matters here. The plugin must be loaded before Peer can find its module and routine bytes.
// g_moduleHandle must name the resources before Initialize runs. The before bytes are taken ahead
// of BindExecuteFunctions and Initialize, so whatever those two write shows up in the after bytes.
void StartTheComponent() {
    FakeExtender::Options options;
    options.editor = true;
    FakeExtender::Configure(options);
    g_map.record = FakeExtender::Record();
    g_map.commandTable = HostSim::CommandTable::Interface();
    g_interfaceMap = &g_map;
    FakeExtender::StartPlugin(ExeFolder() + "\\Ovarix_CS.dll");
    g_moduleHandle = Fixture::Resources();
    g_start.before = SiteBytes();
    g_start.peerBefore = PeerRoutineBytes();
    PluginCore::Commands::BindExecuteFunctions();  // as the editor's init does before the component starts
    {
        // Initialize's lines are kept with their level and function.
        LevelledLog log;
        ZEL::XSkills::Initialize();
        g_start.lines = log.Lines();
    }
    g_start.after = SiteBytes();
    g_start.peerAfter = PeerRoutineBytes();
}

}  // namespace

// Turns level and function on for the log's top context; the destructor turns both off again,
// whatever they were before.
LevelledLog::LevelledLog() {
    LogContext& top = _gLog.TopContext();
    top.showLevel = top.showFunction = true;
}
LevelledLog::~LevelledLog() {
    LogContext& top = _gLog.TopContext();
    top.showLevel = top.showFunction = false;
}

void Fixture::SetUp() {
    EditorSim::SetUp();
    // Windows start for every test; the component starts only in the first.
    StartWindows();
    if (!g_started) {
        StartTheComponent();
        g_started = true;
    }
    HostSim::GameData::ClearCalls();
    log_.Clear();
}

void Fixture::TearDown() {
    // A dialog left open by a test is destroyed and its stored handle nulled, so the next opening
    // starts fresh.
    if (HWND open = *EditorHost::SkillDialogHandle) DestroyWindow(open);
    *EditorHost::SkillDialogHandle = nullptr;
    // Clear runs only while some extra-skill container still holds entries, so tests that cleared
    // their own data skip a second clear.
    if (!ZEL::XSkills::ExtraSkillMap().empty() || !ZEL::XSkills::ExtraSkillList().Empty() ||
        !ZEL::XSkills::DisplacedExtraSkills().empty() || !ZEL::XSkills::TESSkillEx::RefRecordMap().empty())
        HostSim::Editor::Data::Clear();
    EditorSim::TearDown();
}

const StartRecord& Fixture::StartUp() { return g_start; }

HMODULE Fixture::Peer() { return GetModuleHandleA("Ovarix_CS.dll"); }

HMODULE Fixture::Resources() {
    // Loaded once, as a data file: its resources, such as template 161, can be used but none of
    // its code runs. The same handle serves the rest of the process.
    static HMODULE edvorn =
            LoadLibraryExA(TestFiles::FromHost(Built::Edvorn()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return edvorn;
}

void Fixture::Load(const std::string& dataSet) {
    TestFiles::Write(kDataFile, dataSet);
    // On a failed load the ASSERT returns at once, before the file is deleted.
    ASSERT_TRUE(HostSim::Editor::Data::Load(kDataFile));
    DeleteFileA(kDataFile);
}

// Returns the first skill form whose editor ID equals the given one. Forms with no editor ID are
// skipped, and a miss fails the test and returns null.
Layout::Skill* Fixture::Skill(const std::string& editorID) {
    for (const HostSim::Editor::Forms::Made& made : HostSim::Editor::Forms::All())
        if (made.form->type == FormType::Skill && made.form->editorID && editorID == made.form->editorID)
            return reinterpret_cast<Layout::Skill*>(made.form);
    ADD_FAILURE() << "no skill form " << editorID;
    return nullptr;
}

// Returns the first made form with this ID; a miss fails the test and returns null.
Layout::Form* Fixture::Form(uint32_t formID) {
    for (const HostSim::Editor::Forms::Made& made : HostSim::Editor::Forms::All())
        if (made.form->id == formID) return made.form;
    ADD_FAILURE() << "no form " << std::hex << formID;
    return nullptr;
}

// True when any whole line captured since the last Clear equals the given text exactly.
bool Fixture::Logged(const std::string& line) const {
    for (const std::string& logged : log_.Lines())
        if (logged == line) return true;
    return false;
}

}  // namespace EditorSkillTest
