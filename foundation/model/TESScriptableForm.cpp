/*
 * Finds a form's scriptable part through the host's run-time cast, starting from a quest or from
 * any form; each cast names the source type that matches its argument's type.
 */
#include "model/TESScriptableForm.h"

#include "host/GameAddresses.h"

TESScriptableForm* TESScriptableForm::OfQuest(TESQuest* quest) {
    return static_cast<TESScriptableForm*>(Host::RTTI::DynamicCast(
        quest, 0, Host::TypeDescriptor::TESQuest.get(), Host::TypeDescriptor::TESScriptableForm.get(), 0));
}

TESScriptableForm* TESScriptableForm::OfForm(TESForm* form) {
    return static_cast<TESScriptableForm*>(Host::RTTI::DynamicCast(
        form, 0, Host::TypeDescriptor::TESForm.get(), Host::TypeDescriptor::TESScriptableForm.get(), 0));
}
