#pragma once
// The host's skill form: its description, icon and the actor value it stands for.
#include <cstddef>
#include <cstdint>

#include "model/BSStringT.h"
#include "model/TESForm.h"

// The description part of a form: its text comes from a virtual function.
struct TESDescription {
    // Virtual slot 4 (+0x10) with (0, the chunk "DESC" as a little-endian word).
    const char* GetText();

    const void* const* vtable;  // +0x00
    uint8_t unk04[0x08];
};
static_assert(sizeof(TESDescription) == 0x0C);

struct TESSkill : TESForm {
    uint8_t pad10[0x08];
    TESDescription description;  // +0x18
    BSStringT iconPath;          // +0x24
    uint32_t actorValue;         // +0x2C
    uint32_t governingAttribute;  // +0x30 0..7, an attribute's actor value
    uint32_t specialization;     // +0x34 compared with a class's
    float useValues[2];          // +0x38 the experience of one use, by use index 0 and 1
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(TESSkill, description) == 0x18);
static_assert(offsetof(TESSkill, iconPath) == 0x24);
static_assert(offsetof(TESSkill, actorValue) == 0x2C);
static_assert(offsetof(TESSkill, governingAttribute) == 0x30);
static_assert(offsetof(TESSkill, specialization) == 0x34);
static_assert(offsetof(TESSkill, useValues) == 0x38);
#pragma GCC diagnostic pop
