// The stats menu's skill items: made from the menu's template under the list
// pane, found again in the menu's 21 slots or among the pane's children, and
// filled from the player's progress.
#include "StatsMenu.h"

#include <cmath>
#include <cstdint>

#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "host/HostConstants.h"
#include "log/ModuleLog.h"
#include "model/ActorValue.h"
#include "model/Player.h"
#include "model/StatsMenu.h"
#include "model/TESSkill.h"
#include "model/TileValue.h"

namespace ZEL::XSkills::StatsMenu {
namespace {

constexpr const char* kTemplate = "stat_skill_template";
constexpr const char* kIconSuffix = "_small.dds";
constexpr int kIconExtensionLength = 4;
constexpr uint32_t kShown = TileTrait::User0 + 1;      // user1
constexpr uint32_t kProgress = TileTrait::User0 + 2;   // user2
constexpr uint32_t kLevel = TileTrait::User0 + 3;      // user3
constexpr uint32_t kName = TileTrait::User0 + 4;       // user4
constexpr uint32_t kIcon = TileTrait::User0 + 5;       // user5
constexpr uint32_t kItemCode = TileTrait::User0 + 6;   // user6
constexpr uint32_t kSkillValue = TileTrait::User0 + 7; // user7

const char* NameOf(uint32_t actorValue) {
    const char* name = ActorValue::GetName(actorValue);
    return name ? name : "";
}

uint32_t ItemCodeOf(uint32_t actorValue) {
    return static_cast<uint8_t>(ActorValueToShortCode(actorValue, true));
}

// The item of a skill among the pane's children: the first of its name whose item
// code is missing or its own, so that two skills of one name keep two items; a
// nameless skill, which no name matches, by its item code alone.
Tile* FindInPane(Tile* pane, const char* name, uint32_t actorValue) {
    if (!pane) return nullptr;
    const uint32_t code = ItemCodeOf(actorValue);
    for (auto* node = pane->children.m_pkHead; node; node = node->next) {
        Tile* child = node->data;
        // The name first: it rules out most children without asking the host for a value.
        if (!child || (*name && !child->name.EqualsCI(name))) continue;
        Tile::Value* held = child->GetValue(kItemCode);
        const bool ownCode = held && TruncateOrZero(child->GetFloat(kItemCode)) == static_cast<int32_t>(code);
        if (*name ? !held || ownCode : ownCode) return child;
    }
    return nullptr;
}

Tile* FindItem(::StatsMenu* menu, uint32_t actorValue, const char* name) {
    if (Tile** slot = menu->SkillItemSlot(actorValue); slot && *slot) return *slot;
    return FindInPane(menu->skillPane, name, actorValue);
}

}  // namespace

int32_t TruncateOrZero(float value) {
    if (std::isnan(value) || value >= 2147483648.0f || value < -2147483648.0f) return 0;
    return static_cast<int32_t>(value);
}

Tile* GetSkillItem(::StatsMenu* menu, uint32_t actorValue, bool create) {
    constexpr const char* kFunction = "ZEL::XSkills::StatsMenu::GetSkillItem";
    if (!ResolveSkillActorValue(&actorValue)) return nullptr;
    const char* name = NameOf(actorValue);
    if (Tile* item = FindItem(menu, actorValue, name)) return item;
    if (!create) return nullptr;
    // Without a pane the host is not asked: there is nowhere to put the item.
    Tile* item = menu->skillPane ? menu->CreateTileFromTemplate(menu->skillPane, kTemplate) : nullptr;
    if (!item) {
        LOG(LogLevel::Message, kFunction, "Error! Failed to create tile from template");
        return nullptr;
    }
    TESSkill* form = GetSkillForm(actorValue);
    SetTileValueToShortCode(item, kItemCode, actorValue);
    if (Tile** slot = menu->SkillItemSlot(actorValue)) *slot = item;
    item->name.Set(name, 0);
    item->SetString(kName, name);
    if (form) {
        BSStringT icon(form->iconPath);
        icon.Erase(-kIconExtensionLength, 0);
        icon.Append(kIconSuffix);
        item->SetString(kIcon, icon.c_str());
        icon.Clear();
    }
    return item;
}

void UpdateSkillItem(::StatsMenu* menu, uint32_t actorValue) {
    constexpr const char* kFunction = "ZEL::XSkills::StatsMenu::UpdateSkillItem";
    if (!ResolveSkillActorValue(&actorValue)) return;
    const char* name = NameOf(actorValue);
    Tile* item = FindItem(menu, actorValue, name);
    if (!item) {
        LOG(LogLevel::Message, kFunction,
            "Error! StatsMenuEx::UpdateSkillItem could not find tile for actor value '%s' (%08X)", name, actorValue);
        return;
    }
    Player* player = Player::GetSingleton();
    if (!player) return;
    item->SetFloat(kProgress, player->GetSkillProgress(actorValue));
    item->SetFloat(kShown, 1.0f);
    item->SetFloat(kLevel, static_cast<float>(player->GetActorValue(actorValue)));
    item->SetFloat(kSkillValue, static_cast<float>(player->QuerySkillValue(actorValue)));
}

TESSkill* GetSkillFromTile(Tile* item) {
    if (!item) return nullptr;
    uint32_t code = static_cast<uint32_t>(TruncateOrZero(item->GetFloat(kItemCode)));
    return ResolveSkillActorValue(&code) ? GetSkillForm(code) : nullptr;
}

}  // namespace ZEL::XSkills::StatsMenu
