#include "ExtraSkill.h"

#include "ShortCodes.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/Player.h"
#include "model/TESForm.h"

namespace ZEL::XSkills {

ExtraSkill::ExtraSkill(TESSkill* skillForm, uint32_t value, uint8_t code)
    : form(skillForm), actorValue(value), shortCode(code), references() {
    Player* player = Player::GetSingleton();
    if (IsBuiltinSkill(actorValue) && player && shortCode < ActorValueCode::SkillCount) {
        advances = &player->skillAdvances[shortCode];
        currentExp = &player->skillExperience[shortCode];
        requiredExp = &player->skillRequiredExperience[shortCode];
    }
}

ExtraSkill::~ExtraSkill() {
    references.RemoveAll();
    delete own_;
}

void ExtraSkill::GiveOwnCells() {
    if (own_) return;
    own_ = new OwnCells;
    advances = &own_->advances;
    currentExp = &own_->currentExp;
    requiredExp = &own_->requiredExp;
}

bool ExtraSkill::AddFormReference(TESForm* reference) {
    constexpr const char* kFunction = "ZEL::XSkills::ExtraSkill::AddFormReference";
    if (reference && (reference->flags & FormFlag::Bit4000)) return false;
    LOG(LogLevel::Debug, kFunction, "ExtraSkill::AddFormReference() for %p w/ %d", this, shortCode);
    if (!reference || references.Contains(reference)) return false;
    LOG(LogLevel::Debug, kFunction, "\tAdd form reference %08X w/ formID %08X and editorId %s",
        reinterpret_cast<uint32_t>(reference), reference->formID, reference->GetEditorID());
    references.PushFront(reference);
    return true;
}

bool ExtraSkill::RemoveFormReference(TESForm* reference) {
    constexpr const char* kFunction = "ZEL::XSkills::ExtraSkill::RemoveFormReference";
    LOG(LogLevel::Debug, kFunction, "ExtraSkill::RemoveFormReference() for %p w/ %d", this, shortCode);
    if (!reference || references.Empty() || !references.Contains(reference)) return false;
    LOG(LogLevel::Debug, kFunction, "\tRemove form reference %08X w/ formID %08X and editorId %s",
        reinterpret_cast<uint32_t>(reference), reference->formID, reference->GetEditorID());
    references.Remove(reference);
    return true;
}

}  // namespace ZEL::XSkills
