#pragma once
// What every ExtraSkill holds, in the game and in the editor: the skill form, its
// actor value and short code, and the books and NPCs that teach it. Each
// submodule's ExtraSkill ("ExtraSkill.h", its own) builds on it; the game's adds
// the progress cells.
#include <cstdint>

#include "model/SimpleList.h"

struct TESForm;
struct TESSkill;

namespace ZEL::XSkills {

class ExtraSkillBase {
public:
    ExtraSkillBase(TESSkill* form, uint32_t actorValue, uint8_t shortCode);
    // The reference list's nodes go back to the host heap, its first entry is cleared.
    ~ExtraSkillBase();
    ExtraSkillBase(const ExtraSkillBase&) = delete;
    ExtraSkillBase& operator=(const ExtraSkillBase&) = delete;

    // The books and NPCs that teach the skill. A form with flag bit 0x4000
    // never goes in; a form goes in once, first.
    bool AddFormReference(TESForm* form);
    bool RemoveFormReference(TESForm* form);

    TESSkill* form;       // null for an editor's ExtraSkill made from a token alone
    uint32_t actorValue;  // 12..32, or the form id of the extra skill's token
    uint8_t shortCode;    // built-in: actorValue - 12; extra: its dynamic code
    SimpleList<TESForm*> references;
};

}  // namespace ZEL::XSkills
