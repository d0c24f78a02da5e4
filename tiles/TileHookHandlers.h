#pragma once
// The handlers the tile engine's rows run at the host's sites: each reads the
// host's registers and stack where the row says they hold what it needs.
#include "patch/PatchTable.h"

namespace ZEL::Tiles::Hooks {
using Patch::HookContext;

// The end of the host's registration of its XML names (0x58B039): the extra names after its own.
void RunLoadExtraTileTraits(HookContext& context);
// Inside the host's application of a template's items (0x58CF66): the item about to be applied (ESI) to the tile (EBP).
void ApplyEntityValueAtSite(HookContext& context);
// The end of applying a template's items (0x58D1AC).
void OnTemplateValuesApplied(HookContext& context);
// The tile's destructor (0x58DA77): the dying tile in EBP.
void OnTileDestroyed(HookContext& context);
// The reference switch: the owning tile in ESI, the argument text at ESP+0x0C; the tile goes to EBX.
void ResolveStringsReference(HookContext& context);
void ResolveActiveReference(HookContext& context);
void ResolveParentReference(HookContext& context);
// The host's make-active routine (0x58251B): the new active tile in EBX.
void OnActiveTileChanged(HookContext& context);
// Tile::Value::SetString (Host::TileValue::SetString, at 0x58CA9F): the value in ESI, the new text in the
// host's local string at ESP+0x14.
void OnValueSetString(HookContext& context);

}  // namespace ZEL::Tiles::Hooks

// The string operators' sites inside the host's value update (Host::TileValue::Update,
// 0x58BEE0), where the value is at ESP+0x50.
namespace ZEL::Tiles::Hooks {
// The evaluation starts (0x58BF92; EBX the result slot, ESP+0x34 the group list, ESP+0x1C the operand number).
void BeginValueEvaluationAtSite(HookContext& context);
// The next node's code loaded (0x58BFBC): the node in EDX; its code as 16 bits into EBP, its number onto
// the x87 stack (0 for a text operand), EDI cleared. Done by the stub itself, with nothing saved: the code
// it runs.
extern const Patch::Code LoadOperatorCode;
// A group starts (0x58C04C), a group ends (0x58C01A).
void PushOperatorGroup(HookContext& context);
void PopOperatorGroup(HookContext& context);
// An operator applied (0x58C33E): the opcode at ESP+0x14, the node at ESP+0x28, the source value at ESP+0x44.
void EvaluateStringOperatorAtSite(HookContext& context);
// An operator's number stored, the arithmetic ones' (0x58C798) and the others' (0x58C7BA): the number
// compared on top of the x87 stack, the new one below it.
void StoreNumericResultAtSite(HookContext& context);
// The evaluation ends (0x58C85F).
void FinishValueUpdateAtSite(HookContext& context);
// A template item's operator added to its tile's value (0x58D0F8): the tile in EBP, the trait in EBX, the
// template item in ESI.
void AddItemOperatorAtSite(HookContext& context);
// An operator node freed (0x589C27): the node in EAX, EDI the word written over it.
void FreeOperator(HookContext& context);
}  // namespace ZEL::Tiles::Hooks
