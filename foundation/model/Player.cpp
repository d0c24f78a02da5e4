/*
 * Reaches the host's player through its global pointer and forwards the skill, class, gold and
 * cell queries to host functions. Setting a skill level and using a skill go instead through the
 * player's own virtual slots, read via Slots().
 */
#include "model/Player.h"

#include "host/GameAddresses.h"

Player* Player::GetSingleton() { return *Host::Player::Instance; }

float Player::GetSkillProgress(uint32_t actorValue) { return Host::Player::GetSkillProgress(this, actorValue); }

void Player::UpdateSkill(uint32_t actorValue) { Host::Player::UpdateSkill(this, actorValue); }

void Player::UpdateSkills() { Host::Player::UpdateSkills(this); }

ClassForm* Player::GetClass() { return Host::Player::GetClass(this); }

int32_t Player::GetGold() { return Host::Player::GetGold(this); }

Cell* Player::GetCurrentCell() { return Host::Player::GetCurrentCell(this); }

void Player::SetSkillLevel(uint32_t actorValue, int32_t level) { Slots()->setSkillLevel(this, actorValue, level); }

void Player::UseSkill(uint32_t actorValue, uint32_t useIndex, float count) {
    Slots()->useSkill(this, actorValue, useIndex, count);
}
