// The game's side of the short codes: a code handed out only where the other
// plugin's own table leaves it free, the actor value a form stands for, a tile's
// item code, and the other plugin's module as the game has it.
#include "Ovarix.h"
#include "ShortCodes.h"
#include "host/GameAddresses.h"
#include "model/ActorValueToken.h"
#include "model/TESSkill.h"
#include "model/Tile.h"

namespace ZEL::Ovarix {
const char* const kModuleName = "Ovarix.dll";
}  // namespace ZEL::Ovarix

namespace ZEL::XSkills {
namespace {

// Where the other plugin keeps its own table of codes (a u32 per code, non-zero
// where it uses the code), from its module's base.
constexpr uintptr_t kTokenMapOffset = 0x3E780;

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

uint8_t AllocShortCode(uint32_t actorValue) {
    if (actorValue == kNoActorValue) return kNoShortCode;
    ShortCodeTableType& table = ShortCodeTable();
    for (uint32_t code = kFirstDynamicCode; code <= kLastDynamicCode; ++code) {
        if (table[code] != kNoActorValue || UsedByTheOtherPlugin(code)) continue;
        table[code] = actorValue;
        return static_cast<uint8_t>(code);
    }
    return kNoShortCode;
}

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
