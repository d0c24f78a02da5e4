// The editor's extra skills by value: every actor value but -1 counts as a skill,
// a code goes to the first free one, a second skill form on a token displaces the
// first one's ExtraSkill from the map (it stays for its references), and the
// skills follow the other plugin's tokens.
#include "AVTokenMap.h"
#include "EditorXSkills.h"
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "log/ModuleLog.h"
#include "model/ActorValueToken.h"

namespace ZEL::XSkills {
namespace {

std::vector<ExtraSkill*> g_displaced;

constexpr uint32_t kSkillGroup = 2;
bool InSkillGroup(const ActorValueToken* token) { return static_cast<int32_t>(token->group) == kSkillGroup; }

// Every ExtraSkill on the actor value destroyed, the map's entry gone.
void DestroySkillsOn(uint32_t actorValue) {
    std::erase_if(g_displaced, [actorValue](ExtraSkill* skill) {
        if (skill->actorValue != actorValue) return false;
        delete skill;
        return true;
    });
    auto found = ExtraSkillMap().find(actorValue);
    if (found == ExtraSkillMap().end()) return;
    delete found->second;
    ExtraSkillMap().erase(found);
}

}  // namespace

std::vector<ExtraSkill*>& DisplacedExtraSkills() { return g_displaced; }

// The ExtraSkill goes into the map under its actor value; one already there is displaced.
void PutInExtraSkillMap(ExtraSkill* skill) {
    ExtraSkill*& entry = ExtraSkillMap()[skill->actorValue];
    if (entry) g_displaced.push_back(entry);
    entry = skill;
}

uint8_t AllocShortCode(uint32_t actorValue) {
    if (actorValue == kNoActorValue) return kNoShortCode;
    ShortCodeTableType& table = ShortCodeTable();
    for (uint32_t code = kFirstDynamicCode; code <= kLastDynamicCode; ++code) {
        if (table[code] != kNoActorValue) continue;
        table[code] = actorValue;
        return static_cast<uint8_t>(code);
    }
    return kNoShortCode;
}

bool ResolveSkillActorValue(uint32_t* value) {
    if (*value >= kFirstDynamicCode && *value <= kLastDynamicCode && ShortCodeTable()[*value] != kNoActorValue)
        *value = ShortCodeTable()[*value];
    return *value != kNoActorValue;
}

std::vector<ExtraSkill*> ExtraSkillsOn(uint32_t value) {
    std::vector<ExtraSkill*> skills;
    if (!ResolveSkillActorValue(&value)) return skills;
    if (ExtraSkill* skill = GetExtraSkill(value)) skills.push_back(skill);
    for (ExtraSkill* skill : g_displaced)
        if (skill->actorValue == value) skills.push_back(skill);
    return skills;
}

void UpdateExtraSkills() {
    constexpr const char* kFunction = "ZEL::XSkills::UpdateExtraSkills";
    LOG(LogLevel::Message, kFunction, "UpdateExtraSkills");
    const Ovarix::AVTokenMap* tokens = Ovarix::GetAVTokenMap();
    ShortCodeTableType& table = ShortCodeTable();
    for (uint32_t code = kFirstDynamicCode; code <= kLastDynamicCode; ++code) {
        const uint32_t actorValue = table[code];
        if (actorValue == kNoActorValue) continue;
        LOG(LogLevel::Message, kFunction, "Found shortCode %d w/ actorVal of %08X", code, actorValue);
        // An actor value the map lacks counts as a node without a token: its
        // skill stays, as books may hold its code.
        const Ovarix::AVTokenNode* node = tokens ? tokens->Find(actorValue) : nullptr;
        const ActorValueToken* token = node ? node->token : nullptr;
        if (!token) continue;
        LOG(LogLevel::Message, kFunction, "AVToken = %08X (Group %d)", reinterpret_cast<uint32_t>(token),
            static_cast<int32_t>(token->group));
        if (InSkillGroup(token)) continue;
        LOG(LogLevel::Message, kFunction, "No longer a skill actor value, clear all references");
        table[code] = kNoActorValue;
        DestroySkillsOn(actorValue);
    }
    if (!tokens) return;
    for (const Ovarix::AVTokenNode& node : *tokens) {
        if (node.actorValue < kFirstDynamicActorValue || !node.token || !InSkillGroup(node.token)) continue;
        LOG(LogLevel::Message, kFunction, "Found dynamic skill avToken %08X w/ actorVal of %08X",
            reinterpret_cast<uint32_t>(node.token), node.actorValue);
        uint32_t code = ActorValueToShortCode(node.actorValue, true);
        LOG(LogLevel::Debug, kFunction, "shortCode = %d", code);
        if (code != kNoShortCode) continue;
        code = AllocShortCode(node.actorValue);
        if (code == kNoShortCode) {
            LOG(LogLevel::Message, kFunction, "No more available short codes...");
            continue;
        }
        auto* skill = new ExtraSkill(nullptr, node.actorValue, static_cast<uint8_t>(code));
        LOG(LogLevel::Message, kFunction, "Created ExtraSkill %08X w/ shortCode of %d", reinterpret_cast<uint32_t>(skill),
            code);
        PutInExtraSkillMap(skill);
    }
}

void ResetExtraSkill(uint32_t actorValue) {
    constexpr const char* kFunction = "ZEL::XSkills::ResetExtraSkill";
    LOG(LogLevel::Debug, kFunction, "ResetExtraSkill %08X", actorValue);
    if (ExtraSkill* skill = GetExtraSkill(actorValue))
        LOG(LogLevel::Debug, kFunction, "Found extra %08X, resetting data", reinterpret_cast<uint32_t>(skill));
}

}  // namespace ZEL::XSkills
