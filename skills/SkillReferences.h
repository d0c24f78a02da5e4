#pragma once
// The books and NPCs that teach skills: the skill records' ref records ("XRID",
// with the "XRDT" before it), read as the host loads plugin files, written as it
// saves a skill record and applied when a skill is linked; and the program's
// replacements of the host's book and trainer functions (SkillTeachers.cpp),
// which the host reaches through the patch table. Every replacement is a member
// function of the host object (this in ECX) and removes its own stack arguments.
//
// A book's or trainer's byte holds a short code, read by the byte rule: 0xFF is
// -1, any other byte its ShortCodeTable entry when assigned (0..20: 12..32), else
// itself. Every ExtraSkill's references name the books and NPCs whose byte holds
// its code.
#include <cstdint>
#include <map>

#include "model/SimpleList.h"

class ModFile;
struct TESAIForm;
struct TESForm;
struct TESObjectBOOK;
struct TESSkill;

namespace ZEL::XSkills {

// One "XRID" of a skill record, with the "XRDT" before it.
struct RefRecord {
    uint32_t formId;  // as the file writes it, relative to the skill's file
    uint32_t data;    // kept, used by nothing
};
static_assert(sizeof(RefRecord) == 8);
using RefRecordList = SimpleList<RefRecord*>;

// ResolveSkillActorValue on a copy.
bool IsValidSkill(uint32_t value);
// The form leaves the references of every ExtraSkill on the actor value that the
// skill byte `code` stands for (by the byte rule).
void DropFormFromSkillsOfCode(uint8_t code, TESForm* form);

namespace TESSkillEx {
// Each skill's records, newest first (the reverse of the file). The lists and
// their nodes are the host heap's, the records the program's own.
std::map<TESSkill*, RefRecordList*>& RefRecordMap();
// The skill's list; with create, an empty one made when there is none.
RefRecordList* GetRefRecordList(TESSkill* skill, bool create);
// A copy of the record goes first in the skill's list.
void AddRefRecord(TESSkill* skill, const RefRecord* record);
// Every list and record freed: the host's data clear, after which every record
// is read again, so that the built-in forms, which survive it, get no second copy.
void ClearRefRecords();
// Every subrecord of a skill record the host reads, before it compares the type
// with "ENAM".
void LoadAdditionalFormChunk(TESSkill* skill, uint32_t subrecordType, ModFile* file);
// Entered by the host's jump at the end of its save of a skill record, the
// caller's return address on top: one "XRID" per book or NPC that an ExtraSkill
// on the skill's actor value names (each once), then the host's final step, and
// back to the caller.
void __thiscall SaveAdditionalFormChunks(TESSkill* skill);
// Each record's form (its id resolved against the file, the skill's own when
// null) gets the skill's actor-value field; the record keeps the file's id.
void ApplyRefRecords(TESSkill* skill, ModFile* file);
// Whether ApplyRefRecords may change the form: in the game every form, in the
// editor only a form of the active file (any other is logged and left).
bool MayApplyToForm(TESForm* form);
// A book's taught skill or an NPC's trained skill := value.
void ApplyToForm(TESForm* form, uint32_t value);
// "<NONE>" for -1, "<INVALID>" for a value that is no skill, else the actor
// value's name (a linked extra skill's by its code).
const char* __thiscall GetSkillName(TESSkill* skill);
}  // namespace TESSkillEx

namespace TESObjectBOOK {
// The taught-skill byte by the byte rule.
uint32_t __thiscall GetTeachesSkillEx(::TESObjectBOOK* book);
// A built-in actor value goes in as 0..20, an extra skill as its code, -1 as
// 0xFF; a value that is no skill changes nothing.
void __thiscall SetTeachesSkillEx(::TESObjectBOOK* book, uint32_t value);
// In place of the host's check of a loaded book: a byte that is no skill becomes 0xFF.
void __thiscall ValidateTeachesSkill(::TESObjectBOOK* book);
// A book copied: the destination takes the source's flags byte beside the
// taught skill, then the taught skill through SetTeachesSkillEx.
void CopyTeachesSkill(::TESObjectBOOK* source, ::TESObjectBOOK* destination);
// The host's call at 0x4B52BA, during which the book shows no dynamic code.
uint32_t __thiscall SaveHidingDynamicCode(::TESObjectBOOK* book, uint32_t first, uint32_t second);
}  // namespace TESObjectBOOK

namespace TESAIForm {
// The training-skill byte by the byte rule, as a whole actor value.
uint32_t __thiscall GetTrainingSkillEx(::TESAIForm* ai);
// As SetTeachesSkillEx, for the NPC the AI form belongs to.
void __thiscall SetTrainingSkillEx(::TESAIForm* ai, uint32_t value);
// The AI form's list emptied, and the NPC taken off its extra skill's references.
void __thiscall ClearEx(::TESAIForm* ai);
}  // namespace TESAIForm

}  // namespace ZEL::XSkills
