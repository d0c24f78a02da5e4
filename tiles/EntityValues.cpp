/*
 * Turns a trait value that names one of the six system entities into a tile system. The entity's
 * code picks the system kind. The trait's code picks the target: trait 4008 goes to the tile
 * itself, and traits 4014..4039 go through AddValueSys.
 */
#include "EntityValues.h"

#include "TemplateItem.h"
#include "TileSysManager.h"

namespace ZEL::Tiles::Hooks {
namespace {
constexpr int32_t kFirstSystemEntity = 249;  // "&Scroll;"; the system kind is code - 248
constexpr int32_t kLastSystemEntity = 254;   // "&DragVertical;"
constexpr uint32_t kSystemTrait = 4008;
constexpr uint32_t kFirstRequestTrait = 4014, kLastRequestTrait = 4039;
}  // namespace

void ApplyEntityValue(Tile* tile, TemplateItem* item) {
    if (!item || item->kind != TemplateItem::kTraitValue || item->text.IsEmpty()) return;
    const auto entity = static_cast<int32_t>(TemplateItem::Truncate(item->value));
    if (entity < kFirstSystemEntity || entity > kLastSystemEntity) return;
    // Codes 249..254 map to kinds 1..6, so "&FocusBox;" (250) gives kind 2.
    const uint32_t kind = static_cast<uint32_t>(entity - (kFirstSystemEntity - 1));
    const uint32_t trait = item->code;
    if (trait == kSystemTrait)
        TileSysManager::CreateSys(tile, kind);
    else if (trait >= kFirstRequestTrait && trait <= kLastRequestTrait)
        TileSysManager::AddValueSys(tile, kind, trait);
    // This is also reached when the trait is neither 4008 nor in 4014..4039, so every in-range
    // entity value ends as -1.
    item->value = -1.0f;  // what the host then gives the trait
}

}  // namespace ZEL::Tiles::Hooks
