#pragma once
// The quests the extender's quest commands work over (which one is active, which
// are completed), the forms with scripts that the message box's source comes
// from, and the class-menu, enchantment-menu and map-marker state of the
// extender's other commands. Laid as a fresh start has them, in Oblivion.esm:
//   scripts   000E01 MQ01Script, 000E02 MQ02Script, 000E03 ChestScript
//   quests    in the data handler's list, flags 0x01 running, 0x02 completed;
//             stages of kind 0 or 1, items marked (m) or not (-):
//             000D01 MQ01 (MQ01Script, completed)
//             000D02 MQ02 (MQ02Script, running; kind 0 [m], kind 1 [-])
//             000D03 MQ03 (no script, neither)
//             000D04 running; kind 1 [-], kind 0 [m]
//             000D05 running; kind 1 [-, -]
//             000D06 running and completed; no stages
//             000D07 running; kind 0 [m], kind 1 with an empty item list
//             none active (the player's +0x5F4)
//   targets   the player's list: 000D20 through the door 000D60, 000D22 with no door
//   doors     000D60 and 000D61 leading to each other
//   bases     000D10 a chest running ChestScript, 000D11 a rock with no script part
//   refs      000D20 the chest, 000D21 the chest with flag 0x4000, 000D22 the rock
//   classes   000D30 Warrior (selected), 000D31 Mage (highlighted)
//   item      000D40 the enchantment menu's base item
//   markers   000D50, 000D51 map markers in the player's world
#include <cstdint>
#include <vector>

#include "fakes/QuestLayout.h"

namespace HostSim::Quests {

// The loaded id of one of the forms above, by its low 24 bits.
uint32_t IdOf(uint32_t localId);

Layout::Quest* Find(const void* form);  // null when the form is no quest
Layout::Quest* Active();
void SetActive(Layout::Quest* quest);
bool IsCompleted(const Layout::Quest* quest);
void SetCompleted(Layout::Quest* quest, bool completed);
std::vector<const void*> Completed();  // in the quests' order

const void* SelectedClass();
const void* HighlightedClass();
const void* EnchantmentBaseItem();
std::vector<const void*> MapMarkers();

// Lays the forms and the state above (GameData::Reset calls it).
void Lay();

}  // namespace HostSim::Quests
