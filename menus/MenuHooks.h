#pragma once
// The menu fixes and patches: written once at start, in the table's order. Four
// fixes follow their INI settings; the text-edit boxes, the item-template names,
// the generic menu's preparation and the tracking of menus that open, close and
// reload are always in.
#include <cstdint>
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::Menus::Hooks {

// One step of the installer: its rows, in the order they are written.
struct PatchStep {
    const char* name;  // what it patches
    std::span<const Patch::Row> rows;
};
// The 13 steps with their 49 rows, in order.
std::span<const PatchStep> PatchSteps();

void PatchFactionRankText();
void PatchUIMessageDuration();
void PatchTextureCaseSensitivity();
void PatchTextEdit();
void PatchItemTemplateNames();
void PatchHUDActiveEffectLimit();
void PatchKeyConfig();

// The text given to the host for a rank without a name: the setting's text and
// 0x7F. It stays at one address for the life of the process.
const char* FactionRankText();
// The two durations the message hook uses, in seconds.
uint32_t DefaultMessageDuration();
uint32_t MaxMessageDuration();

// A case-insensitive strstr (letters A to Z): the answer points into `text`.
const char* __cdecl StrStrNoCase(const char* text, const char* part);
// Controls 0..28 but 17 can be configured.
bool __cdecl IsControlConfigurable(uint32_t control);
// Escape, the key left of 1, F1..F4 and 183 cannot be bound.
bool IsKeyAllowed(uint8_t scanCode);

}  // namespace ZEL::Menus::Hooks
