/*
 * Keeps the one table from short code to owning actor value, built in its reset state with codes
 * 0..20 owned by the built-in skills, and converts between codes and actor values by it.
 */
#include "ShortCodes.h"

#include "host/GameDataConstants.h"

namespace ZEL::XSkills {
namespace {

constexpr ShortCodeTableType ResetState() {
    ShortCodeTableType table{};
    for (uint32_t& entry : table) entry = kNoActorValue;
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) table[i] = ActorValueCode::FirstSkill + i;
    return table;
}

constinit ShortCodeTableType g_table = ResetState();

bool Owned(uint32_t code) { return g_table[code] != kNoActorValue; }
bool IsDynamicCode(uint32_t value) { return value >= kFirstDynamicCode && value <= kLastDynamicCode; }

}  // namespace

ShortCodeTableType& ShortCodeTable() { return g_table; }

void ResetShortCodeTable() { g_table = ResetState(); }

uint32_t ActorValueToShortCode(uint32_t value, bool dynamicOnly) {
    if (value == kNoActorValue || value == kNoShortCode) return kNoShortCode;
    if (IsDynamicCode(value)) return Owned(value) ? value : kNoShortCode;
    // Codes are scanned in ascending order and the first owning one wins: 14 finds code 2, but
    // with dynamicOnly it finds none and falls through to 14 itself.
    for (uint32_t code = dynamicOnly ? kFirstDynamicCode : 0; code <= kLastDynamicCode; ++code)
        if (g_table[code] == value) return code;
    return value <= kLastHostActorValue ? value : kNoShortCode;
}

uint32_t ActorValueToShortCodeEx(uint32_t value, bool dynamicOnly) { return ActorValueToShortCode(value, dynamicOnly); }

uint32_t ShortCodeToActorValue(uint32_t code) {
    if (code == kNoShortCode || code == kNoActorValue) return kNoActorValue;
    // Codes 0..20 are not dynamic, so here they come back unchanged.
    return IsDynamicCode(code) && Owned(code) ? g_table[code] : code;
}

void ShortCodeToActorValueInPlace(uint32_t* value) { *value = ShortCodeToActorValue(*value); }

uint32_t ShortCodeByteToActorValue(uint8_t byte) {
    if (byte == kNoShortCode) return kNoActorValue;
    // The reset table owns bytes 0..20, so byte 2 gives 14.
    return Owned(byte) ? g_table[byte] : byte;
}

bool IsBuiltinSkill(uint32_t value) { return value >= ActorValueCode::FirstSkill && value <= ActorValueCode::LastSkill; }

}  // namespace ZEL::XSkills
