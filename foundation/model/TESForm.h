#pragma once
// The host's base of every game form, as far as the program reads it, with the
// host's lookups by id and the file a form comes from.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"

class ModFile;

struct TESForm {
    // The host's virtual table as far as the program calls it; the derived
    // forms' tables go on behind it.
    struct Vtable {
        void* slot0[4];
        void(__thiscall* slot4)(TESForm* self, uint32_t argument);  // 4 (+0x10) what it does is the host's
        void* slot5[48];
        const char*(__thiscall* getEditorID)(TESForm* self);                  // 53 (+0xD4)
        bool(__thiscall* setEditorID)(TESForm* self, const char* editorID);  // 54 (+0xD8)
    };

    // The loaded form of that id, or null.
    static TESForm* LookupByID(uint32_t formID);
    // The id is one of the host's built-in forms.
    static bool IsBuiltinFormID(uint32_t formID);

    // The plugin file the form comes from.
    ModFile* GetFile();
    // The rest of the form's save, after the program's extra subrecords.
    void FinishSave();
    // The form's editor ID through its virtual getter (+0xD4); the game keeps none
    // of its own, so this is "" unless a plugin keeps them.
    const char* GetEditorID();
    // The form's virtual function at index 4 (+0x10), one argument; what it does is the host's.
    void VirtualSlot4(uint32_t argument);

    const Vtable* vtable;       // +0x00
    uint8_t typeID;             // +0x04 FormType
    uint8_t pad05[3];
    uint32_t flags;             // +0x08 FormFlag
    uint32_t formID;            // +0x0C the high byte is the file's index; 0xFF: made at run time
};
static_assert(offsetof(TESForm, typeID) == 0x04);
static_assert(offsetof(TESForm, flags) == 0x08);
static_assert(offsetof(TESForm, formID) == 0x0C);
static_assert(sizeof(TESForm) == 0x10);
HOST_OFFSET(TESForm::Vtable, slot4, 0x10)
HOST_OFFSET(TESForm::Vtable, getEditorID, 0xD4)
HOST_OFFSET(TESForm::Vtable, setEditorID, 0xD8)
static_assert(sizeof(TESForm::Vtable) == 55 * 4);
