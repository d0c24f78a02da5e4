/*
 * Routes every skill-form lookup through one replaceable pointer that starts at, and falls back
 * to, the host's lookup, so SkillForm never calls through null.
 */
#include "ports/SkillForms.h"

#include "host/GameDataConstants.h"
#include "model/ActorValue.h"
#include "model/DataHandler.h"

namespace PluginCore::Ports {
namespace {
SkillFormLookup g_lookup = HostSkillForm;
}  // namespace

TESSkill* HostSkillForm(uint32_t value) {
    const uint32_t key = ActorValue::Convert(ActorValueCode::SkillKeyKind, value);
    return DataHandler::GetSingleton()->GetSkill(key);
}

void SetSkillFormLookup(SkillFormLookup lookup) { g_lookup = lookup ? lookup : HostSkillForm; }

TESSkill* SkillForm(uint32_t value) { return g_lookup(value); }
}  // namespace PluginCore::Ports
