#include "model/TESSkill.h"

namespace {
constexpr uint32_t kTextSlot = 0x10 / 4;
constexpr uint32_t kDescriptionChunk = 0x43534544;  // "DESC"
}  // namespace

const char* TESDescription::GetText() {
    using Slot = const char*(__thiscall*)(TESDescription*, uint32_t, uint32_t);
    return reinterpret_cast<Slot>(vtable[kTextSlot])(this, 0, kDescriptionChunk);
}
