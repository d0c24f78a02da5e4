#pragma once
// The host's class form, as far as the skills read it: its specialization and
// its seven major skills.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

struct ClassForm : TESForm {
    static constexpr size_t kMajorSkillCount = 7;

    uint8_t pad10[0x30];
    uint32_t specialization;                 // +0x40 compared with a skill form's
    uint32_t majorSkills[kMajorSkillCount];  // +0x44 a built-in skill's actor value, an extra skill's dynamic code
};
HOST_OFFSET(ClassForm, specialization, 0x40)
HOST_OFFSET(ClassForm, majorSkills, 0x44)
