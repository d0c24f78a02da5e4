// What only the editor does with books and trainers: an NPC's AI data saved
// without a dynamic code (the skill's record names it instead), and a book's
// references dropped when the editor clears its data.
#include "EditorXSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "model/ModFile.h"
#include "model/TESAIForm.h"
#include "model/TESObjectBOOK.h"

namespace ZEL::XSkills {
namespace {
constexpr uint32_t kAIDT = 0x54444941;  // "AIDT" as the editor writes the four characters
bool IsDynamicCode(uint8_t byte) { return byte >= kFirstDynamicCode && byte <= kLastDynamicCode; }
}  // namespace

void __thiscall TESAIForm::SaveHidingDynamicCode(::TESAIForm* ai) {
    const uint8_t saved = ai->trainingSkill;
    if (IsDynamicCode(saved)) ai->trainingSkill = 0;
    ModFile::WriteSubrecord(kAIDT, ai->savedData, ::TESAIForm::kSavedDataSize);
    ai->trainingSkill = saved;
}

void __thiscall TESObjectBOOK::ClearReferencesEx(::TESObjectBOOK* book) {
    if (IsDynamicCode(book->skillTaught)) DropFormFromSkillsOfCode(book->skillTaught, book);
    book->VirtualBase();
}

}  // namespace ZEL::XSkills
