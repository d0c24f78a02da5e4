// The program's replacements of the host's book and trainer functions: the skill
// byte read and written by its short code, each ExtraSkill's references kept to
// the books and NPCs whose byte holds its code.
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "log/ModuleLog.h"
#include "model/TESAIForm.h"
#include "model/TESObjectBOOK.h"

namespace ZEL::XSkills {
namespace {

bool IsDynamicCode(uint8_t byte) { return byte >= kFirstDynamicCode && byte <= kLastDynamicCode; }


// What a setter says, by the object it sets.
struct SetterLines {
    const char* function;
    const char* call;  // with the object and the value
    const char* done;
};
constexpr SetterLines kBookLines = {"ZEL::XSkills::TESObjectBOOK::SetTeachesSkillEx",
                                    "TESObjectBOOKEx::SetTeachesSkillEx() for %p w/ %08X", "Done"};
constexpr SetterLines kTrainerLines = {"ZEL::XSkills::TESAIForm::SetTrainingSkillEx",
                                       "TESAIFormEx::SetTrainingSkillEx() for %p w/ %08X", "\tdone w/o result"};

// The skill byte of `object` := value's code; `form` (null when unknown) moves
// from the old code's ExtraSkill to the new one's. `findForm` runs once the call
// is logged, as the form is found only then.
template <typename FindForm>
void SetSkillByte(const SetterLines& lines, void* object, uint8_t& byte, uint32_t value, FindForm findForm) {
    if (static_cast<uint8_t>(ActorValueToShortCode(value, false)) == byte) return;
    LOG(LogLevel::Debug, lines.function, lines.call, object, value);
    g_log->Indent();
    TESForm* form = findForm();
    uint32_t resolved = value;
    if (ResolveSkillActorValue(&resolved) || resolved == kNoActorValue) {
        LOG(LogLevel::Debug, lines.function, "Old value is %d", byte);
        if (IsDynamicCode(byte)) {
            LOG(LogLevel::Debug, lines.function,
                "It's a dynamic short code, try and remove this form from the associated ExtraSkill");
            if (form) DropFormFromSkillsOfCode(byte, form);
        }
        byte = static_cast<uint8_t>(ActorValueToShortCode(resolved, false));
        LOG(LogLevel::Debug, lines.function, "New value is %d", byte);
        if (IsDynamicCode(byte)) {
            LOG(LogLevel::Debug, lines.function,
                "It's a dynamic short code, try and add this form to the associated ExtraSkill");
            if (ExtraSkill* now = GetExtraSkill(byte); now && form) now->AddFormReference(form);
        }
    }
    LOG(LogLevel::Debug, lines.function, "%s", lines.done);
    g_log->Outdent();
}

}  // namespace

void DropFormFromSkillsOfCode(uint8_t byte, TESForm* form) {
    for (ExtraSkill* skill : ExtraSkillsOn(ShortCodeByteToActorValue(byte))) skill->RemoveFormReference(form);
}

namespace TESObjectBOOK {

uint32_t __thiscall GetTeachesSkillEx(::TESObjectBOOK* book) { return ShortCodeByteToActorValue(book->skillTaught); }

void __thiscall SetTeachesSkillEx(::TESObjectBOOK* book, uint32_t value) {
    SetSkillByte(kBookLines, book, book->skillTaught, value, [book] { return static_cast<TESForm*>(book); });
}

void __thiscall ValidateTeachesSkill(::TESObjectBOOK* book) {
    const uint8_t byte = book->skillTaught;
    if (byte == kNoShortCode) return;
    uint32_t value = ShortCodeByteToActorValue(byte);
    if (ResolveSkillActorValue(&value)) return;
    LOG(LogLevel::Debug, "ZEL::XSkills::TESObjectBOOK::ValidateTeachesSkill",
        "TESObjectBOOKEx::ValidateTeachesSkill() for %p w/ invalid %d", book, byte);
    book->skillTaught = kNoShortCode;
}

void CopyTeachesSkill(::TESObjectBOOK* source, ::TESObjectBOOK* destination) {
    destination->bookFlags = source->bookFlags;
    SetTeachesSkillEx(destination, GetTeachesSkillEx(source));
}

uint32_t __thiscall SaveHidingDynamicCode(::TESObjectBOOK* book, uint32_t first, uint32_t second) {
    const uint8_t saved = book->skillTaught;
    if (IsDynamicCode(saved)) book->skillTaught = 0;
    const uint32_t result = book->BaseCall(first, second);
    book->skillTaught = saved;
    return result;
}

}  // namespace TESObjectBOOK

namespace TESAIForm {

uint32_t __thiscall GetTrainingSkillEx(::TESAIForm* ai) {
    constexpr const char* kFunction = "ZEL::XSkills::TESAIForm::GetTrainingSkillEx";
    const uint8_t byte = ai->trainingSkill;
    if (byte == kNoShortCode) return kNoActorValue;
    LOG(LogLevel::Debug, kFunction, "TESAIFormEx::GetTrainingSkillEx() for %p w/ %d", ai, byte);
    const uint32_t result = ShortCodeByteToActorValue(byte);
    LOG(LogLevel::Debug, kFunction, "\tdone w/ result = %08X", result);
    return result;
}

void __thiscall SetTrainingSkillEx(::TESAIForm* ai, uint32_t value) {
    SetSkillByte(kTrainerLines, ai, ai->trainingSkill, value, [ai] {
        TESForm* form = ai->OwnerForm();
        if (form)
            LOG(LogLevel::Debug, kTrainerLines.function,
                "Casted TESAIForm <%p> to TESForm <%p> w/ formID of %08X and formFlags of %08X", ai, form,
                form->formID, form->flags);
        return form;
    });
}

void __thiscall ClearEx(::TESAIForm* ai) {
    if (IsDynamicCode(ai->trainingSkill))
        if (TESForm* form = ai->OwnerForm()) DropFormFromSkillsOfCode(ai->trainingSkill, form);
    // As the host's own list emptying: the head's next goes too, not left
    // pointing at the freed nodes.
    ai->list.RemoveAll();
}

}  // namespace TESAIForm

}  // namespace ZEL::XSkills
