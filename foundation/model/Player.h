#pragma once
// The host's player: the progress of the 21 built-in skills, trainings, gold,
// the current cell, the active quest with its targets, and the host's skill updates.
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"
#include "model/Actor.h"
#include "model/SimpleList.h"

struct Cell;
struct ClassForm;
struct TESQuest;
struct QuestTarget;

struct Player : Actor {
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
    uint8_t pad600[0x1A4];
    float skillRequiredExperience[ActorValueCode::SkillCount];  // +0x7A4
};
// Byte offsets of the player's virtual functions the program calls.
namespace PlayerSlot {
constexpr uint32_t SetSkillLevel = 0x290;
constexpr uint32_t UseSkill = 0x39C;
}  // namespace PlayerSlot
static_assert(PlayerSlot::SetSkillLevel / 4 == 164 && PlayerSlot::UseSkill / 4 == 231);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(Player, skillExperience) == 0x130);
static_assert(offsetof(Player, majorSkillAdvances) == 0x184);
static_assert(offsetof(Player, skillAdvances) == 0x188);
static_assert(offsetof(Player, trainingsAtLevel) == 0x5BC);
static_assert(offsetof(Player, activeQuest) == 0x5F4);
static_assert(offsetof(Player, questTargets) == 0x5F8);
static_assert(offsetof(Player, skillRequiredExperience) == 0x7A4);
#pragma GCC diagnostic pop
