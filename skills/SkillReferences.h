#pragma once
// The books and NPCs that teach skills: the skill records' ref records, and the
// program's replacements of the host's book and trainer functions, which the
// host reaches through the patch table. Every replacement is a member function
// of the host object (this in ECX) and removes its own stack arguments.
//
// Until the ref records are read and applied, the records' list is never made
// and the replacements only keep the host's own work going: a book's save still
// calls the host, a skill record's save still ends with the host's final step.
#include <cstdint>

#include "model/SimpleList.h"

class ModFile;
struct TESAIForm;
struct TESForm;
struct TESObjectBOOK;
struct TESSkill;

namespace ZEL::XSkills {

// One "XRID" of a skill record, with the "XRDT" before it.
struct RefRecord {
    uint32_t formId;
    uint32_t data;
};
static_assert(sizeof(RefRecord) == 8);
using RefRecordList = SimpleList<RefRecord*>;

// ResolveSkillActorValue on a copy.
bool IsValidSkill(uint32_t value);

namespace TESSkillEx {
RefRecordList* GetRefRecordList(TESSkill* skill, bool create);
void ApplyRefRecords(TESSkill* skill, ModFile* file);
void LoadAdditionalFormChunk(TESSkill* skill, uint32_t subrecordType, ModFile* file);
// Entered by the host's jump at the end of its save of a skill record; it ends that save.
void __thiscall SaveAdditionalFormChunks(TESSkill* skill);
const char* __thiscall GetSkillName(TESSkill* skill);
}  // namespace TESSkillEx

namespace TESObjectBOOK {
// The taught-skill byte, read as the host's skill bytes are.
uint32_t __thiscall GetTeachesSkillEx(::TESObjectBOOK* book);
void __thiscall SetTeachesSkillEx(::TESObjectBOOK* book, uint32_t value);
void __thiscall ValidateTeachesSkill(::TESObjectBOOK* book);
uint32_t __thiscall SaveHidingDynamicCode(::TESObjectBOOK* book, uint32_t first, uint32_t second);
}  // namespace TESObjectBOOK

namespace TESAIForm {
uint32_t __thiscall GetTrainingSkillEx(::TESAIForm* ai);
void __thiscall SetTrainingSkillEx(::TESAIForm* ai, uint32_t value);
void __thiscall ClearEx(::TESAIForm* ai);
}  // namespace TESAIForm

}  // namespace ZEL::XSkills
