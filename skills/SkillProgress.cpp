#include "SkillProgress.h"

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "model/Player.h"

namespace ZEL::XSkills::Progress {
namespace {

constexpr float kNoCurrentExp = 0.0f, kNoRequiredExp = 1.0f, kNoProgress = 0.0f;

// The value's cell, or null: a value that does not resolve, or a built-in one
// while nothing is linked, has no ExtraSkill and so no cells.
template <typename T>
T* CellOf(uint32_t value, T* ExtraSkill::*cell) {
    uint32_t resolved = value;
    if (!ResolveSkillActorValue(&resolved)) return nullptr;
    ExtraSkill* skill = GetExtraSkill(resolved);
    return skill ? skill->*cell : nullptr;
}

}  // namespace

float GetCurrentExp(uint32_t value) {
    const float* cell = CellOf(value, &ExtraSkill::currentExp);
    return cell ? *cell : kNoCurrentExp;
}

void SetCurrentExp(uint32_t value, float exp) {
    if (float* cell = CellOf(value, &ExtraSkill::currentExp)) *cell = exp;
}

float GetRequiredExp(uint32_t value) {
    const float* cell = CellOf(value, &ExtraSkill::requiredExp);
    return cell ? *cell : kNoRequiredExp;
}

void SetRequiredExp(uint32_t value, float exp) {
    if (float* cell = CellOf(value, &ExtraSkill::requiredExp)) *cell = exp;
}

// As the host divides: a requirement of 0 gives what the division gives.
float GetSkillProgress(uint32_t value) {
    const float* current = CellOf(value, &ExtraSkill::currentExp);
    const float* required = CellOf(value, &ExtraSkill::requiredExp);
    return current && required ? *current / *required : kNoProgress;
}

void IncrementAdvances(uint32_t value) {
    if (int32_t* cell = CellOf(value, &ExtraSkill::advances)) ++*cell;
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
