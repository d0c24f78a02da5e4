// The stats menu's whole list: an item for every linked skill, the player's
// major skills first with one index left free before the others, and a layout
// made for the host's 21 skills patched to scroll.
#include <cstdio>
#include <string>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "StatsMenu.h"
#include "XSkillSettings.h"
#include "host/HostConstants.h"
#include "log/ModuleLog.h"
#include "model/ClassForm.h"
#include "model/Player.h"
#include "model/StatsMenu.h"
#include "model/TileTemplate.h"
#include "model/TileValue.h"
#include "model/TileValueOperator.h"
#include "ports/XMLInsertion.h"

namespace ZEL::XSkills::StatsMenu {
namespace {

constexpr const char* kFunction = "ZEL::XSkills::StatsMenu::UpdateSkillsList";
constexpr const char* kTemplate = "stat_skill_template";
constexpr uint32_t kListIndex = 4010;
constexpr uint32_t kMajorCount = TileTrait::User0 + 3;  // user3 of the page
constexpr uint32_t kRowCount = TileTrait::User0 + 5;    // user5 of the page
constexpr uint32_t kScrollUser2 = TileTrait::User0 + 2;

// The host's template item, as far as the walk reads it.
struct TemplateItemFields {
    uint32_t kind;   // +0x00
    float value;     // +0x04
    uint8_t text[8]; // +0x08
    uint32_t code;   // +0x10
};
static_assert(sizeof(TemplateItemFields) == 0x14);
constexpr uint32_t kTraitOpen = 30;
constexpr uint32_t kActionValue = 55;
constexpr uint32_t kCopy = TileOperator::Copy;

bool IsMajor(uint32_t actorValue) {
    Player* player = Player::GetSingleton();
    ClassForm* cls = player ? player->GetClass() : nullptr;
    if (!cls || !ActorValueToShortCodeInPlace(&actorValue)) return false;
    for (uint32_t major : cls->majorSkills)
        if (major == actorValue) return true;
    return false;
}

// The value exists and no operator computes it: its chain is empty or only its head.
bool IsFixed(Tile* tile, uint32_t trait) {
    Tile::Value* value = tile->GetValue(trait);
    return value && (!value->operators || !value->operators->next);
}
bool NowComputed(Tile* tile, uint32_t trait) { return tile->GetValue(trait) && !IsFixed(tile, trait); }

void LogOutcome(bool patched) { LOG(LogLevel::Message, kFunction, patched ? "\tSuccessfully patched." : "\tFailed to patch."); }

// The copy that opens the template's y: its operand is the height of one row.
const TemplateItemFields* FindRowHeight(Tile::Template* templ) {
    if (!templ) return nullptr;
    for (auto* node = templ->items.m_pkHead; node; node = node->next) {
        auto* item = reinterpret_cast<const TemplateItemFields*>(node->data);
        if (!item || item->kind != kTraitOpen || item->code != TileTrait::Y) continue;
        if (!node->next) return nullptr;
        node = node->next;
        auto* next = reinterpret_cast<const TemplateItemFields*>(node->data);
        if (next && next->kind == kActionValue && next->code == kCopy) return next;
    }
    return nullptr;
}

// The pane's y follows the scroll bar's user7, one row height a step.
void PatchPane(::StatsMenu* menu) {
    Tile* pane = menu->skillPane;
    if (!pane || !IsFixed(pane, TileTrait::Y)) return;
    LOG(LogLevel::Message, kFunction,
        "Fixed value detected for \"stat_p3_window_pane\\y\" in StatsMenu, try patching it.");
    if (const TemplateItemFields* item = FindRowHeight(menu->FindTemplate(kTemplate))) {
        const int32_t multiplier = TruncateOrZero(item->value);
        LOG(LogLevel::Message, kFunction, "\tFound y listindex multiplier of %d", multiplier);
        if (multiplier != 0) {
            char xml[200];
            std::snprintf(xml, sizeof xml,
                          " <y>  <copy> 0 </copy> <sub src=\"stat_p3_scroll_bar\"  trait=\"user7\" /> <mul> %d </mul>  "
                          "</y> ",
                          multiplier);
            PluginCore::Ports::InsertXML(pane, xml, false);
        }
    }
    LogOutcome(NowComputed(pane, TileTrait::Y));
}

// The scroll bar's range: the pane's children less the free row between majors
// and others (none without majors), less its own user8.
const std::string& ScrollBarXML() {
    struct Piece {
        int tabs;
        const char* text;
    };
    static const Piece kPieces[] = {
        {1, "<user2>"},
        {28, "<copy src=\"stat_p3_window_pane\" trait=\"child_count\" />"},
        {14, "<sub>"},
        {28, "<copy src=\"stat_p3\" trait=\"user3\" />"},
        {18, "<eq> 0 </eq>"},
        {25, "<sub> 1 </sub>"},
        {25, "</sub>"},
        {26, "<sub src=\"me()\" trait=\"user8\" />"},
        {18, "</user2>"},
    };
    static const std::string xml = [] {
        std::string text;
        for (const Piece& piece : kPieces) text.append(piece.tabs, '\t').append(piece.text);
        return text;
    }();
    return xml;
}

void PatchScrollBar(::StatsMenu* menu) {
    Tile* bar = menu->scrollBar;
    if (!bar || !IsFixed(bar, kScrollUser2)) return;
    LOG(LogLevel::Message, kFunction,
        "Fixed value detected for \"stat_p3_scroll_bar\\user2\" in StatsMenu, try patching it.");
    PluginCore::Ports::InsertXML(bar, ScrollBarXML().c_str(), false);
    LogOutcome(NowComputed(bar, kScrollUser2));
}

}  // namespace

void UpdateSkillsList(::StatsMenu* menu) {
    if (!menu) return;
    uint32_t total = 0, majors = 0;
    for (const auto& [actorValue, form] : SkillFormMap()) {
        ++total;
        majors += IsMajor(actorValue) ? 1 : 0;
    }
    if (Tile* page = menu->skillsPage) {
        page->SetFloat(kMajorCount, static_cast<float>(majors));
        page->SetFloat(kRowCount, static_cast<float>(majors > 0 ? total + 1 : total));
    }
    uint32_t nextMajor = 0, nextOther = majors > 0 ? majors + 1 : 0;
    for (const auto& [actorValue, form] : SkillFormMap()) {
        Tile* item = GetSkillItem(menu, actorValue, true);
        if (!item) return;  // no further item, no layout patch
        const uint32_t index = IsMajor(actorValue) ? nextMajor++ : nextOther++;
        item->SetFloat(kListIndex, static_cast<float>(index));
        UpdateSkillItem(menu, actorValue);
    }
    if (!Settings::bTryPatchUI.GetBool()) return;
    PatchPane(menu);
    PatchScrollBar(menu);
}

}  // namespace ZEL::XSkills::StatsMenu
