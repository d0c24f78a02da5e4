#pragma once
// The host's class form, as far as the skills read it: its specialization and
// its seven major skills.
#include <cstddef>
#include <cstdint>

#include "model/TESForm.h"

struct ClassForm : TESForm {
    static constexpr size_t kMajorSkillCount = 7;

    uint8_t pad10[0x30];
    uint32_t specialization;                 // +0x40 compared with a skill form's
    uint32_t majorSkills[kMajorSkillCount];  // +0x44 a built-in skill's actor value, an extra skill's dynamic code
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(ClassForm, specialization) == 0x40);
static_assert(offsetof(ClassForm, majorSkills) == 0x44);
#pragma GCC diagnostic pop
