// The game's ExtraSkill: its progress cells, and whether the player's class counts it a major skill.
#include "ExtraSkill.h"

#include "ShortCodes.h"
#include "ExtraSkills.h"
#include "host/GameDataConstants.h"
#include "model/ClassForm.h"
#include "model/Player.h"

namespace ZEL::XSkills {

// Only a built-in skill, with a player present and a short code below the skill count, binds its
// cells to the player's arrays at that index; otherwise the constructor leaves them unset.
ExtraSkill::ExtraSkill(TESSkill* skillForm, uint32_t value, uint8_t code) : ExtraSkillBase(skillForm, value, code) {
    Player* player = Player::GetSingleton();
    if (IsBuiltinSkill(actorValue) && player && shortCode < ActorValueCode::SkillCount) {
        advances = &player->skillAdvances[shortCode];
        currentExp = &player->skillExperience[shortCode];
        requiredExp = &player->skillRequiredExperience[shortCode];
    }
}

ExtraSkill::~ExtraSkill() { delete own_; }

// Allocates once, and a second call keeps the first cells; it repoints all three pointers, even
// away from player arrays the constructor bound.
void ExtraSkill::GiveOwnCells() {
    if (own_) return;
    own_ = new OwnCells;
    advances = &own_->advances;
    currentExp = &own_->currentExp;
    requiredExp = &own_->requiredExp;
}

bool ExtraSkill::IsMajorSkill() const {
    Player* player = Player::GetSingleton();
    ClassForm* playerClass = player ? player->GetClass() : nullptr;
    if (!playerClass) return false;
    uint32_t value = actorValue;
    // A copy is converted, so actorValue is left as it is; a value with no short code is never
    // major.
    if (!ActorValueToShortCodeInPlace(&value)) return false;
    for (uint32_t major : playerClass->majorSkills)
        if (major == value) return true;
    return false;
}

}  // namespace ZEL::XSkills
