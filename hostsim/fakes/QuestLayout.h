#pragma once
// Quests, scripts and scripted base forms as the simulated host sees them. The
// program reaches a form's scriptable part only through the host's cast, so
// where the part sits in each form is the simulator's choice.
#include <cstddef>
#include <cstdint>

#include "fakes/GameDataLayout.h"

namespace HostSim::Quests::Layout {

using GameData::Layout::Form;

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

struct Quest {
    Form form;
    uint8_t bytes10[0x14];
    ScriptablePart scriptable;
    uint8_t bytes2C[0x14];
};
static_assert(offsetof(Quest, scriptable) == 0x24);

// A base form that runs a script (an activator, a container).
struct ScriptedBase {
    Form form;
    uint8_t bytes10[0x0C];
    ScriptablePart scriptable;
    uint8_t bytes24[0x1C];
};
static_assert(offsetof(ScriptedBase, scriptable) == 0x1C);

}  // namespace HostSim::Quests::Layout
