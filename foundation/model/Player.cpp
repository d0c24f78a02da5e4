#include "model/Player.h"

#include "host/GameAddresses.h"

Player* Player::GetSingleton() { return *Host::Player::Instance; }

float Player::GetSkillProgress(uint32_t actorValue) { return Host::Player::GetSkillProgress(this, actorValue); }

void Player::UpdateSkill(uint32_t actorValue) { Host::Player::UpdateSkill(this, actorValue); }

void Player::UpdateSkills() { Host::Player::UpdateSkills(this); }

ClassForm* Player::GetClass() { return Host::Player::GetClass(this); }

int32_t Player::GetGold() { return Host::Player::GetGold(this); }

Cell* Player::GetCurrentCell() { return Host::Player::GetCurrentCell(this); }

void Player::SetSkillLevel(uint32_t actorValue, int32_t level) {
    using Slot = void(__thiscall*)(Player*, uint32_t, int32_t);
    reinterpret_cast<Slot>(vtable[PlayerSlot::SetSkillLevel / 4])(this, actorValue, level);
}

void Player::UseSkill(uint32_t actorValue, uint32_t useIndex, float count) {
    using Slot = void(__thiscall*)(Player*, uint32_t, uint32_t, float);
    reinterpret_cast<Slot>(vtable[PlayerSlot::UseSkill / 4])(this, actorValue, useIndex, count);
}
