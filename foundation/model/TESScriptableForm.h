#pragma once
// The scriptable part of a host form (a quest, a reference's base form): the
// script the form runs. Reached only through the host's run-time type cast,
// which finds the part inside the form.
#include <cstddef>
#include <cstdint>

#include "model/TESForm.h"
#include "model/TESQuest.h"

struct Script;

struct TESScriptableForm {
    // The quest's scriptable part; null when the cast finds none.
    static TESScriptableForm* OfQuest(TESQuest* quest);
    // The scriptable part of any form; null when it has none.
    static TESScriptableForm* OfForm(TESForm* form);

    const void* vtable;  // +0x00
    Script* script;      // +0x04 null when the form runs none
};
static_assert(offsetof(TESScriptableForm, script) == 0x04);
