#pragma once
// One skill the extra-skill component knows in the game: the 21 built-in ones and
// every linked extra skill form, with its progress cells. A built-in skill's
// cells are the player's own arrays; an extra skill's are cells of its own.
#include <cstdint>

#include "ExtraSkillBase.h"

namespace ZEL::XSkills {

class ExtraSkill : public ExtraSkillBase {
public:
    // A built-in skill (actor value 12..32) takes the player's cells at index
    // shortCode; any other starts with no cells until GiveOwnCells.
    ExtraSkill(TESSkill* form, uint32_t actorValue, uint8_t shortCode);
    // Cells of its own are released (the references go with the base).
    ~ExtraSkill();

    // Three cells of its own: 0 advances, 0.0 current and 1.0 required experience.
    void GiveOwnCells();

    // The player's class lists the skill among its seven majors (a built-in skill
    // by its actor value, an extra skill by its code); false without a class.
    bool IsMajorSkill() const;

    // Adds (amount > 0) or removes (amount < 0) experience, the level following
    // as the experience crosses each level's requirement; the advances and, for
    // a major skill, the player's count of major advances move by the level
    // change, never below 0. NaN and +infinity change nothing, and raising stops
    // at a requirement that would not lower the experience.
    void ModExperience(float amount);
    // `count` uses of the kind `useIndex`: a positive count through the host's
    // skill use, a negative one takes that much experience away.
    void TriggerUse(uint32_t useIndex, float count);

    int32_t* advances = nullptr;
    float* currentExp = nullptr;
    float* requiredExp = nullptr;

private:
    struct OwnCells {
        int32_t advances = 0;
        float currentExp = 0.0f;
        float requiredExp = 1.0f;
    };
    OwnCells* own_ = nullptr;
};

}  // namespace ZEL::XSkills
