/*
 * Fills or reads a perk text's dialog control through its own virtual functions at byte offsets
 * 0x28 and 0x2C, table indices 10 and 11.
 */
#include "model/TESSkill.h"

namespace {
constexpr uint32_t kFillSlot = 0x28 / 4, kReadSlot = 0x2C / 4;

void CallSlot(TESSkillPerkText* perk, uint32_t slot, HWND dialog) {
    reinterpret_cast<void(__thiscall*)(TESSkillPerkText*, HWND)>(perk->vtable[slot])(perk, dialog);
}
}  // namespace

void TESSkillPerkText::SetInDialog(HWND dialog) { CallSlot(this, kFillSlot, dialog); }
void TESSkillPerkText::GetFromDialog(HWND dialog) { CallSlot(this, kReadSlot, dialog); }
