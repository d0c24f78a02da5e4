#include "model/TESAIForm.h"

#include "host/GameAddresses.h"

TESAIForm* TESAIForm::FromNPC(TESForm* form) {
    return static_cast<TESAIForm*>(Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESNPC.get(),
                                                           Host::TypeDescriptor::TESAIForm.get(), 0));
}

bool TESAIForm::HasServiceFlags(uint32_t mask) { return Host::TESAIForm::HasServiceFlags(this, mask); }

uint8_t TESAIForm::GetTrainingSkill() { return Host::TESAIForm::GetTrainingSkill(this); }

void TESAIForm::SetTrainingSkill(uint32_t skill) { Host::TESAIForm::SetTrainingSkill(this, skill); }

uint8_t TESAIForm::GetTrainingLevel() { return Host::TESAIForm::GetTrainingLevel(this); }
