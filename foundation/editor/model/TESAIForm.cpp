/*
 * Hands the AI part's training skill to the editor's setter and casts between editor classes with
 * the editor's run-time type information.
 */
#include "model/TESAIForm.h"

#include "host/EditorAddresses.h"
#include "model/TESNPC.h"

void TESAIForm::SetTrainingSkill(uint32_t skill) { EditorHost::TESAIForm_SetTrainingSkill(this, skill); }

TESForm* TESAIForm::OwnerForm() {
    return static_cast<TESForm*>(EditorHost::DynamicCast(this, 0, EditorHost::TypeDescriptor_TESAIForm.get(),
                                                         EditorHost::TypeDescriptor_TESForm.get(), 0));
}

TESNPC* TESNPC::FromForm(TESForm* form) {
    // The same editor cast in the other direction, from a form to an NPC.
    return static_cast<TESNPC*>(EditorHost::DynamicCast(form, 0, EditorHost::TypeDescriptor_TESForm.get(),
                                                        EditorHost::TypeDescriptor_TESNPC.get(), 0));
}
