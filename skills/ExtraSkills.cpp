/*
 * Keeps the skill registries as file statics behind accessors: linked ExtraSkills keyed by actor
 * value, the host-heap list of extra skill forms, and the linked flag.
 */
#include "ExtraSkills.h"

#include "ExtraSkill.h"
#include "ShortCodes.h"

namespace ZEL::XSkills {
namespace {

// The list's nodes go back to the host heap when the module unloads.
struct ExtraSkillListHolder {
    SimpleList<TESSkill*> list{};
    ~ExtraSkillListHolder() { list.RemoveAll(); }
};

ExtraSkillListHolder g_extraSkillList;
std::map<uint32_t, ExtraSkill*> g_extraSkills;
bool g_linked = false;

}  // namespace

std::map<uint32_t, ExtraSkill*>& ExtraSkillMap() { return g_extraSkills; }
SimpleList<TESSkill*>& ExtraSkillList() { return g_extraSkillList.list; }
bool& Linked() { return g_linked; }

bool ActorValueToShortCodeInPlace(uint32_t* value) {
    // Values 12..32 return true unchanged; anything else must resolve to a linked actor value
    // before it becomes its dynamic code.
    if (IsBuiltinSkill(*value)) return true;
    if (!ResolveSkillActorValue(value)) return false;
    *value = ActorValueToShortCode(*value, true);
    return true;
}

ExtraSkill* GetExtraSkill(uint32_t value) {
    if (!ResolveSkillActorValue(&value)) return nullptr;
    auto found = g_extraSkills.find(value);
    return found == g_extraSkills.end() ? nullptr : found->second;
}

}  // namespace ZEL::XSkills
