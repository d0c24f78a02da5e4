/*
 * Opens the host's training menu from its own XML file for a chosen skill and fills it the way a
 * trainer's menu is filled. ShowTrainingMenu reads skill, level and an optional cost, and lets an
 * actor that offers training replace skill and level with its own. It then opens the menu and
 * stores skill, cost, level and trainer on it. FillTexts writes the names, labels and lines, and
 * SetRefusal hides the train action or flags short gold. Helpers turn a missing setting or label
 * into 0 or "" and skip components the menu file lacks.
 */
#include "ShowTrainingMenu.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/GameDataConstants.h"
#include "host/HostConstants.h"
#include "model/ActorValue.h"
#include "model/GameSetting.h"
#include "model/GameSettingStore.h"
#include "model/Player.h"
#include "model/SkillMastery.h"
#include "model/TESAIForm.h"
#include "model/TESSkill.h"
#include "model/Tile.h"
#include "model/TrainingMenu.h"
#include "model/UIManager.h"
#include "ports/SkillForms.h"

namespace ZEL::Menus::HostMenus {
namespace {

using PluginCore::Commands::CommandArgs;

// The file's menu is opened as this type, and the returned menu pointer is then treated as a
// TrainingMenu.
constexpr uint32_t kTrainingMenuType = 1028;
constexpr const char* kMenuFile = "Data\\Menus\\Training_Menu.xml";
constexpr uint32_t kShortOfGold = TileTrait::User0 + 1;  // user1 on the action tile
constexpr float kHidden = 1.0f, kShown = 2.0f;
// A cost the script gives with exactly this value is also computed from the skill.
constexpr uint32_t kNoCost = 0xFFFFFFFF;  // the cost comes from the player's skill

// The lines' buffers as the host has them: 511 characters, the gold line 255.
using Line = char[512];
using GoldLine = char[256];

const char* Text(const char* text) { return text ? text : ""; }

// A missing setting reads as 0, 0.0 or "".
GameSetting* Setting(const char* name) { return GameSettingStore::GetSingleton()->GetSetting(name); }
int32_t IntSetting(const char* name) {
    GameSetting* setting = Setting(name);
    return setting ? setting->value.i : 0;
}
float FloatSetting(const char* name) {
    GameSetting* setting = Setting(name);
    return setting ? setting->value.f : 0.0f;
}
const char* StringSetting(const char* name) {
    GameSetting* setting = Setting(name);
    return setting ? Text(setting->value.s) : "";
}

// A label of the strings tile (its user trait of that name); "" without either.
const char* Label(const char* name) {
    UIManager* ui = UIManager::GetSingleton();
    Tile* strings = ui ? ui->stringsTile : nullptr;
    if (!strings) return "";
    // An unknown label name maps to trait 0 and reads as "".
    const uint32_t trait = Tile::TraitNameToID(name);
    return trait ? Text(strings->GetString(trait)) : "";
}

// A component the menu file does not have stays as it is.
void SetString(Tile* tile, uint32_t trait, const char* text) {
    if (tile) tile->SetString(trait, Text(text));
}
void SetFloat(Tile* tile, uint32_t trait, float value) {
    if (tile) tile->SetFloat(trait, value);
}

const char* RankName(uint32_t level) {
    return Text(SkillMastery::GetRankName(SkillMastery::GetRank(static_cast<int32_t>(level))));
}

// Hides the train action and shows the refusal text.
void Refuse(TrainingMenu* menu, const char* message) {
    SetFloat(menu->trainAction, TileTrait::Visible, kHidden);
    SetString(menu->refusal, TileTrait::String, message);
    SetFloat(menu->refusal, TileTrait::Visible, kShown);
}

// "Your Gold: 120": the gold word's first occurrence gets a capital.
int32_t FillGoldLine(TrainingMenu* menu, Player* player) {
    const int32_t gold = player->GetGold();
    const char* goldWord = StringSetting("sGold");
    GoldLine line;
    std::snprintf(line, sizeof line, "%s %s: %d", StringSetting("sYour"), goldWord, gold);
    // An empty gold word is skipped, since strstr would find it at the line's start and capitalize
    // the first letter.
    if (*goldWord)
        if (char* found = std::strstr(line, goldWord))
            *found = static_cast<char>(std::toupper(static_cast<unsigned char>(*found)));
    SetString(menu->tile, TileTrait::User0, line);
    return gold;
}

// The player's gold, as the gold line shows it.
int32_t FillTexts(TrainingMenu* menu, TESSkill* skill, uint32_t level, uint32_t playerSkill, Player* player) {
    SetString(menu->skillName, TileTrait::String, ActorValue::GetName(skill->actorValue));
    SetString(menu->description, TileTrait::String, skill->description.GetText());
    SetString(menu->skillIcon, TileTrait::FileName, skill->iconPath.c_str());
    const char* trainerLabel = Label("_trainerskill");
    const char* timesLabel = Label("_timestrained");
    const char* playerLabel = Label("_playerskill");
    const char* costLabel = Label("_cost");
    Line line;
    std::snprintf(line, sizeof line, "%s %s", trainerLabel, RankName(level));
    SetString(menu->trainerLine, TileTrait::String, line);
    std::snprintf(line, sizeof line, "%s %s", playerLabel, RankName(playerSkill));
    SetString(menu->playerSkillLine, TileTrait::String, line);
    std::snprintf(line, sizeof line, "%s %d", costLabel, static_cast<int32_t>(menu->cost));
    SetString(menu->costLine, TileTrait::String, line);
    // With 3 trainings at this level and iTrainingSkills 5, the line ends in "3/5".
    std::snprintf(line, sizeof line, "%s %d/%d", timesLabel, static_cast<int32_t>(player->trainingsAtLevel),
                  IntSetting("iTrainingSkills"));
    SetString(menu->timesTrainedLine, TileTrait::String, line);
    return FillGoldLine(menu, player);
}

// Refused when the player is as good as the trainer or trained enough at this
// level (that order); flagged when the gold does not suffice. All unsigned.
void SetRefusal(TrainingMenu* menu, uint32_t playerSkill, Player* player, int32_t gold) {
    // With player skill 50 and trainer level 50, the first refusal applies. With cost 300 and 120
    // gold, the action is shown and user1 is set to 1. When none of the three holds, nothing here
    // changes the action's visibility.
    if (playerSkill >= menu->level) {
        Refuse(menu, StringSetting("sCanNotTrainHigher"));
    } else if (player->trainingsAtLevel >= static_cast<uint32_t>(IntSetting("iTrainingSkills"))) {
        Refuse(menu, StringSetting("sCanNotTrainAnymore"));
    } else if (menu->cost > static_cast<uint32_t>(gold)) {
        SetFloat(menu->trainAction, TileTrait::Visible, kShown);
        SetFloat(menu->trainAction, kShortOfGold, 1.0f);
    }
}

}  // namespace

void ShowTrainingMenu(const CommandArgs& args) {
    // An omitted level stays 100 and an omitted cost stays kNoCost.
    uint32_t skill = 0, level = 100, cost = kNoCost;
    Reference* trainer = nullptr;
    if (!ExtractArgs(args, &skill, &level, &cost)) return;

    auto* ref = static_cast<Reference*>(args.thisObj);
    // A trainer's own skill and level replace the script's, but a cost given by the script is
    // kept.
    if (ref && ref->IsActor()) {
        TESAIForm* ai = TESAIForm::FromNPC(ref->baseForm);
        if (ai && ai->HasServiceFlags(ServiceFlag::Training)) {
            skill = ai->GetTrainingSkill();
            level = ai->GetTrainingLevel();
            trainer = ref;
        }
    }
    TESSkill* skillForm = PluginCore::Ports::SkillForm(skill);
    if (!skillForm) return;
    Player* player = Player::GetSingleton();
    if (!player) return;  // nothing to train
    auto* menu = static_cast<TrainingMenu*>(Menu::OpenFromXML(kMenuFile, kTrainingMenuType));
    if (!menu) return;

    // Player skill 40 with fTrainingCostMult 10, for example, gives a cost of 400; the product is
    // truncated toward zero.
    const auto playerSkill = static_cast<uint32_t>(player->GetActorValue(skill));
    if (cost == kNoCost)
        cost = static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(playerSkill) *
                                                          static_cast<double>(FloatSetting("fTrainingCostMult"))));
    // These are stored before the texts are filled, since FillTexts prints menu->cost and
    // SetRefusal compares against menu->level and menu->cost.
    menu->skill = skillForm;
    menu->cost = cost;
    menu->level = level;
    menu->trainer = trainer;
    // The gold that FillTexts reads for the gold line is the gold SetRefusal compares with the
    // cost.
    const int32_t gold = FillTexts(menu, skillForm, level, playerSkill, player);
    SetRefusal(menu, playerSkill, player, gold);
    *args.result = 1.0;
}

}  // namespace ZEL::Menus::HostMenus
