#pragma once
// The host's quest with its stages, the items of each stage, and the targets of
// the player's active quest, as far as the quest lists read them.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/SimpleList.h"
#include "model/TESForm.h"

struct Reference;

// One item of a stage (its log entry and conditions are the host's).
struct QuestStageItem {
    uint8_t pad00[0x61];
    uint8_t marked;  // +0x61 non-zero: the item the quest lists look for
};
static_assert(offsetof(QuestStageItem, marked) == 0x61);

struct QuestStage {
    uint8_t index;                        // +0x00
    uint8_t kind;                         // +0x01 1: a stage the marked walk counts
    uint8_t pad02[2];
    SimpleList<QuestStageItem*> items;    // +0x04
};
static_assert(offsetof(QuestStage, kind) == 0x01);
static_assert(offsetof(QuestStage, items) == 0x04);

namespace QuestFlag {
constexpr uint8_t Running = 0x01;
constexpr uint8_t Completed = 0x02;
}  // namespace QuestFlag

struct TESQuest : TESForm {
    uint8_t pad10[0x2C];
    uint8_t questFlags;                   // +0x3C QuestFlag
    uint8_t pad3D[3];
    SimpleList<QuestStage*> stages;       // +0x40 in the host's order
};
HOST_OFFSET(TESQuest, questFlags, 0x3C)
HOST_OFFSET(TESQuest, stages, 0x40)

// One target of the player's active quest.
struct QuestTarget {
    uint8_t pad00[0x0C];
    Reference* target;  // +0x0C
    Reference* door;    // +0x10 the door towards the target; null when none
};
static_assert(offsetof(QuestTarget, target) == 0x0C);
static_assert(offsetof(QuestTarget, door) == 0x10);
