/*
 * Plays the stats menu's skill page for the host's own code. The set-up binds the page, pane and
 * scroll bar by name. The build makes any missing skill items from the template, then fills every
 * line, and a single refresh fills one line. Each routine records its call before acting. Item
 * creation can be made to fail on a chosen call, which leaves the list partly built so that a
 * later build fills the gaps.
 */
#include "fakes/StatsMenus.h"

#include <cstring>
#include <string>

#include "fakes/GameData.h"
#include "fakes/GameDataInternals.h"
#include "fakes/HostAddresses.h"
#include "fakes/TileInternals.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UILayout.h"
#include "host/GameDataConstants.h"
#include "host/HostConstants.h"

namespace HostSim::StatsMenus {
namespace {

using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;
using UI::Layout::StatsMenu;

// Countdown to the template call that fails; 0 means no call is set to fail.
uint32_t g_failAt = 0;

// The first tile of that name in the subtree, depth first, as the host finds it.
Tile* Find(Tile* tile, const char* name) { return tile ? HostFake_Tile_FindNamedChild(tile, name) : nullptr; }

// The menu pointer seen through the simulator's stats-menu layout; nothing is checked.
StatsMenu* Of(void* menu) { return static_cast<StatsMenu*>(menu); }

// The skill's display name, from the host's own routine called at its address with the cdecl
// convention.
const char* Name(uint32_t actorValue) {
    return reinterpret_cast<const char*(__cdecl*)(uint32_t)>(HostAddress::ActorValue_GetName)(actorValue);
}

// One line from the player: shown, progress, level and the rated value.
void Fill(void* item, uint32_t actorValue) {
    // Progress and rating come from host routines called with the player in ECX; the level comes
    // from the simulator's own actor-value store.
    auto& player = GameData::Player();
    using Progress = float(__thiscall*)(void*, uint32_t);
    using Rating = uint32_t(__thiscall*)(void*, uint32_t);
    // User1 at 1 marks the line shown; user2 takes the progress, user3 the level and user7 the
    // rating.
    Tiles::SetValue(item, TileTrait::User0 + 1, 1.0f);
    Tiles::SetValue(item, TileTrait::User0 + 2,
                    reinterpret_cast<Progress>(HostAddress::Player_GetSkillProgress)(&player, actorValue));
    Tiles::SetValue(item, TileTrait::User0 + 3,
                    static_cast<float>(GameData::ActorValueOf(&player, actorValue)));
    Tiles::SetValue(item, TileTrait::User0 + 7,
                    static_cast<float>(reinterpret_cast<Rating>(HostAddress::Actor_QuerySkillValue)(&player, actorValue)));
}

}  // namespace

// Runs the host's set-up before its list build, since the build makes no items without the pane
// the set-up binds.
void Open(void* menu) {
    reinterpret_cast<void(__thiscall*)(void*)>(kSetUp)(menu);
    reinterpret_cast<void(__thiscall*)(void*)>(kBuildList)(menu);
}

void FailTemplateAt(uint32_t call) { g_failAt = call; }
// Example: after FailTemplateAt(2), the first call takes the count to 1 and answers false, the
// second takes it to 0 and answers true, and every later call answers false until a new count is
// set.
bool TemplateCallFails() {
    if (g_failAt == 0) return false;
    return --g_failAt == 0;
}

}  // namespace HostSim::StatsMenus

using namespace HostSim;
using namespace HostSim::StatsMenus;

extern "C" {

// The set-up's start: the page, the pane and the scroll bar by name.
void __cdecl HostFake_StatsMenu_Bind(void* menu) {
    GameData::Record("StatsMenu::Bind", menu, {});
    // The menu's root tile; each lookup searches its whole subtree depth first, and a name not
    // found leaves that field null.
    auto* root = static_cast<Tile*>(static_cast<UI::Layout::Menu*>(menu)->tile);
    Of(menu)->page = Find(root, "stat_p3");
    Of(menu)->pane = Find(root, "stat_p3_window_pane");
    Of(menu)->scrollBar = Find(root, "stat_p3_scroll_bar");
}

// The 21 items from the template, in actor-value order, each named after its skill.
void __cdecl HostFake_StatsMenu_MakeSkillItems(void* menu) {
    GameData::Record("StatsMenu::MakeSkillItems", menu, {});
    StatsMenu* stats = Of(menu);
    // Without a bound pane no item can be placed, so nothing is made.
    if (!stats->pane) return;
    using Create = void*(__thiscall*)(void*, void*, const char*, int);
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) {
        // Items already made are kept, so a later call only fills the gaps left by an earlier
        // failed creation.
        if (stats->items[i]) continue;
        void* item = reinterpret_cast<Create>(HostAddress::Menu_CreateTileFromTemplate)(menu, stats->pane,
                                                                                       "stat_skill_template", 0);
        // A failed creation stops the loop, leaving this slot and every later one empty for the
        // next build to retry.
        if (!item) return;
        stats->items[i] = item;
        // Item i belongs to actor value FirstSkill + i, the mapping UpdateSkillLine inverts.
        const uint32_t actorValue = ActorValueCode::FirstSkill + i;
        const char* name = Name(actorValue);
        // The tile itself is renamed after the skill so it can be found by that name; user4 holds
        // the same name as text.
        Tiles::Internal::SetText(static_cast<Tile*>(item)->name, name);
        Tiles::SetValue(item, TileTrait::User0 + 4, name);
        // A null icon path counts as empty.
        std::string icon = GameData::Handler().skills[i].iconPath.data ? GameData::Handler().skills[i].iconPath.data : "";
        // Drops a four-character extension before adding the small icon's suffix: "a.dds" becomes
        // "a_small.dds"; a path shorter than four characters is kept whole, so an empty one gives
        // "_small.dds".
        if (icon.size() >= 4) icon.erase(icon.size() - 4);
        Tiles::SetValue(item, TileTrait::User0 + 5, (icon + "_small.dds").c_str());
        // User6 keeps the item's actor value, and the list index its position, 0 to SkillCount -
        // 1.
        Tiles::SetValue(item, TileTrait::User0 + 6, static_cast<float>(actorValue));
        Tiles::SetValue(item, Tiles::kListIndexTrait, static_cast<float>(i));
    }
}

void __cdecl HostFake_StatsMenu_UpdateSkillLine(void* menu, uint32_t actorValue) {
    GameData::Record("StatsMenu::UpdateSkillLine", menu, {actorValue});
    // Only the built-in skill range has items; any other actor value is ignored.
    if (actorValue < ActorValueCode::FirstSkill || actorValue > ActorValueCode::LastSkill) return;
    // A line whose item was never made is skipped.
    if (void* item = Of(menu)->items[actorValue - ActorValueCode::FirstSkill]) Fill(item, actorValue);
}

// Every built-in line, and the page's counts: no majors, 21 rows.
void __cdecl HostFake_StatsMenu_UpdateSkillList(void* menu) {
    GameData::Record("StatsMenu::UpdateSkillList", menu, {});
    StatsMenu* stats = Of(menu);
    // Slots left empty by a failed creation are skipped here, not made.
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i)
        if (stats->items[i]) Fill(stats->items[i], ActorValueCode::FirstSkill + i);
    // Without a bound page the counts are not written.
    if (stats->page) {
        Tiles::SetValue(stats->page, TileTrait::User0 + 3, 0.0f);
        Tiles::SetValue(stats->page, TileTrait::User0 + 5, static_cast<float>(ActorValueCode::SkillCount));
    }
}

// The list built: any missing item made, then every line filled.
void __cdecl HostFake_StatsMenu_BuildSkillList(void* menu) {
    GameData::Record("StatsMenu::BuildSkillList", menu, {});
    // Makes before filling, so items created now get their values in the same call.
    HostFake_StatsMenu_MakeSkillItems(menu);
    HostFake_StatsMenu_UpdateSkillList(menu);
}

}  // extern "C"
