/*
 * Each handler runs at one patched host site, takes its inputs from the registers and stack that
 * the HookContext exposes, and forwards them to the component's skill lookup, progress,
 * data-handler or stats-menu functions. Answers go back where the host's next instructions read
 * them: EAX or EBP, ST(0) through PushX87, or the saved flags. Leave ends the host function
 * through the row's epilogue. A handler that returns without Leave lets the host go on at the
 * row's continuation.
 */
#include "XSkillHookHandlers.h"

#include "ShortCodes.h"
#include "ExtraSkills.h"
#include "SkillLinking.h"
#include "SkillProgress.h"
#include "SkillReferences.h"
#include "StatsMenu.h"
#include "model/Player.h"
#include "model/TESObjectBOOK.h"
#include "model/TESSkill.h"
#include "patch/RowHelpers.h"

namespace ZEL::XSkills::Hooks {
namespace {

using Patch::Reg;
using Patch::Word;

// These are the x86 EFLAGS bits for carry, parity, adjust, zero, sign and overflow, at bits 0, 2,
// 4, 6, 7 and 11.
constexpr uint32_t kCarry = 0x001, kParity = 0x004, kAdjust = 0x010, kZero = 0x040, kSign = 0x080,
                   kOverflow = 0x800;
// Where the host keeps the new experience when it writes it.
constexpr size_t kNewExpWordAtEax = 0x0C / 4, kNewExpWordAtEcx = 0x14 / 4;

}  // namespace

// The result matches what `cmp byte, 0` leaves: carry, adjust and overflow are cleared, and the
// other flag bits are kept. For example, 0x03 sets only parity, because it has two set bits, while
// 0x80 sets only sign, because it has one.
uint32_t FlagsOfCompareWithZero(uint8_t value, uint32_t eflags) {
    eflags &= ~(kCarry | kParity | kAdjust | kZero | kSign | kOverflow);
    if (value == 0) eflags |= kZero;
    if (value & 0x80) eflags |= kSign;
    if (__builtin_parity(value) == 0) eflags |= kParity;  // an even count of set bits
    return eflags;
}

void AddFormCase(HookContext& context) {
    // Only AL is changed, so EAX 0x1234 becomes 0x1201. A form that is not taken returns without
    // Leave.
    if (AddFormToDataHandler(Reg<TESForm>(context.esi))) context.Leave((context.eax & ~0xFFu) | 1);
}

void RunDataHandlerClear(HookContext&) { DataHandler_Clear(); }
void RunDataHandlerPostLink(HookContext&) { DataHandler_PostLink(); }
void RunDataHandlerPostReload(HookContext&) { DataHandler_PostReload(); }

void CopyBookSkill(HookContext& context) {
    TESObjectBOOK::CopyTeachesSkill(Reg<::TESObjectBOOK>(context.esi), Reg<::TESObjectBOOK>(context.edi));
}

void LoadFormChunk(HookContext& context) {
    TESSkillEx::LoadAdditionalFormChunk(Reg<TESSkill>(context.esi), context.eax, Reg<ModFile>(context.edi));
}

void SkillFormOfEax(HookContext& context) { context.eax = Word(GetSkillForm(context.eax)); }
void SkillFormOfEbx(HookContext& context) { context.eax = Word(GetSkillForm(context.ebx)); }
void SkillFormOfEbp(HookContext& context) { context.eax = Word(GetSkillForm(context.ebp)); }

void MasteryOfValidSkill(HookContext& context) {
    // Leave(0) makes the host return mastery level 0.
    if (!IsValidSkill(context.edx)) context.Leave(0);
}

void CurrentExpOfEax(HookContext& context) { context.PushX87(Progress::GetCurrentExp(context.eax)); }
void CurrentExpOfEbp(HookContext& context) { context.PushX87(Progress::GetCurrentExp(context.ebp)); }
void RequiredExpOfEax(HookContext& context) { context.PushX87(Progress::GetRequiredExp(context.eax)); }

void SetCurrentExpOfEax(HookContext& context) {
    // kNewExpWordAtEax is word 3 of the stack, which is byte offset 0x0C.
    Progress::SetCurrentExp(context.eax, context.StackFloat(kNewExpWordAtEax));
}
void SetCurrentExpOfEcx(HookContext& context) {
    Progress::SetCurrentExp(context.ecx, context.StackFloat(kNewExpWordAtEcx));
}
void SetRequiredExpOfEax(HookContext& context) {
    // The popped x87 value is narrowed to float before it is stored.
    Progress::SetRequiredExp(context.eax, static_cast<float>(context.PopX87()));
}
void IncrementAdvancesOfEdx(HookContext& context) { Progress::IncrementAdvances(context.edx); }

void PlayerByteTestForBuiltinSkills(HookContext& context) {
    // A skill that is not built in yields 0, so the zero flag comes out set.
    const uint8_t byte = IsBuiltinSkill(context.ebp) ? Reg<Player>(context.esi)->skillUseTestByte : 0;
    context.eflags = FlagsOfCompareWithZero(byte, context.eflags);
}

void SkillProgressOfArgument(HookContext& context) {
    // Stack(1) is the word above the return address, which is the first argument at function
    // entry.
    context.PushX87(Progress::GetSkillProgress(context.Stack(1)));
}

void ValidSkillFlags(HookContext& context) {
    // Clearing the zero flag for a valid skill lets the je row that follows branch only for an
    // invalid one.
    if (IsValidSkill(context.eax))
        context.eflags &= ~kZero;
    else
        context.eflags |= kZero;
}

void ResetAllCurrentExp(HookContext&) { Progress::ResetAllCurrentExp(); }
void ResetAllAdvances(HookContext&) { Progress::ResetAllAdvances(); }

void UpdateSkillItem(HookContext& context) { StatsMenu::UpdateSkillItem(Reg<::StatsMenu>(context.esi), context.edi); }
void UpdateSkillsListOfEsi(HookContext& context) { StatsMenu::UpdateSkillsList(Reg<::StatsMenu>(context.esi)); }
void UpdateSkillsListOfEcx(HookContext& context) { StatsMenu::UpdateSkillsList(Reg<::StatsMenu>(context.ecx)); }
void SkillOfItemTile(HookContext& context) {
    // When no skill matches the tile, EBP keeps the host's value.
    if (TESSkill* skill = StatsMenu::GetSkillFromTile(Reg<Tile>(context.edi))) context.ebp = skill->actorValue;
}

void ConvertFirstArgument(HookContext& context) { ShortCodeToActorValueInPlace(&context.Stack(1)); }
void FirstArgumentToEax(HookContext& context) { context.eax = ShortCodeToActorValue(context.Stack(1)); }
void ConvertEbx(HookContext& context) {
    context.ebx = ShortCodeToActorValue(context.ebx);
    context.esi = context.ecx;
}

}  // namespace ZEL::XSkills::Hooks
