#pragma once
// The editor's book form: the skill it teaches, the call the editor makes on it
// when it saves its data, and the function its virtual slot at 0x954520 held.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

struct TESObjectBOOK : TESForm {
    // The form as a book through the editor's run-time type cast; null for any other form.
    static TESObjectBOOK* FromForm(TESForm* form);
    // The editor's call at 0x517063 (0x495540), the two arguments handed on.
    uint32_t BaseCall(uint32_t first, uint32_t second);
    // The editor's own function of the book's slot at 0x954520 (0x496400).
    void VirtualBase();

    uint8_t pad10[0xCC];
    uint8_t bookFlags;    // +0xDC copied with the taught skill when a book is copied
    uint8_t skillTaught;  // +0xDD the skill code the book teaches
};
HOST_OFFSET(TESObjectBOOK, bookFlags, 0xDC)
HOST_OFFSET(TESObjectBOOK, skillTaught, 0xDD)
