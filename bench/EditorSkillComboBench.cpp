// The book dialog's skill combo in the editor, in one run: filled by the editor's
// own code (the book's dialog routine at 0x517220, its call at 0x51722B to the
// editor's filler) before the extra skills start, and by FillSkillCombo through
// the same routine after, with no token in the other plugin's map and with 100
// skill tokens; and the parts of a fill apart: one item added to the combo, and
// the walk of the other plugin's map of 100 tokens, the combo's reset.
#include <windows.h>

#include <cstdio>
#include <string>

#include "AVTokenMap.h"
#include "BenchTimer.h"
#include "EditorXSkills.h"
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "editor/EditorForms.h"
#include "editor/EditorImageSetup.h"
#include "editor/EditorPeer.h"
#include "extender/CommandTable.h"
#include "fakes/GameData.h"
#include "extender/FakeExtender.h"
#include "host/EditorAddresses.h"
#include "image/HostImage.h"
#include "model/ActorValueToken.h"
#include "support/NullGraphics.h"

namespace {

namespace Forms = HostSim::Editor::Forms;
namespace Layout = HostSim::Editor::Layout;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

constexpr uint32_t kBookDialogSkill = 0x517220;  // (ECX the book, the combo)
constexpr int kFills = 2000;
constexpr int kTokens = 100;

std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

HWND g_combo = nullptr;
Layout::Book* g_book = nullptr;

double FillUs() {
    auto routine = reinterpret_cast<void(__thiscall*)(void*, HWND)>(kBookDialogSkill);
    return BenchTimer::NsPerCall(kFills, [routine] {
               routine(g_book, g_combo);
               HostSim::GameData::ClearCalls();  // the editor's helpers record each call
           }) /
           1000.0;
}

// The other plugin's map: empty, or its editor's two tokens and 98 more.
void Tokens(int count) {
    static bool made = false;
    if (count && !made) {
        for (int i = 0; i < kTokens - 2; ++i)
            Forms::NewToken("Extra Values.esp", 0x900 + i, "Token" + std::to_string(i), 2.0f, false);
        made = true;
    }
    if (count)
        HostSim::Editor::Peer::Sync();
    else
        reinterpret_cast<void(__cdecl*)()>(
                GetProcAddress(GetModuleHandleA("Ovarix_CS.dll"), "HostSim_ClearTokens"))();
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    std::string why;
    if (!NullGraphics::Use() || !HostSim::Editor::StartWindows(why)) {
        std::printf("note: the editor's windows could not be made (%s)\n", why.c_str());
        return 1;
    }
    static OBSEInterfaceMap map{};
    FakeExtender::Options options;
    options.editor = true;
    FakeExtender::Configure(options);
    map.record = FakeExtender::Record();
    map.commandTable = HostSim::CommandTable::Interface();
    g_interfaceMap = &map;
    FakeExtender::StartPlugin(ExeFolder() + "\\Ovarix_CS.dll");
    g_combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200,
                              *EditorHost::MainWindowHandle, nullptr, nullptr, nullptr);
    g_book = Forms::NewBook("Oblivion.esm", 0xA90, "BenchBook", 3);

    Tokens(0);
    FillUs();  // the first fills make the combo's own storage: not counted
    const double ownNone = FillUs();
    Tokens(kTokens);
    const double ownTokens = FillUs();

    PluginCore::Commands::BindExecuteFunctions();
    ZEL::XSkills::Initialize();
    if (!ZEL::Ovarix::GetAVTokenMap()) {
        std::printf("note: the extra skills did not start\n");
        return 1;
    }
    Tokens(0);
    const double programNone = FillUs();
    Tokens(kTokens);
    const double programTokens = FillUs();

    const double addUs = BenchTimer::NsPerCall(kFills, [] {
                             SendMessageA(g_combo, CB_RESETCONTENT, 0, 0);
                             EditorHost::ComboAddItem(g_combo, "Item", 1, 1);
                             HostSim::GameData::ClearCalls();
                         }) /
                         1000.0;
    const double resetUs = BenchTimer::NsPerCall(kFills, [] { SendMessageA(g_combo, CB_RESETCONTENT, 0, 0); }) / 1000.0;
    const ZEL::Ovarix::AVTokenMap* tokens = ZEL::Ovarix::GetAVTokenMap();
    volatile uint32_t skills = 0;
    const double walkUs = BenchTimer::NsPerCall(kFills, [&] {
                              uint32_t count = 0;
                              for (const ZEL::Ovarix::AVTokenNode& node : *tokens)
                                  count += node.token && static_cast<int32_t>(node.token->group) == 2;
                              skills = count;
                          }) /
                          1000.0;

    Measure("editor's own fill, no token", ownNone, "us/fill");
    Measure("editor's own fill, 100 tokens", ownTokens, "us/fill");
    Measure("FillSkillCombo, no token", programNone, "us/fill");
    Measure("FillSkillCombo, 100 tokens", programTokens, "us/fill");
    Measure("FillSkillCombo / own, no token", programNone / ownNone, "x");
    Measure("FillSkillCombo / own, 100 tokens", programTokens / ownTokens, "x");
    Measure("one item added (reset + add)", addUs, "us");
    Measure("the combo's reset alone", resetUs, "us");
    Measure("walk of the map, 100 tokens", walkUs, "us");
    std::printf("note: the editor's own fill adds 21 items; FillSkillCombo adds the same and one per skill token (%u)\n",
                static_cast<unsigned>(skills));
    return 0;
}
