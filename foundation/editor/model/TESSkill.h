#pragma once
// The editor's skill form: the actor value it stands for, its governing attribute,
// specialization and two use values, and its four perk texts, each shown in an
// edit control of the Skill dialog by a component of its own.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

// One perk text of a skill form: its virtual functions fill the dialog (+0x28) and read it back (+0x2C).
struct TESSkillPerkText {
    void SetInDialog(HWND dialog);
    void GetFromDialog(HWND dialog);

    const void* const* vtable;  // +0x00
    uint8_t unk04[0x0C];
};
static_assert(sizeof(TESSkillPerkText) == 0x10);

struct TESSkill : TESForm {
    static constexpr uint32_t kPerkTexts = 4;  // apprentice, journeyman, expert, master

    uint8_t pad10[0x3C];
    uint32_t actorValue;                    // +0x4C kept as the actor value, also for an extra skill
    uint32_t attribute;                     // +0x50 the governing attribute
    uint32_t specialization;                // +0x54
    float useValues[2];                     // +0x58, +0x5C
    TESSkillPerkText perkTexts[kPerkTexts];  // +0x60
};
HOST_OFFSET(TESSkill, actorValue, 0x4C)
HOST_OFFSET(TESSkill, attribute, 0x50)
HOST_OFFSET(TESSkill, specialization, 0x54)
HOST_OFFSET(TESSkill, useValues, 0x58)
HOST_OFFSET(TESSkill, perkTexts, 0x60)
