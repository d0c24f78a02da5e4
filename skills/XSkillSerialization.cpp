/*
 * Keeps each extra skill's current experience and advances across saves through the extender's
 * serialization interface. SaveCallback writes an empty opening record, then one 12-byte
 * experience record for each non-built-in entry of ExtraSkillMap, then a closing record.
 * LoadCallback resets every extra skill, walks the records and passes each experience record to
 * LoadExperience, then has the player update skills. NewGameCallback only resets. All three work
 * on the cells that ExtraSkillMap's entries point to.
 */
#include "XSkillSerialization.h"

#include <cstring>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "PluginAPI.h"
#include "ShortCodes.h"
#include "XSkillSettings.h"
#include "core/Submodule.h"
#include "log/ModuleLog.h"
#include "model/ActorValue.h"
#include "model/Player.h"

namespace ZEL::XSkills::Serialization {
namespace {

// Record types as their four characters, lowest byte first.
constexpr uint32_t kSkillsType = 0x4C4B5358;      // "XSKL"
constexpr uint32_t kExperienceType = 0x20505845;  // "EXP "
constexpr uint32_t kEndType = 0x444E4558;         // "XEND"
constexpr uint32_t kVersion = 2;
// Versions before 2 wrote the type's bytes the other way round.
constexpr uint32_t kLastReversedVersion = 1;

// The "EXP " payload as it is stored.
struct ExperienceRecord {
    uint32_t actorValue;  // the token's form id, resolved on load
    float currentExp;
    int32_t advances;
};
// The save writes exactly these three 4-byte fields in this order, so the struct must stay 12
// bytes without padding for a record to read back field for field.
static_assert(sizeof(ExperienceRecord) == 12);

OBSE::SerializationInterface* Interface() {
    return static_cast<OBSE::SerializationInterface*>(g_interfaceMap->serialization);
}

float ValueOr(const float* cell, float otherwise) { return cell ? *cell : otherwise; }

// Reverses the byte order, so a type read from an old record compares equal to the constant it was
// written for.
uint32_t Reversed(uint32_t type) { return __builtin_bswap32(type); }

void LoadExperience(OBSE::SerializationInterface* s, uint32_t length) {
    constexpr const char* kFunction = "ZEL::XSkills::Serialization::LoadCallback";
    // A shorter record would leave part of a value in a cell: it is checked before anything is read.
    if (length < sizeof(ExperienceRecord)) {
        LOG(LogLevel::Debug, kFunction, "Record of %u bytes is too short, skipped", length);
        return;
    }
    // Only the first 12 bytes are read, so a longer record's remainder is left unread here.
    ExperienceRecord record{0xFFFFFFFF, 0.0f, 0};
    s->ReadRecordData(&record, sizeof record);
    uint32_t id = record.actorValue;
    // The saved form id is mapped to its id in the loaded game, and the mapped value overwrites id
    // in place.
    if (!s->ResolveFormID(id, &id)) {
        LOG(LogLevel::Debug, kFunction, "Failed to resolve actor value %08X", id);
        return;
    }
    LOG(LogLevel::Debug, kFunction, "Resolved actor value to %08X", id);
    // A built-in skill or a dynamic code is never saved: applied, it would overwrite another skill's cells.
    if (id < kFirstDynamicActorValue) {
        LOG(LogLevel::Debug, kFunction, "Actor value %08X is not an extra skill, skipped", id);
        return;
    }
    uint32_t resolved = id;
    ExtraSkill* skill = nullptr;
    // The map is searched with the value ResolveSkillActorValue leaves in resolved, while the logs
    // keep naming id.
    if (ResolveSkillActorValue(&resolved)) {
        auto found = ExtraSkillMap().find(resolved);
        if (found != ExtraSkillMap().end()) skill = found->second;
    }
    if (!skill) {
        LOG(LogLevel::Debug, kFunction, "Failed to find SkillExp");
        return;
    }
    LOG(LogLevel::Debug, kFunction, "Serializing experience for '%s' (%08X) from cosave", ActorValue::GetName(id), id);
    // Required experience is not stored, so it stays at the 1.0 that ResetExperience set before
    // the records were read.
    if (skill->currentExp) *skill->currentExp = record.currentExp;
    if (skill->advances) *skill->advances = record.advances;
    LOG(LogLevel::Debug, kFunction, "Current exp = %.2f, Required exp = %.2f, Advances = %d",
        ValueOr(skill->currentExp, 0.0f), ValueOr(skill->requiredExp, 1.0f), skill->advances ? *skill->advances : 0);
}

}  // namespace

void ResetExperience() {
    for (const auto& [actorValue, skill] : ExtraSkillMap()) {
        if (!skill || IsBuiltinSkill(actorValue)) continue;
        if (skill->currentExp) *skill->currentExp = 0.0f;
        if (skill->requiredExp) *skill->requiredExp = 1.0f;
        if (skill->advances) *skill->advances = 0;
    }
}

void __cdecl SaveCallback(void*) {
    if (!Settings::bUseSerialization.GetBool()) return;
    constexpr const char* kFunction = "ZEL::XSkills::Serialization::SaveCallback";
    OBSE::SerializationInterface* s = Interface();
    LOG(LogLevel::Debug, kFunction, "XSkills::Serialization::SaveCallback");
    g_log->Indent();
    // The opening record carries no data. The loader accepts it and the closing record without
    // reading anything from them.
    s->OpenRecord(kSkillsType, kVersion);
    for (const auto& [actorValue, skill] : ExtraSkillMap()) {
        if (!skill || IsBuiltinSkill(actorValue)) continue;
        LOG(LogLevel::Debug, kFunction, "Serializing experience for '%s' (%08X) to cosave",
            ActorValue::GetName(actorValue), actorValue);
        s->OpenRecord(kExperienceType, kVersion);
        // These three writes give the ExperienceRecord layout (id, current experience, advances).
        // A missing cell is saved as 0.0 or 0.
        s->WriteRecordData(&skill->actorValue, sizeof skill->actorValue);
        const float current = ValueOr(skill->currentExp, 0.0f);
        const int32_t advances = skill->advances ? *skill->advances : 0;
        LOG(LogLevel::Debug, kFunction, "\tCurrent exp = %.2f, Required exp = %.2f, Advances = %d", current,
            ValueOr(skill->requiredExp, 1.0f), advances);
        s->WriteRecordData(&current, sizeof current);
        s->WriteRecordData(&advances, sizeof advances);
    }
    s->OpenRecord(kEndType, kVersion);
    g_log->Outdent();
}

void __cdecl LoadCallback(void*) {
    if (!Settings::bUseSerialization.GetBool()) return;
    constexpr const char* kFunction = "ZEL::XSkills::Serialization::LoadCallback";
    OBSE::SerializationInterface* s = Interface();
    LOG(LogLevel::Debug, kFunction, "XSkills::Serialization::LoadCallback");
    g_log->Indent();
    // Resetting first means a skill with no record in this save starts at 0.0 current and 0
    // advances, rather than keeping the previous game's values.
    ResetExperience();
    uint32_t type = 0, version = 0, length = 0;
    while (s->NextRecord(&type, &version, &length)) {
        if (version <= kLastReversedVersion) type = Reversed(type);
        char name[4];
        std::memcpy(name, &type, sizeof name);
        LOG(LogLevel::Debug, kFunction, "record %08X (%.4s) %08X %08X", type, name, version, length);
        g_log->Indent();
        if (type == kExperienceType)
            LoadExperience(s, length);
        else if (type != kSkillsType && type != kEndType)
            LOG(LogLevel::Debug, kFunction, "Unknown chunk type");
        g_log->Outdent();
    }
    // Runs once after every record, so all restored values are in place before the player's skills
    // update. It is skipped when there is no player.
    if (Player* player = Player::GetSingleton()) player->UpdateSkills();
    g_log->Outdent();
}

void __cdecl NewGameCallback(void*) {
    if (!Settings::bUseSerialization.GetBool()) return;
    LOG(LogLevel::Debug, "ZEL::XSkills::Serialization::NewGameCallback", "XSkills::Serialization::NewGameCallback");
    ResetExperience();
}

}  // namespace ZEL::XSkills::Serialization
