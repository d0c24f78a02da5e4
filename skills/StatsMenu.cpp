#include "StatsMenu.h"

namespace ZEL::XSkills::StatsMenu {
void UpdateSkillItem(Menu*, uint32_t) {}
void UpdateSkillsList(Menu*) {}
TESSkill* GetSkillFromTile(Tile*) { return nullptr; }
}  // namespace ZEL::XSkills::StatsMenu
