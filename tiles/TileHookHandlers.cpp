#include "TileHookHandlers.h"

#include "EntityValues.h"
#include "ExtraTileNames.h"
#include "TemplateItem.h"
#include "TileIdRegistry.h"
#include "TileLink.h"
#include "TileReferences.h"
#include "TileSysManager.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "model/BSStringT.h"
#include "model/Tile.h"
#include "model/TileValue.h"
#include "patch/RowHelpers.h"

namespace ZEL::Tiles::Hooks {
namespace {

using Patch::Reg;
using Patch::Word;

// Where the reference switch keeps the text between a reference's parentheses.
constexpr uint32_t kReferenceArgument = 0x0C;
// Where the make-active code keeps the tile it compares with the active one (EDI).
constexpr size_t kMakeActiveArgumentWord = 0x48 / 4;
constexpr uint32_t kSameActiveTile = Host::ActiveTile::Same, kNewActiveTile = Host::ActiveTile::New;
// Where Tile::Value::SetString keeps its copy of the new text.
constexpr uint32_t kSetStringLocalText = 0x14;

const char* ReferenceArgument(const HookContext& context) {
    return reinterpret_cast<const char*>(context.SiteEsp() + kReferenceArgument);
}

}  // namespace

void RunLoadExtraTileTraits(HookContext&) { LoadExtraTileTraits(); }

void ApplyEntityValueAtSite(HookContext& context) {
    ApplyEntityValue(Reg<Tile>(context.ebp), Reg<TemplateItem>(context.esi));
}

void OnTemplateValuesApplied(HookContext&) { TileSysManager::ProcessPendingSystems(); }

void OnTileDestroyed(HookContext& context) {
    Tile* tile = Reg<Tile>(context.ebp);
    if (tile->ownFlags & TileFlag::HasTileID) {
        TileSysManager::UnregisterTileID(tile);
        tile->ownFlags &= static_cast<uint8_t>(~TileFlag::HasTileID);
    }
    if (tile->ownFlags & TileFlag::HasBehaviours) {
        TileSysManager::RemoveTile(tile);
        tile->ownFlags &= static_cast<uint8_t>(~TileFlag::HasBehaviours);
    }
}

void ResolveStringsReference(HookContext& context) {
    context.ebx = Word(StringsReferenceTarget(Reg<Tile>(context.esi), ReferenceArgument(context)));
}

void ResolveActiveReference(HookContext& context) {
    context.ebx = Word(ActiveReferenceTarget(Reg<Tile>(context.esi), ReferenceArgument(context)));
}

void ResolveParentReference(HookContext& context) {
    context.ebx = Word(ParentReferenceTarget(Reg<Tile>(context.esi), ReferenceArgument(context)));
}

void OnActiveTileChanged(HookContext& context) {
    TileLink::OnActiveTileChanged(Reg<Tile>(context.ebx));
    // The branch the jump covered: the same tile again goes past the store.
    context.next = context.Stack(kMakeActiveArgumentWord) == context.edi ? kSameActiveTile : kNewActiveTile;
}

void OnValueSetString(HookContext& context) {
    auto* value = Reg<Tile::Value>(context.esi);
    auto* text = reinterpret_cast<BSStringT*>(context.SiteEsp() + kSetStringLocalText);
    value->placeholder = 0;
    if (!text->data || !*text->data) {
        text->Set((*Host::TileValue::PlaceholderText).data);
        value->placeholder = 1;
    }
    context.edi = Word(text->data);  // the instruction the jump covered
}

}  // namespace ZEL::Tiles::Hooks
