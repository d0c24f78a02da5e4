#pragma once
// The host's NPC form, as far as its AI part.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESAIForm.h"
#include "model/TESForm.h"

struct TESNPC : TESForm {
    // The form as an NPC through the host's run-time type cast; null for any other form.
    static TESNPC* FromForm(TESForm* form);

    uint8_t pad10[0x58];
    TESAIForm aiForm;  // +0x68 its AI part
};
HOST_OFFSET(TESNPC, aiForm, 0x68)
