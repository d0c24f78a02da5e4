/*
 * Answers the host's run-time type cast from tables that the simulator fills: each form's class,
 * each form's scriptable part, each NPC's AI part mapped back to its NPC, and the set of placed
 * references. Every call is logged before it is answered, so tests can read which casts the
 * program asked for.
 */
#include "fakes/RTTICast.h"

#include <map>
#include <set>

extern "C" {
extern uint8_t HostGlobal_TypeDescriptor_TESForm;
extern uint8_t HostGlobal_TypeDescriptor_Script;
extern uint8_t HostGlobal_TypeDescriptor_TESQuest;
extern uint8_t HostGlobal_TypeDescriptor_TESScriptableForm;
extern uint8_t HostGlobal_TypeDescriptor_TESSkill;
extern uint8_t HostGlobal_TypeDescriptor_TESNPC;
extern uint8_t HostGlobal_TypeDescriptor_TESAIForm;
extern uint8_t HostGlobal_TypeDescriptor_TESObjectBOOK;
extern uint8_t HostGlobal_TypeDescriptor_TESObjectREFR;
}

namespace HostSim::Forms {
namespace {
// Keyed by the object's address; a second SetClass on the same object replaces its class.
std::map<const void*, Class> g_classes;
std::map<const void*, const void*> g_scriptableParts;
std::map<const void*, const void*> g_aiOwners;  // an NPC's AI part, to the NPC
std::set<const void*> g_references;
std::vector<Cast> g_casts;

// The object is of the type `from` says: a TESForm, or its own class.
bool IsOfType(Class cls, const void* from) {
    // Here a cast may start only from TESForm, TESQuest, Script or TESNPC. Any other start
    // descriptor, such as TESScriptableForm, fails every cast that reaches this check.
    if (from == &HostGlobal_TypeDescriptor_TESForm) return true;
    if (from == &HostGlobal_TypeDescriptor_TESQuest) return cls == Class::Quest;
    if (from == &HostGlobal_TypeDescriptor_Script) return cls == Class::Script;
    if (from == &HostGlobal_TypeDescriptor_TESNPC) return cls == Class::NPC;
    return false;
}
}  // namespace

void SetClass(const void* form, Class cls) { g_classes[form] = cls; }
void SetScriptablePart(const void* form, const void* part) { g_scriptableParts[form] = part; }
void MarkReference(const void* ref) { g_references.insert(ref); }
void ForgetReferences() { g_references.clear(); }
void SetAIPart(const void* npc, const void* ai) { g_aiOwners[ai] = npc; }
const std::vector<Cast>& Casts() { return g_casts; }
void ClearCasts() { g_casts.clear(); }

}  // namespace HostSim::Forms

// The object as the wanted type, when its class is that type or derives from it;
// null also when the object is not of the type the cast starts from.
extern "C" void* __cdecl HostFake_RTTI_DynamicCast(void* object, int32_t, const void* from, const void* to, int32_t) {
    using namespace HostSim::Forms;
    // Logged even when the object is null or the cast then fails.
    g_casts.push_back({object, reinterpret_cast<uint32_t>(from), reinterpret_cast<uint32_t>(to)});
    if (from == &HostGlobal_TypeDescriptor_TESAIForm) {  // an AI part: the NPC it belongs to
        // The AI part is found by its own address in the map that SetAIPart fills, not by its
        // class. A null object or an unlisted part gives null.
        auto owner = object ? g_aiOwners.find(object) : g_aiOwners.end();
        if (owner == g_aiOwners.end()) return nullptr;
        return to == &HostGlobal_TypeDescriptor_TESForm || to == &HostGlobal_TypeDescriptor_TESNPC
                   ? const_cast<void*>(owner->second)
                   : nullptr;
    }
    // Decided by MarkReference alone, so a reference casts to TESObjectREFR whether or not it has
    // a class, but only when the cast starts from TESForm.
    if (to == &HostGlobal_TypeDescriptor_TESObjectREFR)
        return from == &HostGlobal_TypeDescriptor_TESForm && g_references.count(object) ? object : nullptr;
    auto it = object ? g_classes.find(object) : g_classes.end();
    if (it == g_classes.end() || !IsOfType(it->second, from)) return nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESForm) return object;
    if (to == &HostGlobal_TypeDescriptor_Script) return it->second == Class::Script ? object : nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESQuest) return it->second == Class::Quest ? object : nullptr;
    // The part comes from SetScriptablePart whatever the class is; a classed form with no recorded
    // part gives null.
    if (to == &HostGlobal_TypeDescriptor_TESScriptableForm) {
        auto part = g_scriptableParts.find(object);
        return part == g_scriptableParts.end() ? nullptr : const_cast<void*>(part->second);
    }
    if (to == &HostGlobal_TypeDescriptor_TESSkill) return it->second == Class::Skill ? object : nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESObjectBOOK) return it->second == Class::Book ? object : nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESNPC) return it->second == Class::NPC ? object : nullptr;
    constexpr uint32_t kAIFormOffset = 0x68;  // the NPC's AI part
    // The way back from the AI part to its NPC looks the part up in SetAIPart's map, so a round
    // trip needs the part recorded at npc + 0x68.
    if (to == &HostGlobal_TypeDescriptor_TESAIForm)
        return it->second == Class::NPC ? static_cast<uint8_t*>(object) + kAIFormOffset : nullptr;
    return nullptr;
}
