/*
 * Resolves the reference functions' targets: ancestors for parent(n), the UI manager's strings
 * tile or its named child for strings(), and the owner's menu link for active(name).
 */
#include "TileReferences.h"

#include <cstdint>
#include <cstdlib>

#include "TileLink.h"
#include "model/Menu.h"
#include "model/Tile.h"
#include "model/UIManager.h"

namespace ZEL::Tiles::Hooks {
namespace {
bool HasArgument(const char* argument) { return argument && *argument; }
}  // namespace

Tile* GetAncestor(Tile* tile, const char* argument) {
    const int64_t n = HasArgument(argument) ? std::atoi(argument) : 0;
    // The loop climbs n + 1 times: "1" climbs twice, to the grandparent. A missing parent at any
    // step gives null, not the highest tile reached.
    for (int64_t step = 0; n < 0 || step <= n; ++step) {
        if (!tile || !tile->parent) return nullptr;
        tile = tile->parent;
    }
    return tile;
}

Tile* StringsReferenceTarget(Tile* owner, const char* argument) {
    UIManager* ui = UIManager::GetSingleton();
    Tile* strings = ui ? ui->stringsTile : nullptr;
    if (!strings || !HasArgument(argument)) return strings;
    return Tile::FindNamedChild(strings, argument);
}

Tile* ActiveReferenceTarget(Tile* owner, const char* argument) {
    Menu* menu = owner ? owner->GetMenu() : nullptr;
    if (!menu) return nullptr;
    const uint32_t menuType = menu->GetTypeID();
    // A menu type of 0 gives no link. GetMenuLink creates a missing link on first use.
    return menuType ? ZEL::TileLink::GetMenuLink(menuType, argument) : nullptr;
}

Tile* ParentReferenceTarget(Tile* owner, const char* argument) { return GetAncestor(owner, argument); }

}  // namespace ZEL::Tiles::Hooks
