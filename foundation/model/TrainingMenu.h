#pragma once
// The host's training menu: the tiles it fills and the training it offers.
#include <cstddef>
#include <cstdint>

#include "model/Menu.h"

struct Reference;
struct TESSkill;

class TrainingMenu : public Menu {
public:
    uint8_t unk28[0x04];
    Tile* skillName;        // +0x2C trait 4062
    Tile* skillIcon;        // +0x30 trait 4070
    Tile* description;      // +0x34 trait 4062
    Tile* trainAction;      // +0x38 hidden when refused, flagged (4015) when the gold does not suffice
    uint8_t unk3C[0x04];
    Tile* costLine;         // +0x40
    Tile* trainerLine;      // +0x44
    Tile* refusal;          // +0x48 the refusal text, shown when refused
    Tile* playerSkillLine;  // +0x4C
    Tile* timesTrainedLine; // +0x50
    Reference* trainer;     // +0x54 the calling reference that supplied skill and level, else null
    TESSkill* skill;        // +0x58
    uint32_t cost;          // +0x5C gold
    uint32_t level;         // +0x60 the trainer's skill level
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(TrainingMenu, skillName) == 0x2C);
static_assert(offsetof(TrainingMenu, trainAction) == 0x38);
static_assert(offsetof(TrainingMenu, costLine) == 0x40);
static_assert(offsetof(TrainingMenu, timesTrainedLine) == 0x50);
static_assert(offsetof(TrainingMenu, trainer) == 0x54);
static_assert(offsetof(TrainingMenu, skill) == 0x58);
static_assert(offsetof(TrainingMenu, cost) == 0x5C);
static_assert(offsetof(TrainingMenu, level) == 0x60);
#pragma GCC diagnostic pop
