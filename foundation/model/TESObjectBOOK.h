#pragma once
// The host's book form: the skill it teaches, and the host routine its code
// calls at 0x4B52BA (wrapped by the program).
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

struct TESObjectBOOK : TESForm {
    // The form as a book through the host's run-time type cast; null for any other form.
    static TESObjectBOOK* FromForm(TESForm* form);
    uint32_t BaseCall(uint32_t first, uint32_t second);

    uint8_t pad10[0x78];
    uint8_t bookFlags;    // +0x88 copied with the taught skill when a book is copied
    uint8_t skillTaught;  // +0x89 the skill code the book teaches
};
HOST_OFFSET(TESObjectBOOK, bookFlags, 0x88)
HOST_OFFSET(TESObjectBOOK, skillTaught, 0x89)
