#pragma once
// The AI part of the host's NPC forms: services and training. Only the host's
// functions read its fields here.
#include <cstdint>

struct TESForm;

struct TESAIForm {
    // An NPC base form's AI part through the host's run-time type cast; null for
    // any other form.
    static TESAIForm* FromNPC(TESForm* form);
    // Mask ServiceFlag::Training: the NPC offers training.
    bool HasServiceFlags(uint32_t mask);
    // The trained skill's code.
    uint8_t GetTrainingSkill();
    void SetTrainingSkill(uint32_t skill);
    uint8_t GetTrainingLevel();

    const void* vtable;  // +0x00 the rest is the host's
};
