/*
 * Handles the console lines @activetile and @closemenu against the host's user-interface manager.
 * Run picks the line by its first word. @activetile finds an open menu's root tile by type and
 * resolves a path below it through SimulatorLines. It hands that tile, or null for "-", to the
 * host's make-active routine and prints what the manager then holds. @closemenu looks up the same
 * root, takes its menu and destroys it through TextEditBoxes.
 */
#include "console/ActiveTileLines.h"

#include <cstdio>
#include <cstdlib>

#include "console/SimulatorLines.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/TileLayout.h"
#include "fakes/UI.h"

extern "C" void* __cdecl HostFake_Menu_GetRootTileByType(uint32_t menuType);

namespace HostSim::ActiveTileLines {
namespace {

// The host's routine that makes a tile active: (ECX the manager, the tile).
constexpr uint32_t kMakeActive = 0x582500;

void MakeActive(void* tile) {
    // The routine is called as a thiscall with the manager as its object, so the tile and its menu
    // land in that manager, which ShowActive reads right after.
    reinterpret_cast<void(__thiscall*)(void*, void*)>(kMakeActive)(&UI::Manager(), tile);
}

void ShowActive() {
    const auto& ui = UI::Manager();
    const auto* tile = static_cast<const Tiles::Layout::Tile*>(ui.activeTile);
    const auto* menu = static_cast<const UI::Layout::Menu*>(ui.activeMenu);
    if (!tile) {
        std::printf("[host] no active tile\n");
        return;
    }
    // A tile whose name has no data prints "(no name)" instead of handing null to printf.
    std::printf("[host] active tile %s", tile->name.data ? tile->name.data : "(no name)");
    if (menu)
        std::printf(" of menu %u\n", menu->type);
    else
        std::printf(" outside any menu\n");
}

bool ParseType(const std::string& word, uint32_t& type) {
    char* end = nullptr;
    // Base 0 accepts "0x10", "020" and "16" alike. "16x" fails because end stops at 'x'. An empty
    // word fails through the empty() test, since strtoul leaves end on its terminator.
    type = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 0));
    return !word.empty() && !*end;
}

bool CloseMenu(const std::vector<std::string>& words) {
    uint32_t type = 0;
    if (words.size() != 2 || !ParseType(words[1], type)) {
        std::printf("[console error] @closemenu TYPE\n");
        return true;
    }
    auto* root = static_cast<Tiles::Layout::Tile*>(HostFake_Menu_GetRootTileByType(type));
    // A root tile with no menu pointer counts the same as no open menu of that type.
    auto* menu = root ? static_cast<UI::Layout::Menu*>(root->menu) : nullptr;
    if (!menu) {
        std::printf("[console error] @closemenu: no open menu of type %u\n", type);
        return true;
    }
    TextEditBoxes::DestroyMenu(menu);
    std::printf("[host] menu %u closed and destroyed\n", type);
    return true;
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    if (words[0] == "@closemenu") return CloseMenu(words);
    if (words[0] != "@activetile") return false;
    // "@activetile -" clears the active tile without a type or path; any other form needs exactly
    // TYPE and PATH.
    if (words.size() == 2 && words[1] == "-") {
        MakeActive(nullptr);
        ShowActive();
        return true;
    }
    uint32_t type = 0;
    if (words.size() != 3 || !ParseType(words[1], type)) {
        std::printf("[console error] @activetile TYPE PATH or @activetile -\n");
        // A malformed line still returns true: the line was this one, only its arguments were
        // wrong.
        return true;
    }
    void* root = HostFake_Menu_GetRootTileByType(type);
    if (!root) {
        std::printf("[console error] @activetile: no open menu of type %u\n", type);
        return true;
    }
    void* tile = SimulatorLines::ResolveTile(root, words[2]);
    if (!tile) {
        std::printf("[console error] @activetile: no tile %s below menu %u\n", words[2].c_str(), type);
        return true;
    }
    MakeActive(tile);
    ShowActive();
    return true;
}

}  // namespace HostSim::ActiveTileLines
