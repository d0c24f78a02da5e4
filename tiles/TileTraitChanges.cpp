// What a changed trait value sets going: the locus traits below a moved or
// turned tile, the mark of a rotation to apply, the animation time; and the
// screen ratio written once when the host sets its UI up.
#include "TileMotion.h"
#include "host/HostConstants.h"
#include "model/AnimatedTile.h"
#include "model/Tile.h"
#include "model/UIManager.h"

namespace ZEL::Tiles::Hooks {

void OnTraitChanged(Tile* tile, uint32_t traitID) {
    if (!tile) return;
    switch (traitID) {
        case TileTrait::Depth:
        case TileTrait::Y:
        case TileTrait::X:
            tile->PropagateLocus(traitID);
            break;
        case TileTrait::Rotation:
            tile->PropagateLocus(traitID);
            if (tile->GetTypeID() == TileType::Image) tile->changeFlags |= TileChange::RotationPending;
            break;
        case TileTrait::AnimTime: {
            const float time = tile->GetFloat(TileTrait::AnimTime);
            AnimatedTile* animated = AnimatedTile::From(tile);
            // Forwarded only when it changes.
            if (animated && time != animated->animTime) {
                animated->animTime = time;
                tile->SetAnimTime(time);
            }
            break;
        }
        default:
            break;
    }
}

void OnTraitChangedAtSite(Patch::HookContext& context) {
    OnTraitChanged(reinterpret_cast<Tile*>(static_cast<uintptr_t>(context.ecx)), context.esi);
}

void UpdateRatio() {
    UIManager* ui = UIManager::GetSingleton();
    Tile* root = ui ? ui->menuRoot : nullptr;
    if (!root) return;  // nothing to write into before the host made it
    const double ratio = static_cast<double>(UIManager::GetUIHeight()) / UIManager::GetUIWidth();
    root->SetFloat(TileTrait::Ratio, static_cast<float>(ratio));
}

}  // namespace ZEL::Tiles::Hooks
