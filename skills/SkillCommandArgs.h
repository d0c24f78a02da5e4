#pragma once
// What the skill commands share: the skill argument of a "C" command (a code) or
// an "F" command (a skill form or token), its resolution to an actor value, and
// the execute wrapper that answers true whatever the worker did.
#include <cstdint>

#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "commands/CommandArgs.h"

struct TESForm;

namespace ZEL::XSkills::Commands {

using PluginCore::Commands::CommandArgs;

// A "C" skill: the number as the script gave it.
struct CodeSkill {
    uint32_t value = kNoActorValue;
    uint32_t* Output() { return &value; }
    uint32_t Number() const { return value; }
};

// An "F" skill: the form as the script gave it, as a number.
struct FormSkill {
    TESForm* form = nullptr;
    TESForm** Output() { return &form; }
    uint32_t Number() const { return GetActorValueFromForm(form); }
};

// The skill's actor value (a dynamic code turned into its skill's); false when
// it is no built-in or linked skill.
template <typename Skill>
bool Resolve(const Skill& skill, uint32_t& actorValue) {
    actorValue = skill.Number();
    return ResolveSkillActorValue(&actorValue);
}

}  // namespace ZEL::XSkills::Commands
