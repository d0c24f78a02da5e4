#include "SkillProgress.h"

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "model/Player.h"

namespace ZEL::XSkills::Progress {
namespace {

constexpr float kNoCurrentExp = 0.0f, kNoRequiredExp = 1.0f, kNoProgress = 0.0f;

// The value's ExtraSkill, or null: a value that does not resolve, or a built-in
// one while nothing is linked, has none.
ExtraSkill* SkillOf(uint32_t value) {
    uint32_t resolved = value;
    if (!ResolveSkillActorValue(&resolved)) return nullptr;
    return GetExtraSkill(resolved);
}

}  // namespace

float GetCurrentExp(uint32_t value) {
    ExtraSkill* skill = SkillOf(value);
    return skill && skill->currentExp ? *skill->currentExp : kNoCurrentExp;
}

void SetCurrentExp(uint32_t value, float exp) {
    ExtraSkill* skill = SkillOf(value);
    if (skill && skill->currentExp) *skill->currentExp = exp;
}

float GetRequiredExp(uint32_t value) {
    ExtraSkill* skill = SkillOf(value);
    return skill && skill->requiredExp ? *skill->requiredExp : kNoRequiredExp;
}

void SetRequiredExp(uint32_t value, float exp) {
    ExtraSkill* skill = SkillOf(value);
    if (skill && skill->requiredExp) *skill->requiredExp = exp;
}

// As the host divides: a requirement of 0 gives what the division gives.
float GetSkillProgress(uint32_t value) {
    ExtraSkill* skill = SkillOf(value);
    if (!skill || !skill->currentExp || !skill->requiredExp) return kNoProgress;
    return *skill->currentExp / *skill->requiredExp;
}

void IncrementAdvances(uint32_t value) {
    ExtraSkill* skill = SkillOf(value);
    if (skill && skill->advances) ++*skill->advances;
}

void ResetAllCurrentExp() {
    for (const auto& [actorValue, skill] : ExtraSkillMap())
        if (skill && skill->currentExp) *skill->currentExp = 0.0f;
}

void ResetAllAdvances() {
    for (const auto& [actorValue, skill] : ExtraSkillMap())
        if (skill && skill->advances) *skill->advances = 0;
}

// The host's own update computes each requirement and writes it through the
// patched store of Player::UpdateSkill.
void __cdecl UpdateAllSkills() {
    Player* player = Player::GetSingleton();
    if (!player) return;
    for (const auto& [actorValue, skill] : ExtraSkillMap())
        if (skill) player->UpdateSkill(actorValue);
}

}  // namespace ZEL::XSkills::Progress
