#pragma once
// The simulator's training menu (1028) as the host builds it from its menu file:
// each tile the menu keeps is the component of the file with that name, null
// when the file has none.
#include <cstdint>

namespace HostSim::TrainingMenus {

constexpr uint32_t kType = 1028;
// By the menu's tile slots (+0x2C on, 4 bytes apart); +0x3C is none of them.
constexpr const char* kComponents[10] = {"skill_name", "skill_icon",    "skill_description", "train_button",
                                         nullptr,      "cost",          "trainer_skill",     "refusal",
                                         "player_skill", "times_trained"};

// Points the menu's tile slots at the components under its root tile.
void Bind(void* menu);

}  // namespace HostSim::TrainingMenus
