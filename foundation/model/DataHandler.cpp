/*
 * Reaches the host's data handler through its global pointer and finds skill forms either by host
 * lookup or by offset into the in-place array.
 */
#include "model/DataHandler.h"

#include "host/GameAddresses.h"

DataHandler* DataHandler::GetSingleton() { return *Host::DataHandler::Instance; }

TESSkill* DataHandler::GetSkill(uint32_t key) { return Host::DataHandler::GetSkill(this, key); }

TESSkill* DataHandler::SkillForm(uint32_t index) {
    // Index 3 gives the form at skillForms + 0x120; any index from the count upward gives null.
    return index < ActorValueCode::SkillCount ? reinterpret_cast<TESSkill*>(skillForms + index * kSkillFormStride)
                                              : nullptr;
}
