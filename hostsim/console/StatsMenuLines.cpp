/*
 * Runs the console lines about the stats menu and its test switches. These set the skill values
 * GameData answers, make template fills or array operations fail, show heap counts, unload a
 * module, watch file reads, and call the stats menu's own routines on its open instance. The
 * @stats lines need an open menu of StatsMenus::kType and call the routines at StatsMenus'
 * addresses with that menu; @statslist shows the page and its items. Each line taken returns true
 * after stdout is flushed, and other names return false.
 */
#include "console/StatsMenuLines.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/ShowNumber.h"
#include "extender/ArrayVar.h"
#include "fakes/Heap.h"
#include "fakes/GameData.h"
#include "fakes/StatsMenus.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

namespace HostSim::StatsMenuLines {
namespace {

using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;

bool Integer(const std::string& word, long& out) {
    // Base 0 also takes 0x hex. An empty word or trailing text makes it fail, though `out` has
    // already been written.
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 0);
    return !word.empty() && !*end;
}

std::string Number(void* tile, uint32_t trait) {
    // "-" stands for no tile or a trait the tile lacks, so a missing value shows differently from
    // 0.
    return tile && Tiles::FindValue(tile, trait) ? ShowNumber(Tiles::FloatOf(tile, trait)) : "-";
}

// Control characters as \t, \n or \xNN, so that a run of tabs shows.
std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char piece[8];
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c < 0x20 || c == '\\') std::snprintf(piece, sizeof piece, "\\x%02X", c), out += piece;
        else out += static_cast<char>(c);
    }
    return out;
}

void ShowList(UI::Layout::StatsMenu* menu) {
    std::printf("[host] stats page: user3 %s, user5 %s; pane y %s; scroll bar user2 %s\n",
                Number(menu->page, TileTrait::User0 + 3).c_str(), Number(menu->page, TileTrait::User0 + 5).c_str(),
                Number(menu->pane, TileTrait::Y).c_str(), Number(menu->scrollBar, TileTrait::User0 + 2).c_str());
    // Without a pane only the page line is printed.
    if (!menu->pane) return;
    std::vector<std::pair<float, Tile*>> items;
    for (ListNode* node = static_cast<Tile*>(menu->pane)->children.head; node; node = node->next)
        if (node->data) items.emplace_back(Tiles::FloatOf(node->data, Tiles::kListIndexTrait), static_cast<Tile*>(node->data));
    // The sort is stable, so items with equal indices keep their order in the pane.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, item] : items)
        std::printf("[host]   %s %s: code %s, level %s, progress %s, rating %s, icon %s\n",
                    Number(item, Tiles::kListIndexTrait).c_str(), item->name.data ? item->name.data : "(unnamed)",
                    Number(item, TileTrait::User0 + 6).c_str(), Number(item, TileTrait::User0 + 3).c_str(),
                    Number(item, TileTrait::User0 + 2).c_str(), Number(item, TileTrait::User0 + 7).c_str(),
                    Tiles::TextOf(item, TileTrait::User0 + 5).c_str());
}

void ShowRead(const char* path) {
    // A file that cannot be opened reads as empty, so nothing follows the colon.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::printf("[host] read %s: %s\n", path, Escaped(text.str()).c_str());
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    const std::string& line = words[0];
    long a = 0, b = 0, c = 0;
    if (line == "@skillrating") {
        if (words.size() != 4 || !Integer(words[1], a) || !Integer(words[2], b) || !Integer(words[3], c)) {
            std::printf("[console error] @skillrating AV VALUE MASTERY\n");
        } else {
            // Stores the given rating and mastery level for that actor value in GameData's answer
            // tables.
            GameData::Answer().skillValues[static_cast<uint32_t>(a)] = static_cast<uint32_t>(b);
            GameData::Answer().masteryLevels[static_cast<uint32_t>(a)] = static_cast<int32_t>(c);
            std::printf("[host] actor value %lX: rated %ld, mastery %ld\n", a, b, c);
        }
    } else if (line == "@failtemplate") {
        // A negative or non-numeric N is refused before it reaches StatsMenus::FailTemplateAt.
        if (words.size() != 2 || !Integer(words[1], a) || a < 0) {
            std::printf("[console error] @failtemplate N\n");
        } else {
            StatsMenus::FailTemplateAt(static_cast<uint32_t>(a));
        }
    } else if (line == "@failarrays") {
        if (words.size() != 3 || !Integer(words[1], a) || !Integer(words[2], b)) {
            std::printf("[console error] @failarrays CREATIONS ASSIGNMENTS\n");
        } else {
            // The two counts go to ArrayVar's failure switches, one for creations and one for
            // assignments.
            ArrayVar::FailNextCreations(static_cast<int>(a));
            ArrayVar::FailNextAssignments(static_cast<int>(b));
        }
    } else if (line == "@heap") {
        std::printf("[host] heap: %zu blocks, %u bytes\n", Heap::LiveBlocks(), Heap::LiveBytes());
    } else if (line == "@unload") {
        // GetModuleHandleA adds no reference, so FreeLibrary drops a reference the module already
        // held. The second lookup then tells whether that was its last one.
        HMODULE module = words.size() == 2 ? GetModuleHandleA(words[1].c_str()) : nullptr;
        if (!module) {
            std::printf("[console error] @unload MODULE (a loaded module)\n");
        } else {
            FreeLibrary(module);
            std::printf("[host] %s %s\n", words[1].c_str(), GetModuleHandleA(words[1].c_str()) ? "still loaded" : "unloaded");
        }
    } else if (line == "@readtexts") {
        // "1" installs ShowRead as the observer of file reads, and any other word or no word
        // clears it.
        Tiles::SetReadObserver(words.size() == 2 && words[1] == "1" ? std::function<void(const char*)>(ShowRead) : nullptr);
    } else if (line.rfind("@stats", 0) == 0) {
        // Every line starting with @stats needs the open stats menu; kLines routes them all here
        // through "@stats*".
        auto* menu = static_cast<UI::Layout::StatsMenu*>(UI::OpenMenuOf(StatsMenus::kType));
        if (!menu) {
            std::printf("[console error] no stats menu is open\n");
        } else if (line == "@statssetup") {
            reinterpret_cast<void(__thiscall*)(void*)>(StatsMenus::kSetUp)(menu);
        } else if (line == "@statsbuild") {
            reinterpret_cast<void(__thiscall*)(void*)>(StatsMenus::kBuildList)(menu);
        } else if (line == "@statsrefresh" && words.size() == 2 && Integer(words[1], a)) {
            reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(StatsMenus::kRefresh)(menu, static_cast<uint32_t>(a));
        } else if (line == "@statsitem" && words.size() == 2) {
            void* item = nullptr;
            // Takes the first pane child whose name matches without regard to case.
            if (menu->pane)
                for (ListNode* node = static_cast<Tile*>(menu->pane)->children.head; node && !item; node = node->next)
                    if (auto* tile = static_cast<Tile*>(node->data); tile && tile->name.data && _stricmp(tile->name.data, words[1].c_str()) == 0)
                        item = tile;
            if (!item) {
                std::printf("[console error] the pane has no item %s\n", words[1].c_str());
            } else {
                // The routine gets the item tile, and its return value is printed under the label
                // EBP.
                const auto ebp = reinterpret_cast<uint32_t(__stdcall*)(void*)>(StatsMenus::kSkillOfItem)(item);
                std::printf("[host] the skill of item %s: EBP %08X\n", words[1].c_str(), ebp);
            }
        } else if (line == "@statslist") {
            ShowList(menu);
        } else {
            std::printf("[console error] @statssetup, @statsbuild, @statsrefresh AV, @statsitem NAME or @statslist\n");
        }
    } else {
        // Returns false for a name not handled here.
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::StatsMenuLines
