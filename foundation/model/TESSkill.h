#pragma once
// The host's skill form: the actor value it stands for.
#include <cstddef>
#include <cstdint>

#include "model/TESForm.h"

struct TESSkill : TESForm {
    uint8_t pad10[0x1C];
    uint32_t actorValue;  // +0x2C
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(TESSkill, actorValue) == 0x2C);
#pragma GCC diagnostic pop
