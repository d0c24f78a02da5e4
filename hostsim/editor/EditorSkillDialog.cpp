// The editor's own code behind the Skill dialog's fields, as it stands before
// any plugin: the skill form's dialog fill (0x4EC5D0) and read-back (0x4EC790),
// whose entries are host code (SkillRoutines.S) that calls these bodies, and its
// filler of skill combos (0x442840): " NONE " and the 21 built-in skills.
#include <windows.h>

#include "editor/EditorLayout.h"
#include "editor/EditorSkillTable.h"
#include "fakes/GameDataInternals.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::Editor::Layout;
namespace Control = HostSim::Editor::Control;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;

using DialogSlot = void(__thiscall*)(void* object, HWND dialog);
void CallSlot(void* object, uint32_t offset, HWND dialog) {
    auto table = *static_cast<void* const* const*>(object);
    reinterpret_cast<DialogSlot>(table[offset / 4])(object, dialog);
}

// The action of a built-in skill's use value (0, 1); null when it has none or the
// skill is no built-in one.
const char* Label(const Layout::Skill* skill, int use) {
    const int32_t row = EditorHost::GetSkillIndex(ActorValueCode::SkillKeyKind, skill->actorValue);
    if (row < 0 || row >= static_cast<int32_t>(ActorValueCode::SkillCount)) return nullptr;
    return (*EditorHost::UseValueLabels)[row][use];
}

}  // namespace

extern "C" {

void __cdecl EditorFake_TESSkill_SetInDialogBody(Layout::Skill* skill, HWND dialog) {
    Record("TESSkill::SetInDialog", skill, {Word(dialog)});
    HWND attribute = GetDlgItem(dialog, Control::Attribute);
    EditorHost::FillAttributeCombo(attribute, 0);
    EditorHost::ComboSelectData(attribute, skill->attribute);
    HWND specialization = GetDlgItem(dialog, Control::Specialization);
    EditorHost::FillSpecializationCombo(specialization, 0);
    EditorHost::ComboSelectData(specialization, skill->specialization);
    for (int use = 0; use < 2; ++use) {
        const int labelEdit = Control::LabelEdit + 1 + use, valueEdit = Control::ValueEdit + 1 + use;
        const char* label = Label(skill, use);
        EnableWindow(GetDlgItem(dialog, valueEdit), label != nullptr);
        SetDlgItemTextA(dialog, labelEdit, label ? label : "");
        if (label)
            EditorHost::SetDlgItemFloat(dialog, valueEdit, skill->useValues[use], 4);
        else
            SetDlgItemTextA(dialog, valueEdit, "");
    }
    for (Layout::PerkText& perk : skill->perks) CallSlot(&perk, Layout::Slot::FillDialog, dialog);
    EditorHost::TESForm_SetInDialog(reinterpret_cast<TESForm*>(skill), dialog);
}

// A use value whose edit is disabled stays as it was.
void __cdecl EditorFake_TESSkill_GetFromDialogBody(Layout::Skill* skill, HWND dialog) {
    Record("TESSkill::GetFromDialog", skill, {Word(dialog)});
    for (int use = 0; use < 2; ++use) {
        const int valueEdit = Control::ValueEdit + 1 + use;
        if (IsWindowEnabled(GetDlgItem(dialog, valueEdit)))
            skill->useValues[use] = EditorHost::GetDlgItemFloat(dialog, valueEdit);
    }
    skill->attribute =
            EditorHost::AttributeFromComboData(0, EditorHost::ComboGetSelectedData(GetDlgItem(dialog, Control::Attribute)));
    skill->specialization = EditorHost::ComboGetSelectedData(GetDlgItem(dialog, Control::Specialization));
    for (Layout::PerkText& perk : skill->perks) CallSlot(&perk, Layout::Slot::ReadDialog, dialog);
    EditorHost::TESForm_GetFromDialog(reinterpret_cast<TESForm*>(skill), dialog);
}

// flags bit 0: " NONE " first; bit 1: no built-in skills.
void __cdecl EditorFake_FillSkillComboOwn(HWND combo, uint32_t flags) {
    Record("FillSkillCombo (editor's own)", combo, {flags});
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (flags & 1) EditorHost::ComboAddItem(combo, " NONE ", kNone, 1);
    if (flags & 2) return;
    for (uint32_t av = ActorValueCode::FirstSkill; av <= ActorValueCode::LastSkill; ++av)
        EditorHost::ComboAddItem(combo, EditorHost::GetActorValueName(av), av, 1);
}

}  // extern "C"
