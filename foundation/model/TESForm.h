#pragma once
// The host's base of every game form, as far as the program reads it.
#include <cstddef>
#include <cstdint>

struct TESForm {
    const void* vtable;  // +0x00
    uint8_t typeID;      // +0x04 0x0B skill, 0x15 book, 0x1B the other plugin's actor-value token, 0x23 NPC
    uint8_t pad05[3];
    uint32_t flags;      // +0x08 0x20 deleted
    uint32_t formID;     // +0x0C the high byte is the file's index; 0xFF: made at run time
};
static_assert(offsetof(TESForm, typeID) == 0x04);
static_assert(offsetof(TESForm, flags) == 0x08);
static_assert(offsetof(TESForm, formID) == 0x0C);
