#include "ShortCodes.h"

#include "Ovarix.h"
#include "host/GameAddresses.h"
#include "host/GameDataConstants.h"
#include "model/ActorValueToken.h"
#include "model/TESSkill.h"
#include "model/Tile.h"

namespace ZEL::XSkills {
namespace {

// Where the other plugin keeps its own table of codes (a u32 per code, non-zero
// where it uses the code), from its module's base.
constexpr uintptr_t kTokenMapOffset = 0x3E780;

constexpr ShortCodeTableType ResetState() {
    ShortCodeTableType table{};
    for (uint32_t& entry : table) entry = kNoActorValue;
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) table[i] = ActorValueCode::FirstSkill + i;
    return table;
}

constinit ShortCodeTableType g_table = ResetState();

bool Owned(uint32_t code) { return g_table[code] != kNoActorValue; }
bool IsDynamicCode(uint32_t value) { return value >= kFirstDynamicCode && value <= kLastDynamicCode; }

// The other plugin's table, worked out on first use and kept.
const uint32_t* TokenMap() {
    static const uint32_t* map = [] {
        HMODULE module = Ovarix::ModuleHandle();
        return module ? reinterpret_cast<const uint32_t*>(reinterpret_cast<uintptr_t>(module) + kTokenMapOffset)
                      : nullptr;
    }();
    return map;
}

bool UsedByTheOtherPlugin(uint32_t code) {
    if (!Ovarix::IsInstalled()) return false;
    const uint32_t* map = TokenMap();
    return map && map[code] != 0;
}

}  // namespace

ShortCodeTableType& ShortCodeTable() { return g_table; }

void ResetShortCodeTable() { g_table = ResetState(); }

uint8_t AllocShortCode(uint32_t actorValue) {
    if (actorValue == kNoActorValue) return kNoShortCode;
    for (uint32_t code = kFirstDynamicCode; code <= kLastDynamicCode; ++code) {
        if (Owned(code) || UsedByTheOtherPlugin(code)) continue;
        g_table[code] = actorValue;
        return static_cast<uint8_t>(code);
    }
    return kNoShortCode;
}

uint32_t ActorValueToShortCode(uint32_t value, bool dynamicOnly) {
    if (value == kNoActorValue || value == kNoShortCode) return kNoShortCode;
    if (IsDynamicCode(value)) return Owned(value) ? value : kNoShortCode;
    for (uint32_t code = dynamicOnly ? kFirstDynamicCode : 0; code <= kLastDynamicCode; ++code)
        if (g_table[code] == value) return code;
    return value <= kLastHostActorValue ? value : kNoShortCode;
}

uint32_t ActorValueToShortCodeEx(uint32_t value, bool dynamicOnly) { return ActorValueToShortCode(value, dynamicOnly); }

uint32_t ShortCodeToActorValue(uint32_t code) {
    if (code == kNoShortCode || code == kNoActorValue) return kNoActorValue;
    return IsDynamicCode(code) && Owned(code) ? g_table[code] : code;
}

void ShortCodeToActorValueInPlace(uint32_t* value) { *value = ShortCodeToActorValue(*value); }

uint32_t ShortCodeByteToActorValue(uint8_t byte) {
    if (byte == kNoShortCode) return kNoActorValue;
    return Owned(byte) ? g_table[byte] : byte;
}

bool IsBuiltinSkill(uint32_t value) { return value >= ActorValueCode::FirstSkill && value <= ActorValueCode::LastSkill; }

uint32_t GetActorValueFromForm(TESForm* form) {
    auto* skill = static_cast<TESSkill*>(
        Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESForm.get(), Host::TypeDescriptor::TESSkill.get(), 0));
    if (skill) return skill->actorValue;
    if (ActorValueToken::Is(form)) return form->formID;
    return kNoActorValue;
}

void SetTileValueToShortCode(Tile* tile, uint32_t trait, uint32_t actorValue) {
    const auto code = static_cast<uint8_t>(ActorValueToShortCode(actorValue, true));
    tile->SetFloat(trait, static_cast<float>(code));
}

}  // namespace ZEL::XSkills
