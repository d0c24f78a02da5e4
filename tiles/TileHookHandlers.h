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

// The string operators' sites inside the host's value update (0x58BEE0), where
// the value is at ESP+0x50.
namespace ZEL::Tiles::Hooks {
// Site 21: the evaluation starts (EBX the result slot, ESP+0x34 the group list, ESP+0x1C the operand number).
void BeginValueEvaluationAtSite(HookContext& context);
// Site 24: the node in EDX; its code as 16 bits into EBP, its number onto the x87
// stack (0 for a text operand), EDI cleared. Done by the stub itself, with nothing
// saved: the code it runs.
extern const Patch::Code LoadOperatorCode;
// Sites 17 and 18: a group starts, a group ends.
void PushOperatorGroup(HookContext& context);
void PopOperatorGroup(HookContext& context);
// Site 16: the opcode at ESP+0x14, the node at ESP+0x28, the source value at ESP+0x44.
void EvaluateStringOperatorAtSite(HookContext& context);
// Sites 19 and 20: the number compared on top of the x87 stack, the new one below it.
void StoreNumericResultAtSite(HookContext& context);
// Site 22: the evaluation ends.
void FinishValueUpdateAtSite(HookContext& context);
// Site 23: the tile in EBP, the trait in EBX, the template item in ESI.
void AddItemOperatorAtSite(HookContext& context);
// Site 25: the node in EAX, EDI the word written over it.
void FreeOperator(HookContext& context);
}  // namespace ZEL::Tiles::Hooks
