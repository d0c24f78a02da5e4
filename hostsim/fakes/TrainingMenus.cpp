/*
 * Fills the training menu's ten tile slots by searching the menu's root tile for the component
 * named at the same index in kComponents.
 */
#include "fakes/TrainingMenus.h"

#include <cstring>
#include <iterator>

#include "fakes/TileLayout.h"
#include "fakes/UILayout.h"

namespace HostSim::TrainingMenus {
namespace {

using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;

// The first tile of that name in the subtree, depth first.
Tile* Find(Tile* tile, const char* name) {
    for (ListNode* node = tile->children.head; node; node = node->next) {
        auto* child = static_cast<Tile*>(node->data);
        if (!child) continue;
        // A child's own name is tested before its subtree, and that whole subtree is searched
        // before the next sibling, so an earlier sibling's descendant wins over a later sibling of
        // the same name.
        if (child->name.data && std::strcmp(child->name.data, name) == 0) return child;
        if (Tile* found = Find(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Bind(void* menu) {
    auto* training = static_cast<UI::Layout::TrainingMenu*>(menu);
    auto* root = static_cast<Tile*>(static_cast<UI::Layout::Menu*>(menu)->tile);
    // Slot 4 has no name, and a menu without a root tile gets nothing, so those slots are set to
    // null rather than left as they were.
    for (size_t i = 0; i < std::size(kComponents); ++i)
        training->tiles[i] = root && kComponents[i] ? Find(root, kComponents[i]) : nullptr;
}

}  // namespace HostSim::TrainingMenus
