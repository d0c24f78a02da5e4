#pragma once
// The host's data handler: the list of quests and the built-in skill forms.
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"
#include "model/SimpleList.h"

struct TESSkill;
struct TESQuest;

class DataHandler {
public:
    static constexpr uint32_t kSkillFormStride = 0x60;

    // The handler behind the host's global pointer.
    static DataHandler* GetSingleton();
    // The built-in skill form for a key of ActorValue::Convert(SkillKeyKind, actor value).
    TESSkill* GetSkill(uint32_t key);
    // The built-in skill form of index 0..20 (actor value 12 + index), read in place.
    TESSkill* SkillForm(uint32_t index);

    uint8_t unk00[0x84];
    SimpleList<TESQuest*> quests;  // +0x84 every quest, in the host's order
    uint8_t unk8C[0x4C];
    uint8_t skillForms[ActorValueCode::SkillCount * kSkillFormStride];  // +0xD8 one form every 0x60 bytes
};
static_assert(offsetof(DataHandler, quests) == 0x84);
static_assert(offsetof(DataHandler, skillForms) == 0xD8);
