#pragma once
// What the extra-skill rows run at the host's sites: each reads the host's
// registers and stack where the host holds what it needs, and hands the answer
// back where the host's next instructions look for it (a register, ST(0), the
// flags), or ends the host function.
#include "patch/PatchTable.h"

namespace ZEL::XSkills::Hooks {
using Patch::HookContext;

// The add-form routine's case of skill forms, the form in ESI: a form the
// component takes leaves the routine with AL = 1; any other goes to the host's default case.
void AddFormCase(HookContext& context);
void RunDataHandlerClear(HookContext& context);
void RunDataHandlerPostLink(HookContext& context);
void RunDataHandlerPostReload(HookContext& context);
// Book copy: ESI the source, EDI the destination.
void CopyBookSkill(HookContext& context);
// A subrecord of a skill record: the skill in ESI, its type in EAX, the file in EDI.
void LoadFormChunk(HookContext& context);
// EAX := the skill form of the actor value in EAX, EBX or EBP.
void SkillFormOfEax(HookContext& context);
void SkillFormOfEbx(HookContext& context);
void SkillFormOfEbp(HookContext& context);
// Actor::GetSkillMasteryLevel with the actor value in EDX: an invalid skill returns 0.
void MasteryOfValidSkill(HookContext& context);
// ST(0) := the current or required experience of the actor value in EAX or EBP.
void CurrentExpOfEax(HookContext& context);
void CurrentExpOfEbp(HookContext& context);
void RequiredExpOfEax(HookContext& context);
// The actor value in EAX (ECX), the new experience a float on the stack.
void SetCurrentExpOfEax(HookContext& context);
void SetCurrentExpOfEcx(HookContext& context);
// ST(0) popped into the required experience of the actor value in EAX.
void SetRequiredExpOfEax(HookContext& context);
void IncrementAdvancesOfEdx(HookContext& context);
// The test of the player's byte at +0x6E5 (ESI the player), made only for a
// built-in skill in EBP; any other passes as if the byte were 0.
void PlayerByteTestForBuiltinSkills(HookContext& context);
// Player::GetSkillProgress as a whole: the actor value its argument, ST(0) the answer.
void SkillProgressOfArgument(HookContext& context);
// The zero flag set when the actor value in EAX is not a valid skill.
void ValidSkillFlags(HookContext& context);
void ResetAllCurrentExp(HookContext& context);
void ResetAllAdvances(HookContext& context);
// The stats menu: ESI (ECX) the menu, EDI the actor value; the item tile in EDI.
void UpdateSkillItem(HookContext& context);
void UpdateSkillsListOfEsi(HookContext& context);
void UpdateSkillsListOfEcx(HookContext& context);
void SkillOfItemTile(HookContext& context);

// The three functions of the other plugin, at their entry: the first stack argument
// becomes an actor value in place.
void ConvertFirstArgument(HookContext& context);
// Host 0x65CB80 at its entry: EAX := the first stack argument as an actor value.
void FirstArgumentToEax(HookContext& context);
// Hosts 0x65CB00 and 0x65CA60 after their first instructions: EBX as an actor value, ESI := ECX.
void ConvertEbx(HookContext& context);

// The flags a compare of a byte with 0 leaves.
uint32_t FlagsOfCompareWithZero(uint8_t value, uint32_t eflags);

}  // namespace ZEL::XSkills::Hooks
