// The editor's table when a site does not hold what its row names: another
// plugin, or another build of the editor, changed it before the component
// starts. Every site is checked before any is written, so one changed byte
// anywhere (a slot, a replayed instruction, a covered byte past the jump, the
// other plugin's routine) gives its E line and keeps the whole component out,
// as the other plugin's absence would: no site written, no command taken over.
// A process of its own: a start-up that went in would stay.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Brevint.h"
#include "EditorHooks.h"
#include "EditorXSkills.h"
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "editor/EditorSimFixture.h"
#include "editor/EditorSkillFixture.h"
#include "editor/EditorSites.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "harness/ScratchCode.h"

namespace {

namespace Sites = HostSim::Editor::Sites;

uint32_t PeerRoutine() {
    return reinterpret_cast<uint32_t>(GetModuleHandleA("Ovarix_CS.dll")) + ZEL::XSkills::EditorHooks::kPeerRoutineOffset;
}

std::vector<std::vector<uint8_t>> Everything() {
    std::vector<std::vector<uint8_t>> bytes;
    for (const Sites::Site& site : Sites::EditorSites()) bytes.push_back(ScratchCode::BytesAt(site.address, site.length));
    bytes.push_back(ScratchCode::BytesAt(PeerRoutine(), 5));
    return bytes;
}

void Flip(uint32_t address) {
    auto* byte = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(address));
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(byte, 1, PAGE_EXECUTE_READWRITE, &old));
    *byte ^= 0x5A;
    VirtualProtect(byte, 1, old, &old);
}

class SiteCheck : public EditorSim {
protected:
    static void SetUpTestSuite() {
        FakeExtender::Options options;
        options.editor = true;
        FakeExtender::Configure(options);
        static OBSEInterfaceMap map{};
        map.record = FakeExtender::Record();
        map.commandTable = HostSim::CommandTable::Interface();
        g_interfaceMap = &map;
        FakeExtender::StartPlugin("Ovarix_CS.dll");  // beside the test
        PluginCore::Commands::BindExecuteFunctions();
    }
};

TEST_F(SiteCheck, OneChangedByteAnywhereKeepsTheWholeComponentOut) {
    ASSERT_NE(GetModuleHandleA("Ovarix_CS.dll"), nullptr);
    struct Case {
        const char* what;
        uint32_t site;     // the row's site, as its E line names it
        uint32_t changed;  // the byte changed
    };
    const Case cases[] = {
        {"the add-form table's entry (row 1)", 0x481D10, 0x481D11},
        {"the last byte of a replayed instruction, past the jump (row 2)", 0x47AAC2, 0x47AAC7},
        {"the pushed text (row 3)", 0x485685, 0x485687},
        {"the byte set to 2 (row 4)", 0x4841D2, 0x4841D2},
        {"the call replaced, its target (row 8)", 0x48CA6E, 0x48CA70},
        {"the copy's second instruction, past the jump (row 11)", 0x51709E, 0x5170AB},
        {"the book register (row 13)", 0x516DC5, 0x516DC6},
        {"the end of the 37-byte check (row 14)", 0x516DC7, 0x516DEB},
        {"the books' virtual slot (row 15)", 0x954520, 0x954522},
        {"the byte set to 7 (row 18)", 0x40C19D, 0x40C19D},
        {"the Skill dialog's opening, mid-stretch (row 19)", 0x41A4E0, 0x41A4F5},
        {"the book dialog's combo call (row 23)", 0x51722B, 0x51722C},
        {"the list fill (row 24)", 0x445E00, 0x445E04},
        {"the other plugin's routine", 0, PeerRoutine() + 4},
    };
    const std::vector<std::vector<uint8_t>> laid = Everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t site = c.site ? c.site : PeerRoutine();
        Flip(c.changed);
        std::vector<std::string> lines;
        {
            EditorSkillTest::LevelledLog log;
            ZEL::XSkills::Initialize();
            lines = log.Lines();
        }
        Flip(c.changed);
        EXPECT_EQ(Everything(), laid) << "with the change undone, every site holds what the editor laid";
        char refused[96];
        std::snprintf(refused, sizeof refused, "[Error] [ZEL::Patch::Install] Patch at %08X refused: the site holds ",
                      site);
        std::vector<std::string> errors;
        for (const std::string& line : lines)
            if (line.rfind("[Error]", 0) == 0) errors.push_back(line);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_EQ(errors[0].rfind(refused, 0), 0u) << errors[0];
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("Initializing X-Skills"), std::string::npos) << "the component stays out";
        EXPECT_TRUE(HostSim::CommandTable::TakenOver().empty()) << "no command is taken over";
    }
}

}  // namespace
