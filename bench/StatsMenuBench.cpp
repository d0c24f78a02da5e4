// Cost of the stats menu's list with extra skills, in one run: the host's refresh
// (0x5DA6E0: one line, then the list) of its own 21 items before the component
// starts, against the same refresh once it is in, where the line's refresh (0x5DA6F4) and
// the list's (0x5DA79D) lead to
// UpdateSkillItem and UpdateSkillsList over 81 items (21 built-in, 60 extra); and
// again with both layout patches undone before each refresh, so that each refresh
// writes, parses and deletes the temporary file twice.
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchExtender.h"
#include "BenchTimer.h"
#include "ExtraSkills.h"
#include "TilesInit.h"
#include "XMLInsert.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "extender/CoSave.h"
#include "extender/CommandTable.h"
#include "fakes/GameData.h"
#include "fakes/MenuFiles.h"
#include "fakes/SkillData.h"
#include "fakes/StatsMenus.h"
#include "fakes/Tiles.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/UI.h"
#include "fakes/UISetUp.h"
#include "fakes/UILayout.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "model/TileValue.h"
#include "ports/XMLInsertion.h"

namespace {

constexpr int kRefreshes = 200;
constexpr int kExtraSkills = 60;
constexpr const char* kMenuFile = "StatsMenuBench.xml";

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

void Write(const char* file, const std::string& text) {
    if (FILE* out = std::fopen(file, "w")) {
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
}

// A layout for 21 skills: the pane's y and the scroll bar's user2 constants.
const char kLayout[] =
    "<template name=\"stat_skill_template\"><rect name=\"skill\">"
    "<y><copy>24</copy><mul src=\"me()\" trait=\"listindex\"/></y></rect></template>\n"
    "<menu name=\"StatsMenu\"><class>1003</class><rect name=\"stat_p3\">"
    "<rect name=\"stat_p3_window_pane\"><y>0</y></rect>"
    "<image name=\"stat_p3_scroll_bar\"><user2>0</user2><user7>0</user7><user8>10</user8></image>"
    "</rect></menu>\n";

HostSim::UI::Layout::StatsMenu* OpenStatsMenu() {
    HostSim::MenuFiles::Open(std::string("1003,") + kMenuFile, false);
    return static_cast<HostSim::UI::Layout::StatsMenu*>(HostSim::UI::OpenMenuOf(HostSim::StatsMenus::kType));
}

double RefreshUs(void* menu, bool undoPatches) {
    auto* stats = static_cast<HostSim::UI::Layout::StatsMenu*>(menu);
    auto refresh = reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(HostSim::StatsMenus::kRefresh);
    return BenchTimer::NsPerCall(kRefreshes, [&] {
               if (undoPatches) {
                   static_cast<Tile*>(stats->pane)->GetValue(4012)->ClearOperators();
                   static_cast<Tile*>(stats->scrollBar)->GetValue(4016)->ClearOperators();
               }
               refresh(menu, 14);
               HostSim::GameData::ClearCalls();
               HostSim::UI::ClearCalls();
           }) /
           1000.0;
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    // The tile engine is in, as in the game, before the host reads any menu.
    ZEL::Tiles::Hooks::Initialize();
    HostImage::RunStartRoutines();  // the host's XML names and the program's
    HostSim::UI::SetUp();           // its menu root
    BenchExtender::Use();
    g_interfaceMap->commandTable = HostSim::CommandTable::Interface();
    g_interfaceMap->serialization = HostSim::CoSave::Interface();
    FakeExtender::StartPlugin(ExeFolder() + "\\Ovarix.dll");
    CreateDirectoryA("Data", nullptr);
    CreateDirectoryA("Data\\obse", nullptr);
    CreateDirectoryA("Data\\obse\\plugins", nullptr);
    Write(kMenuFile, kLayout);

    void* hostMenu = OpenStatsMenu();
    if (!hostMenu) {
        std::printf("note: the stats menu did not open\n");
        for (const std::string& problem : HostSim::Tiles::ReaderLines()) std::printf("note: %s\n", problem.c_str());
        return 1;
    }
    const double before = RefreshUs(hostMenu, false);
    HostSim::TextEditBoxes::DestroyMenu(hostMenu);  // as the host closes a menu

    PluginCore::Ports::SetInsertXML(Utilities::InsertXML);
    PluginCore::Commands::BindExecuteFunctions();
    ZEL::XSkills::Initialize();
    std::string dataSet = "file Bench.esp Oblivion.esm \"Extra Values.esp\"\n";
    char line[96];
    for (int i = 0; i < kExtraSkills; ++i) {
        std::snprintf(line, sizeof line, "token Bench.esp %06X Skill%d\nskill Bench.esp %06X Form%d 02%06X\n",
                      0x850 + i, i, 0x900 + i, i, 0x850 + i);
        dataSet += line;
    }
    Write("StatsMenuBench.txt", dataSet);
    HostSim::SkillData::Load("StatsMenuBench.txt");
    DeleteFileA("StatsMenuBench.txt");
    const size_t skills = ZEL::XSkills::SkillFormMap().size();
    void* menu = OpenStatsMenu();
    if (!menu || skills != 21 + kExtraSkills) {
        std::printf("note: %zu skills linked; the component did not start\n", skills);
        return 1;
    }
    const double after = RefreshUs(menu, false);
    const double patching = RefreshUs(menu, true);
    DeleteFileA(kMenuFile);

    Measure("stats refresh 0x5DA6E0, host's 21 items, unpatched", before, "us/refresh");
    Measure("stats refresh through UpdateSkillItem and UpdateSkillsList, 81 items", after, "us/refresh");
    Measure("stats refresh, 81 items / host's 21", after / before, "x");
    Measure("stats refresh, 81 items, both patches again each time", patching, "us/refresh");
    Measure("stats refresh, patching / not patching", patching / after, "x");
    std::printf("note: the host's refresh writes four values into each of its 21 items, kept in its slots. The "
                "program's finds each item twice a refresh (GetSkillItem, then UpdateSkillItem): a built-in one in "
                "its slot, an extra one by a walk of the pane's children compared by name without regard to case, "
                "with the simulator's actor-value name of it (a linear search of its forms); these walks over up to "
                "81 children take about half of a refresh here. The list-index writes come next (each item's y "
                "reads its list index, so each write re-evaluates that chain through the host's code), then the "
                "five values of each item. With the patches undone before each refresh, the two temporary files "
                "written, read by the host's XML reader and deleted add a few ms.\n");
    return 0;
}
