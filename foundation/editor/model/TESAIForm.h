#pragma once
// The AI part of the editor's NPC forms: the trained skill and the list the
// editor empties at 0x48C6C0; its saved AI data are the 12 bytes from +4.
#include <cstddef>
#include <cstdint>

#include "model/SimpleList.h"

struct TESForm;

struct TESAIForm {
    static constexpr uint32_t kSavedDataSize = 12;

    // The editor's setter (0x48C7D0), which runs the program's once patched.
    void SetTrainingSkill(uint32_t skill);
    // The form the AI part belongs to, through the editor's run-time type cast; null when none.
    TESForm* OwnerForm();

    const void* vtable;      // +0x00
    uint8_t savedData[0x08];  // +0x04 the first 8 of the saved AI data
    uint8_t trainingSkill;   // +0x0C the trained skill's short code
    uint8_t trainingLevel;   // +0x0D
    uint8_t pad0E[0x02];
    SimpleList<void*> list;  // +0x10
};
static_assert(offsetof(TESAIForm, savedData) == 0x04);
static_assert(offsetof(TESAIForm, trainingSkill) == 0x0C);
static_assert(offsetof(TESAIForm, list) == 0x10);
