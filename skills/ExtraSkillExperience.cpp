// A skill's experience changed from the program's side, with the level following.
#include <cmath>
#include <limits>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "model/ClassForm.h"
#include "model/Player.h"
#include "model/SkillExperience.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

// The value as a float in memory: the x87 keeps more precision, and a step that
// would not change a float must be seen as one.
float AsFloat(float value) {
    volatile float stored = value;
    return stored;
}

constexpr size_t kUseValueCount = 2;

}  // namespace

void ExtraSkill::ModExperience(float amount) {
    // NaN would take the removal branch and write NaN; +infinity never leaves raising.
    if (std::isnan(amount) || amount == std::numeric_limits<float>::infinity() || amount == 0.0f) return;
    Player* player = Player::GetSingleton();
    if (!player || !currentExp) return;
    auto required = [&](float level) {
        ClassForm* cls = player->GetClass();
        const bool match = cls && form && cls->specialization == form->specialization;
        return SkillExperience::GetRequired(static_cast<int32_t>(level), match, IsMajorSkill());
    };
    const float start = static_cast<float>(player->GetActorValue(actorValue));
    float level = start;
    float current = *currentExp;
    if (amount > 0) {
        current = AsFloat(current + amount);
        for (float needed = required(level); current > needed; needed = required(level)) {
            // A requirement of 0 or below, or one too small to change the experience, would never end.
            const float left = AsFloat(current - needed);
            if (!(left < current)) break;
            current = left;
            level += 1;
        }
    } else {
        const float loss = -amount;
        if (current < loss) {
            while (level > 1) {
                level -= 1;
                current = AsFloat(current + required(level));
                if (current >= loss) break;
            }
        }
        if (current >= loss)
            current = AsFloat(current - loss);
        else if (level == 1)
            current = 0.0f;
        else
            current = AsFloat(current - loss);  // below level 1 the experience goes negative
    }
    *currentExp = current;
    if (level == start) return;
    player->SetSkillLevel(actorValue, static_cast<int32_t>(level));
    const int32_t delta = static_cast<int32_t>(level - start);
    if (advances) *advances = *advances + delta < 0 ? 0 : *advances + delta;
    if (IsMajorSkill()) {
        const int32_t majors = player->majorSkillAdvances + delta;
        player->majorSkillAdvances = majors <= 0 ? 0 : majors;
    }
}

void ExtraSkill::TriggerUse(uint32_t useIndex, float count) {
    if (count > 0) {
        if (Player* player = Player::GetSingleton()) player->UseSkill(actorValue, useIndex, count);
        return;
    }
    if (!(count < 0)) return;  // 0 and NaN
    const float value = form && useIndex < kUseValueCount ? form->useValues[useIndex] : 0.0f;
    ModExperience(count * value);
}

}  // namespace ZEL::XSkills
