#include "model/TESForm.h"

#include "host/EditorAddresses.h"

TESForm* TESForm::LookupByID(uint32_t formID) { return EditorHost::LookupFormByID(formID); }

bool TESForm::IsBuiltinFormID(uint32_t formID) { return EditorHost::IsBuiltinFormID(formID); }

ModFile* TESForm::GetFile() { return EditorHost::TESForm_GetFile(this, -1); }  // -1: the file it comes from

void TESForm::FinishSave() { EditorHost::TESForm_FinishSave(this); }

const char* TESForm::GetEditorID() {
    auto getter = reinterpret_cast<const char*(__thiscall*)(TESForm*)>(vtable[TESFormSlot::GetEditorID / 4]);
    const char* id = getter(this);
    return id ? id : "";
}

void TESForm::VirtualSlot13(uint32_t argument) {
    reinterpret_cast<void(__thiscall*)(TESForm*, uint32_t)>(vtable[TESFormSlot::Slot13 / 4])(this, argument);
}

void TESForm::SetInDialog(HWND dialog) { EditorHost::TESForm_SetInDialog(this, dialog); }
void TESForm::GetFromDialog(HWND dialog) { EditorHost::TESForm_GetFromDialog(this, dialog); }
