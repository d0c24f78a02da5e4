#pragma once
// The host's player: the progress of the 21 built-in skills, trainings, gold,
// the current cell, the active quest with its targets, and the host's skill updates.
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"
#include "host/HostLayout.h"
#include "model/Actor.h"
#include "model/SimpleList.h"

struct Cell;
struct ClassForm;
struct TESQuest;
struct QuestTarget;

struct Player : Actor {
    struct Vtable : Actor::Vtable {
        void* slot162[2];
        void(__thiscall* setSkillLevel)(Player* self, uint32_t actorValue, int32_t level);  // 164 (+0x290)
        void* slot165[66];
        // 231 (+0x39C): `count` uses of the skill's use index.
        void(__thiscall* useSkill)(Player* self, uint32_t actorValue, uint32_t useIndex, float count);
    };
    const Vtable* Slots() const { return static_cast<const Vtable*>(vtable); }

    // The player behind the host's global pointer.
    static Player* GetSingleton();

    // The skill's progress, an x87 result.
    float GetSkillProgress(uint32_t actorValue);
    void UpdateSkill(uint32_t actorValue);
    // The host's update of every skill, as after a co-save load.
    void UpdateSkills();
    // The player's class, or null.
    ClassForm* GetClass();
    int32_t GetGold();
    // The cell the player is in when not in a world space, or null.
    Cell* GetCurrentCell();
    // Virtual slot 164 (+0x290): the skill's level := level.
    void SetSkillLevel(uint32_t actorValue, int32_t level);
    // Virtual slot 231 (+0x39C): the host's use of a skill, `count` times the use of that index.
    void UseSkill(uint32_t actorValue, uint32_t useIndex, float count);

    uint8_t pad44[0xEC];
    float skillExperience[ActorValueCode::SkillCount];  // +0x130 index i: actor value 12 + i
    int32_t majorSkillAdvances;                         // +0x184 advances of the class's major skills
    int32_t skillAdvances[ActorValueCode::SkillCount];  // +0x188
    uint8_t pad1DC[0x3E0];
    uint32_t trainingsAtLevel;                          // +0x5BC times trained at the current level
    uint8_t pad5C0[0x34];
    TESQuest* activeQuest;                              // +0x5F4 null when none
    SimpleList<QuestTarget*> questTargets;              // +0x5F8 the active quest's, in order
    uint8_t pad600[0xE5];
    uint8_t skillUseTestByte;                           // +0x6E5 tested by the host's use of a skill
    uint8_t pad6E6[0xBE];
    float skillRequiredExperience[ActorValueCode::SkillCount];  // +0x7A4
};
HOST_OFFSET(Player::Vtable, setSkillLevel, 0x290)
HOST_OFFSET(Player::Vtable, useSkill, 0x39C)
static_assert(sizeof(Player::Vtable) == 232 * 4);

HOST_OFFSET(Player, skillExperience, 0x130)
HOST_OFFSET(Player, majorSkillAdvances, 0x184)
HOST_OFFSET(Player, skillAdvances, 0x188)
HOST_OFFSET(Player, trainingsAtLevel, 0x5BC)
HOST_OFFSET(Player, activeQuest, 0x5F4)
HOST_OFFSET(Player, questTargets, 0x5F8)
HOST_OFFSET(Player, skillUseTestByte, 0x6E5)
HOST_OFFSET(Player, skillRequiredExperience, 0x7A4)
