#pragma once
// The AI part of the host's NPC forms: services and training.
#include <cstddef>
#include <cstdint>

#include "model/SimpleList.h"

struct TESForm;

struct TESAIForm {
    // An NPC base form's AI part through the host's run-time type cast; null for
    // any other form.
    static TESAIForm* FromNPC(TESForm* form);
    // The host's getter answers the trained skill's byte in AL; a replacement that
    // answers a whole actor value makes every later call read all of EAX.
    static void SetTrainingSkillAnswersActorValue(bool wide);
    // Mask ServiceFlag::Training: the NPC offers training.
    bool HasServiceFlags(uint32_t mask);
    // The trained skill as the host's getter answers it.
    uint32_t GetTrainingSkill();
    void SetTrainingSkill(uint32_t skill);
    uint8_t GetTrainingLevel();
    // The form the AI part belongs to, through the host's run-time type cast; null when none.
    TESForm* OwnerForm();

    const void* vtable;            // +0x00
    uint8_t pad04[0x08];
    uint8_t trainingSkill;         // +0x0C the trained skill's short code
    uint8_t trainingLevel;         // +0x0D
    uint8_t pad0E[0x02];
    SimpleList<void*> list;        // +0x10 emptied by the host's function at 0x468170
};
static_assert(offsetof(TESAIForm, trainingSkill) == 0x0C);
static_assert(offsetof(TESAIForm, list) == 0x10);
