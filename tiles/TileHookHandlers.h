#pragma once
// The handlers the tile engine's rows run at the host's sites: each reads the
// host's registers and stack where the row says they hold what it needs.
#include "patch/PatchTable.h"

namespace ZEL::Tiles::Hooks {
using Patch::HookContext;

// Site 3: the extra names, after the host's own.
void RunLoadExtraTileTraits(HookContext& context);
// Site 6: the item about to be applied (ESI) to the tile (EBP).
void ApplyEntityValueAtSite(HookContext& context);
// Site 7: the end of applying a template's items.
void OnTemplateValuesApplied(HookContext& context);
// Site 15: the dying tile in EBP.
void OnTileDestroyed(HookContext& context);
// The reference switch: the owning tile in ESI, the argument text at ESP+0x0C; the tile goes to EBX.
void ResolveStringsReference(HookContext& context);
void ResolveActiveReference(HookContext& context);
void ResolveParentReference(HookContext& context);
// Site 31: the new active tile in EBX.
void OnActiveTileChanged(HookContext& context);
// Site 34: the value in ESI, the new text in the host's local string at ESP+0x14.
void OnValueSetString(HookContext& context);

}  // namespace ZEL::Tiles::Hooks
