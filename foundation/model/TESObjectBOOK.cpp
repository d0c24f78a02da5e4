/*
 * Casts a form to a book through the host's run-time type information, and forwards BaseCall's two
 * words to the host routine.
 */
#include "model/TESObjectBOOK.h"

#include "host/GameAddresses.h"

TESObjectBOOK* TESObjectBOOK::FromForm(TESForm* form) {
    return static_cast<TESObjectBOOK*>(Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESForm.get(),
                                                               Host::TypeDescriptor::TESObjectBOOK.get(), 0));
}

uint32_t TESObjectBOOK::BaseCall(uint32_t first, uint32_t second) {
    return Host::TESObjectBOOK::BaseCall(this, first, second);
}
