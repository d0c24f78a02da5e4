/*
 * Thin wrappers over the host's form lookups, its save step and two of the form's virtual calls.
 */
#include "model/TESForm.h"

#include "host/GameAddresses.h"

TESForm* TESForm::LookupByID(uint32_t formID) { return Host::TESForm::LookupByID(formID); }

bool TESForm::IsBuiltinFormID(uint32_t formID) { return Host::TESForm::IsBuiltinFormID(formID); }

ModFile* TESForm::GetFile() { return Host::TESForm::GetFile(this, -1); }  // -1: the file it comes from

void TESForm::FinishSave() { Host::TESForm::FinishSave(this); }

const char* TESForm::GetEditorID() {
    const char* id = vtable->getEditorID(this);
    // A null from the virtual getter becomes an empty string, so callers can use the result
    // without checking it.
    return id ? id : "";
}

void TESForm::VirtualSlot4(uint32_t argument) { vtable->slot4(this, argument); }
