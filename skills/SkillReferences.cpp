#include "SkillReferences.h"

#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "model/TESObjectBOOK.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {

bool IsValidSkill(uint32_t value) { return ResolveSkillActorValue(&value); }

namespace TESSkillEx {
RefRecordList* GetRefRecordList(TESSkill*, bool) { return nullptr; }
void ApplyRefRecords(TESSkill*, ModFile*) {}
void LoadAdditionalFormChunk(TESSkill*, uint32_t, ModFile*) {}
void __thiscall SaveAdditionalFormChunks(TESSkill* skill) { skill->FinishSave(); }
const char* __thiscall GetSkillName(TESSkill*) { return ""; }
}  // namespace TESSkillEx

namespace TESObjectBOOK {
uint32_t __thiscall GetTeachesSkillEx(::TESObjectBOOK* book) { return ShortCodeByteToActorValue(book->skillTaught); }
void __thiscall SetTeachesSkillEx(::TESObjectBOOK*, uint32_t) {}
void __thiscall ValidateTeachesSkill(::TESObjectBOOK*) {}
uint32_t __thiscall SaveHidingDynamicCode(::TESObjectBOOK* book, uint32_t first, uint32_t second) {
    return book->BaseCall(first, second);
}
}  // namespace TESObjectBOOK

namespace TESAIForm {
uint32_t __thiscall GetTrainingSkillEx(::TESAIForm*) { return kNoActorValue; }
void __thiscall SetTrainingSkillEx(::TESAIForm*, uint32_t) {}
void __thiscall ClearEx(::TESAIForm*) {}
}  // namespace TESAIForm

}  // namespace ZEL::XSkills
