/*
 * Forwards a form's lookups, file, save step and dialog code to editor functions, and calls its
 * editor ID getter and slot 13 through the form's own virtual table.
 */
#include "model/TESForm.h"

#include "host/EditorAddresses.h"

TESForm* TESForm::LookupByID(uint32_t formID) { return EditorHost::LookupFormByID(formID); }

bool TESForm::IsBuiltinFormID(uint32_t formID) { return EditorHost::IsBuiltinFormID(formID); }

ModFile* TESForm::GetFile() { return EditorHost::TESForm_GetFile(this, -1); }  // -1: the file it comes from

void TESForm::FinishSave() { EditorHost::TESForm_FinishSave(this); }

const char* TESForm::GetEditorID() {
    const char* id = vtable->getEditorID(this);
    // Never null for the caller, so the result can be printed or compared directly.
    return id ? id : "";
}

void TESForm::VirtualSlot13(uint32_t argument) { vtable->slot13(this, argument); }

void TESForm::SetInDialog(HWND dialog) { EditorHost::TESForm_SetInDialog(this, dialog); }
void TESForm::GetFromDialog(HWND dialog) { EditorHost::TESForm_GetFromDialog(this, dialog); }
