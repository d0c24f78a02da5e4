#include "model/TESForm.h"

#include "host/GameAddresses.h"

TESForm* TESForm::LookupByID(uint32_t formID) { return Host::TESForm::LookupByID(formID); }

bool TESForm::IsBuiltinFormID(uint32_t formID) { return Host::TESForm::IsBuiltinFormID(formID); }

ModFile* TESForm::GetFile() { return Host::TESForm::GetFile(this, -1); }  // -1: the file it comes from

void TESForm::FinishSave() { Host::TESForm::FinishSave(this); }

const char* TESForm::GetEditorID() {
    auto getter = reinterpret_cast<const char*(__thiscall*)(TESForm*)>(vtable[TESFormSlot::GetEditorID / 4]);
    const char* id = getter(this);
    return id ? id : "";
}

void TESForm::VirtualSlot4(uint32_t argument) {
    reinterpret_cast<void(__thiscall*)(TESForm*, uint32_t)>(vtable[TESFormSlot::Slot4 / 4])(this, argument);
}
