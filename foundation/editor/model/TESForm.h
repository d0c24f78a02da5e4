#pragma once
// The editor's base of every form, as far as the program reads it: the same first
// 16 bytes as the game's, its own virtual table, the editor's lookups by id, the
// file a form comes from, its save's final step and its base dialog code.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"

class ModFile;

struct TESForm {
    // The editor's virtual table as far as the program calls it.
    struct Vtable {
        void* slot0[13];
        void(__thiscall* slot13)(TESForm* self, uint32_t argument);  // 13 (+0x34) what it does is the editor's
        void* slot14[36];
        const char*(__thiscall* getEditorID)(TESForm* self);  // 50 (+0xC8)
    };

    // The loaded form of that id, or null.
    static TESForm* LookupByID(uint32_t formID);
    // The id is one of the editor's built-in forms.
    static bool IsBuiltinFormID(uint32_t formID);

    // The plugin file the form comes from.
    ModFile* GetFile();
    // The rest of the form's save, after the program's extra subrecords.
    void FinishSave();
    // The form's editor ID through its virtual getter (+0xC8); "" when it answers none.
    const char* GetEditorID();
    // The form's virtual function at index 13 (+0x34), one argument: what the
    // editor's data clear leaves to each extra skill form. What it does is the editor's.
    void VirtualSlot13(uint32_t argument);
    // The editor's dialog code every form shares (a skill's description and icon).
    void SetInDialog(HWND dialog);
    void GetFromDialog(HWND dialog);

    const Vtable* vtable;       // +0x00
    uint8_t typeID;             // +0x04 FormType
    uint8_t pad05[3];
    uint32_t flags;             // +0x08 FormFlag; 0x02: from the active file
    uint32_t formID;            // +0x0C
};
static_assert(offsetof(TESForm, typeID) == 0x04);
static_assert(offsetof(TESForm, flags) == 0x08);
static_assert(offsetof(TESForm, formID) == 0x0C);
static_assert(sizeof(TESForm) == 0x10);

HOST_OFFSET(TESForm::Vtable, slot13, 0x34)
HOST_OFFSET(TESForm::Vtable, getEditorID, 0xC8)

namespace FormFlag {
constexpr uint32_t FromActiveFile = 0x02;  // the editor's: the form belongs to the active file
}  // namespace FormFlag
