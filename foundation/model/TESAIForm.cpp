/*
 * Reaches an NPC form's AI part and its owner form through the host's run-time casts, and forwards
 * service and training queries to the host. A file-wide flag decides how GetTrainingSkill reads
 * the getter's answer, so it should be set before any skill is read.
 */
#include "model/TESAIForm.h"

#include "host/GameAddresses.h"
#include "model/TESNPC.h"

namespace {
bool g_wideTrainingSkill = false;
}  // namespace

TESAIForm* TESAIForm::FromNPC(TESForm* form) {
    return static_cast<TESAIForm*>(Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESNPC.get(),
                                                           Host::TypeDescriptor::TESAIForm.get(), 0));
}

void TESAIForm::SetTrainingSkillAnswersActorValue(bool wide) { g_wideTrainingSkill = wide; }

bool TESAIForm::HasServiceFlags(uint32_t mask) { return Host::TESAIForm::HasServiceFlags(this, mask); }

uint32_t TESAIForm::GetTrainingSkill() {
    const uint32_t eax = Host::TESAIForm::GetTrainingSkill(this);
    // Narrow mode keeps only the low byte, the part the host's getter answers in AL: an answer of
    // 0x1234 reads as 0x34.
    return g_wideTrainingSkill ? eax : eax & 0xFF;
}

void TESAIForm::SetTrainingSkill(uint32_t skill) { Host::TESAIForm::SetTrainingSkill(this, skill); }

uint8_t TESAIForm::GetTrainingLevel() { return Host::TESAIForm::GetTrainingLevel(this); }

TESForm* TESAIForm::OwnerForm() {
    return static_cast<TESForm*>(Host::RTTI::DynamicCast(this, 0, Host::TypeDescriptor::TESAIForm.get(),
                                                         Host::TypeDescriptor::TESForm.get(), 0));
}

TESNPC* TESNPC::FromForm(TESForm* form) {
    return static_cast<TESNPC*>(Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESForm.get(),
                                                        Host::TypeDescriptor::TESNPC.get(), 0));
}
