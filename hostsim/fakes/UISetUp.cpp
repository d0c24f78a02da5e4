/*
 * Builds the manager's menu root and strings tile, then hands the manager to the host's set-up
 * routine; ReloadStrings runs the host's strings routine again on the stored strings tile.
 */
#include "fakes/UISetUp.h"

#include <cstdint>

#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

namespace HostSim::UI {
namespace {
// Host routines (hostsim/game/UIRoutines.S).
constexpr uint32_t kSetUpRoutine = 0x581E80;   // the manager in ECX
constexpr uint32_t kStringsRoutine = 0x5864F0;  // one object as argument (popped), handed back
}  // namespace

void SetUp() {
    Layout::Manager& ui = Manager();
    ui.menuRoot = Tiles::MakeTile(nullptr, TileType::First, "MenuRoot");
    void* strings = Tiles::MakeTile(nullptr, TileType::First, "Strings");
    Tiles::SetValue(strings, TileTrait::User0, 1.0f);
    Tiles::SetValue(strings, TileTrait::String, "global text");
    ui.stringsTile = strings;
    // Runs last, so the host routine finds both tiles already in the manager.
    reinterpret_cast<void*(__thiscall*)(void*)>(kSetUpRoutine)(&ui);
}

void ReloadStrings() {
    void* strings = Manager().stringsTile;
    // Passes whatever stringsTile holds, which is null before SetUp or after Reset; the routine's
    // return value is not used.
    reinterpret_cast<void*(__stdcall*)(void*)>(kStringsRoutine)(strings);
}

}  // namespace HostSim::UI
