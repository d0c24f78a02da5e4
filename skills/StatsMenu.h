#pragma once
// The stats menu's list of skills, built for every known skill instead of the
// host's 21. Until it is built, the host's calls that lead here change nothing
// and no tile names a skill.
#include <cstdint>

class Menu;
class Tile;
struct TESSkill;

namespace ZEL::XSkills::StatsMenu {
void UpdateSkillItem(Menu* menu, uint32_t actorValue);
void UpdateSkillsList(Menu* menu);
TESSkill* GetSkillFromTile(Tile* item);
}  // namespace ZEL::XSkills::StatsMenu
