#pragma once
// Every skill the component knows after loading, and the lookups by value. A
// value is a built-in actor value 12..32, an extra skill's actor value or its
// dynamic code 0x60..0xFE. Between a data clear and the next linking nothing is
// found but the built-in check.
#include <cstdint>
#include <map>
#include <vector>

#include "arrays/ArrayElement.h"
#include "model/SimpleList.h"

struct TESSkill;

namespace ZEL::XSkills {

class ExtraSkill;

// One per linked skill, ascending by actor value (the built-in skills first); owns them.
std::map<uint32_t, ExtraSkill*>& ExtraSkillMap();
// The same keys, giving the skill form: the test for an actor value already used.
std::map<uint32_t, TESSkill*>& SkillFormMap();
// Every non-built-in skill form the host added to its data handler, in order
// (host-heap nodes, as the host keeps its lists).
SimpleList<TESSkill*>& ExtraSkillList();
// True from the last linking to the next data clear.
bool& Linked();

// A dynamic code becomes its actor value in place; true for 12..32 and for a
// linked skill's actor value, false for -1 and anything else.
bool ResolveSkillActorValue(uint32_t* value);
// 12..32 stay; a linked extra skill's actor value becomes its dynamic code.
bool ActorValueToShortCodeInPlace(uint32_t* value);
ExtraSkill* GetExtraSkill(uint32_t value);
// Every ExtraSkill on the value's actor value: GetExtraSkill's, and in the editor
// also those that a second skill form on the same token displaced from the map.
std::vector<ExtraSkill*> ExtraSkillsOn(uint32_t value);
// With the component in, the linked skill form of the value; without it, the
// host's own lookup of a built-in skill.
TESSkill* GetSkillForm(uint32_t value);
// The numbers 12..32, then each linked extra skill's dynamic code, in ascending
// order of their actor values. Always true.
bool GetAllSkills(ArrayElementVector& out);

}  // namespace ZEL::XSkills
