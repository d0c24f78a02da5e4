#pragma once
// The host's training menu: the tiles it fills and the training it offers.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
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
HOST_OFFSET(TrainingMenu, skillName, 0x2C)
HOST_OFFSET(TrainingMenu, trainAction, 0x38)
HOST_OFFSET(TrainingMenu, costLine, 0x40)
HOST_OFFSET(TrainingMenu, timesTrainedLine, 0x50)
HOST_OFFSET(TrainingMenu, trainer, 0x54)
HOST_OFFSET(TrainingMenu, skill, 0x58)
HOST_OFFSET(TrainingMenu, cost, 0x5C)
HOST_OFFSET(TrainingMenu, level, 0x60)
