/*
 * Reaches the editor's book functions: a run-time type cast from any form, the data call with both
 * arguments handed on, and the base virtual function, each run on this book.
 */
#include "model/TESObjectBOOK.h"

#include "host/EditorAddresses.h"

TESObjectBOOK* TESObjectBOOK::FromForm(TESForm* form) {
    return static_cast<TESObjectBOOK*>(EditorHost::DynamicCast(form, 0, EditorHost::TypeDescriptor_TESForm.get(),
                                                               EditorHost::TypeDescriptor_TESObjectBOOK.get(), 0));
}

uint32_t TESObjectBOOK::BaseCall(uint32_t first, uint32_t second) {
    return EditorHost::BookDataCall(this, first, second);
}

void TESObjectBOOK::VirtualBase() { EditorHost::BookVirtualBase(this); }
