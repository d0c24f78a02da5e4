#pragma once
// The classes of the simulated host's forms, as its run-time type cast (host
// 0x9832E6) knows them: every form a TESForm, some of them scripts, quests,
// skills, books or NPCs (whose AI part at +0x68 the cast to TESAIForm gives, and
// which the cast of that part back to TESForm finds); a form with a scriptable
// part (a quest, a scripted base form) gives that part for the cast to
// TESScriptableForm. A placed reference casts to TESObjectREFR.
#include <cstdint>
#include <vector>

namespace HostSim::Forms {

enum class Class { Form, Script, Quest, Skill, NPC, Book };
void SetClass(const void* form, Class cls);
// A placed reference (of any class): the cast to TESObjectREFR gives it.
void MarkReference(const void* ref);
void ForgetReferences();
// Where an NPC's AI part is.
void SetAIPart(const void* npc, const void* ai);
// Where the form's scriptable part is.
void SetScriptablePart(const void* form, const void* part);

// Each cast asked of the host: the descriptors named as host addresses.
struct Cast {
    const void* object;
    uint32_t from;
    uint32_t to;
};
const std::vector<Cast>& Casts();
void ClearCasts();

}  // namespace HostSim::Forms
