#pragma once
// Quests, scripts and scripted base forms as the simulated host sees them. The
// program reaches a form's scriptable part only through the host's cast, so
// where the part sits in each form is the simulator's choice.
#include <cstddef>
#include <cstdint>

#include "fakes/GameDataLayout.h"

namespace HostSim::Quests::Layout {

using GameData::Layout::Form;
using GameData::Layout::ListNode;
using GameData::Layout::Reference;

// The script a form runs.
struct ScriptablePart {
    void* const* vtable;
    Form* script;  // null: none
};
static_assert(offsetof(ScriptablePart, script) == 0x04);

struct Script {
    Form form;
    uint8_t bytes10[0x30];
};

// A stage's item: the byte the quest lists look for.
struct StageItem {
    uint8_t bytes00[0x61];
    uint8_t marked;
    uint8_t bytes62[0x0E];
};
static_assert(offsetof(StageItem, marked) == 0x61);

struct Stage {
    uint8_t index;
    uint8_t kind;
    uint8_t pad02[2];
    ListNode items;
};
static_assert(offsetof(Stage, kind) == 0x01 && offsetof(Stage, items) == 0x04);

struct Quest {
    Form form;
    uint8_t bytes10[0x14];
    ScriptablePart scriptable;
    uint8_t bytes2C[0x10];
    uint8_t flags;  // 0x01 running, 0x02 completed
    uint8_t pad3D[3];
    ListNode stages;
};
static_assert(offsetof(Quest, scriptable) == 0x24 && offsetof(Quest, flags) == 0x3C);
static_assert(offsetof(Quest, stages) == 0x40);

// A target of the player's active quest.
struct Target {
    uint8_t bytes00[0x0C];
    Reference* target;
    Reference* door;  // null: none
};
static_assert(offsetof(Target, target) == 0x0C && offsetof(Target, door) == 0x10);

// A base form that runs a script (an activator, a container).
struct ScriptedBase {
    Form form;
    uint8_t bytes10[0x0C];
    ScriptablePart scriptable;
    uint8_t bytes24[0x1C];
};
static_assert(offsetof(ScriptedBase, scriptable) == 0x1C);

}  // namespace HostSim::Quests::Layout
