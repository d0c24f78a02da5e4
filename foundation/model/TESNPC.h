#pragma once
// The host's NPC form, as far as its AI part.
#include <cstddef>
#include <cstdint>

#include "model/TESAIForm.h"
#include "model/TESForm.h"

struct TESNPC : TESForm {
    // The form as an NPC through the host's run-time type cast; null for any other form.
    static TESNPC* FromForm(TESForm* form);

    uint8_t pad10[0x58];
    TESAIForm aiForm;  // +0x68 its AI part
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(TESNPC, aiForm) == 0x68);
#pragma GCC diagnostic pop
