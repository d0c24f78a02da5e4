#pragma once
// The stats menu's list of skills, built for every linked skill instead of the
// host's 21: reached only from the stats-menu sites of the skill patches.
#include <cstdint>

class StatsMenu;
class Tile;
struct TESSkill;

namespace ZEL::XSkills::StatsMenu {
// The item of a skill, made when `create` and it does not exist yet; null when
// the skill does not resolve, the item is missing and not made, or making it failed.
Tile* GetSkillItem(::StatsMenu* menu, uint32_t actorValue, bool create);
// Refreshes an existing item's values.
void UpdateSkillItem(::StatsMenu* menu, uint32_t actorValue);
// Builds, orders and fills the whole list, then patches the layout when asked.
void UpdateSkillsList(::StatsMenu* menu);
// The skill form behind an item, or null.
TESSkill* GetSkillFromTile(Tile* item);
// Toward zero; NaN and what lies outside the 32-bit range count as 0.
int32_t TruncateOrZero(float value);
}  // namespace ZEL::XSkills::StatsMenu
