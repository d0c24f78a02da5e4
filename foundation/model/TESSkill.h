#pragma once
// The host's skill form: its description, icon and the actor value it stands for.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/BSStringT.h"
#include "model/TESForm.h"

// The description part of a form: its text comes from a virtual function.
struct TESDescription {
    struct Vtable {
        void* slot0[4];
        // 4 (+0x10): the text of a chunk of the form's record.
        const char*(__thiscall* getText)(TESDescription* self, uint32_t zero, uint32_t chunk);
    };

    // Virtual slot 4 with (0, the chunk "DESC" as a little-endian word).
    const char* GetText();

    const Vtable* vtable;  // +0x00
    uint8_t unk04[0x08];
};
static_assert(sizeof(TESDescription) == 0x0C);
HOST_OFFSET(TESDescription::Vtable, getText, 0x10)

struct TESSkill : TESForm {
    uint8_t pad10[0x08];
    TESDescription description;  // +0x18
    BSStringT iconPath;          // +0x24
    uint32_t actorValue;         // +0x2C
    uint32_t governingAttribute;  // +0x30 0..7, an attribute's actor value
    uint32_t specialization;     // +0x34 compared with a class's
    float useValues[2];          // +0x38 the experience of one use, by use index 0 and 1
};
HOST_OFFSET(TESSkill, description, 0x18)
HOST_OFFSET(TESSkill, iconPath, 0x24)
HOST_OFFSET(TESSkill, actorValue, 0x2C)
HOST_OFFSET(TESSkill, governingAttribute, 0x30)
HOST_OFFSET(TESSkill, specialization, 0x34)
HOST_OFFSET(TESSkill, useValues, 0x38)
