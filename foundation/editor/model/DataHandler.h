#pragma once
// The editor's data handler, as far as its 21 built-in skill forms.
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"

struct TESSkill;

class DataHandler {
public:
    static constexpr uint32_t kSkillFormStride = 0xA0;

    // The handler behind the editor's global pointer (0xA0E064).
    static DataHandler* GetSingleton();
    // The built-in skill form of index 0..20 (actor value 12 + index), read in place.
    TESSkill* SkillForm(uint32_t index);

    uint8_t unk00[0xD8];
    uint8_t skillForms[ActorValueCode::SkillCount * kSkillFormStride];  // +0xD8 one form every 0xA0 bytes
};
static_assert(offsetof(DataHandler, skillForms) == 0xD8);
