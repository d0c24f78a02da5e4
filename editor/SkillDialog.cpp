// The Skill dialog from the submodule's template 161, under the editor's own
// dialog procedure: its opening, its skill list, the skill combos (its actor
// value's and the editor's book and NPC choosers), and the skill-specific
// controls filled and read back.
#include <windows.h>

#include <string>

#include "AVTokenMap.h"
#include "EditorXSkills.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "core/Submodule.h"
#include "host/EditorAddresses.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/ActorValueToken.h"
#include "model/DataHandler.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

constexpr int kTemplate = 161;
namespace Control {
constexpr int ActorValue = 1018;
constexpr int FirstLabel = 1044;  // + use value (1, 2): its action, read only
constexpr int FirstValue = 1046;  // + use value (1, 2): its value
constexpr int Attribute = 1156;
constexpr int Specialization = 1157;
}  // namespace Control

// What the editor's procedure is opened with: the form type, then a word of 0.
struct FormDialogRecord {
    uint8_t formType;
    uint8_t pad01[3];
    uint32_t value;
};
static_assert(sizeof(FormDialogRecord) == 8);
constexpr uint8_t kSkillFormType = FormType::Skill;

constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint32_t kWithNone = 1, kWithoutBuiltin = 2;
constexpr int32_t kSkillGroup = 2;
constexpr int kDecimals = 4;
constexpr float kNoUse = 1.0f;  // what a built-in skill's use value without an action reads back as

// The action of use value `use` (1, 2) of a built-in skill, by its row of the
// editor's label table; `labelled` false when the skill's row lies off the
// table (it is then shown as an extra skill's).
const char* UseLabel(TESSkill* skill, int use, bool& labelled) {
    const int32_t row = EditorHost::GetSkillIndex(ActorValueCode::SkillKeyKind, skill->actorValue);
    labelled = row >= 0 && row < static_cast<int32_t>(ActorValueCode::SkillCount);
    return labelled ? (*EditorHost::UseValueLabels)[row][use - 1] : nullptr;
}

void EnableIfNot(HWND control) {
    if (!IsWindowEnabled(control)) EnableWindow(control, TRUE);
}

// The system's text of an error, its line end cut; "" when it has none.
std::string ErrorText(DWORD error) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0,
                   reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = text ? text : "";
    LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

namespace TESSkillEx {

void OpenDialog() {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::OpenDialog";
    if (HWND open = *EditorHost::SkillDialogHandle) {
        SetActiveWindow(open);
        return;
    }
    // The dialog is modeless: its record outlives this call.
    static FormDialogRecord record;
    record = {kSkillFormType, {}, 0};
    HWND dialog = CreateDialogParamA(g_moduleHandle, MAKEINTRESOURCEA(kTemplate), *EditorHost::MainWindowHandle,
                                     reinterpret_cast<DLGPROC>(static_cast<uintptr_t>(EditorHost::FormDialogProc.address)),
                                     reinterpret_cast<LPARAM>(&record));
    if (dialog) {
        LOG(LogLevel::Debug, kFunction, "Opened Skill dialog w/ handle %p", dialog);
        *EditorHost::SkillDialogHandle = dialog;
        return;
    }
    const DWORD error = GetLastError();
    LOG(LogLevel::Fatal, kFunction, "Could not open Skill dialog.  Last error is #%i, '%s'.",
        static_cast<int>(error), ErrorText(error).c_str());
}

void __thiscall SetInDialogEx(TESSkill* skill, HWND dialog) {
    if (!*EditorHost::SkillDialogHandle) *EditorHost::SkillDialogHandle = dialog;
    const bool builtin = TESForm::IsBuiltinFormID(skill->formID);
    if (HWND combo = GetDlgItem(dialog, Control::ActorValue)) {
        FillSkillCombo(combo, builtin ? kWithNone : kWithNone | kWithoutBuiltin);
        EditorHost::ComboSelectData(combo, skill->actorValue);
        EnableWindow(combo, !builtin);
    }
    for (int use = 1; use <= 2; ++use) {
        const int labelId = Control::FirstLabel + use, valueId = Control::FirstValue + use;
        HWND value = GetDlgItem(dialog, valueId);
        bool labelled = false;
        const char* label = builtin ? UseLabel(skill, use, labelled) : nullptr;
        if (labelled && !label) {
            EnableWindow(value, TRUE);
            SetDlgItemTextA(dialog, labelId, "");
            SetDlgItemTextA(dialog, valueId, "");
            EnableWindow(value, FALSE);
            continue;
        }
        EnableIfNot(value);
        SetDlgItemTextA(dialog, labelId, label ? label : "");
        EditorHost::SetDlgItemFloat(dialog, valueId, skill->useValues[use - 1], kDecimals);
    }
    HWND attribute = GetDlgItem(dialog, Control::Attribute);
    EditorHost::FillAttributeCombo(attribute, 0);
    EditorHost::ComboSelectData(attribute, skill->attribute);
    HWND specialization = GetDlgItem(dialog, Control::Specialization);
    EditorHost::FillSpecializationCombo(specialization, 0);
    EditorHost::ComboSelectData(specialization, skill->specialization);
    for (TESSkillPerkText& perk : skill->perkTexts) perk.SetInDialog(dialog);
    skill->SetInDialog(dialog);
}

void __thiscall GetFromDialogEx(TESSkill* skill, HWND dialog) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::GetFromDialogEx";
    const bool builtin = TESForm::IsBuiltinFormID(skill->formID);
    for (int use = 1; use <= 2; ++use) {
        const int valueId = Control::FirstValue + use;
        SendMessageA(GetDlgItem(dialog, valueId), WM_ENABLE, TRUE, 0);
        bool labelled = false;
        const bool noAction = builtin && !UseLabel(skill, use, labelled) && labelled;
        skill->useValues[use - 1] = noAction ? kNoUse : EditorHost::GetDlgItemFloat(dialog, valueId);
    }
    const uint32_t old = skill->actorValue;
    // Without the choice, or with nothing chosen, the skill keeps its actor value:
    // the editor's answer for no selection would read as " NONE ".
    HWND combo = builtin ? nullptr : GetDlgItem(dialog, Control::ActorValue);
    if (combo && SendMessageA(combo, CB_GETCURSEL, 0, 0) != CB_ERR)
        skill->actorValue = EditorHost::ComboGetSelectedData(combo);
    if (skill->actorValue != old) {
        LOG(LogLevel::Message, kFunction, "Switching skill from %08X to %08X for '%s' (%08X)", old, skill->actorValue,
            skill->GetEditorID(), skill->formID);
        ResetExtraSkill(old);
    }
    // The same for the attribute and the specialization: no selection would store the
    // combo's error answer, which names no attribute and no specialization.
    HWND attribute = GetDlgItem(dialog, Control::Attribute);
    if (SendMessageA(attribute, CB_GETCURSEL, 0, 0) != CB_ERR)
        skill->attribute = EditorHost::AttributeFromComboData(0, EditorHost::ComboGetSelectedData(attribute));
    HWND specialization = GetDlgItem(dialog, Control::Specialization);
    if (SendMessageA(specialization, CB_GETCURSEL, 0, 0) != CB_ERR)
        skill->specialization = EditorHost::ComboGetSelectedData(specialization);
    for (TESSkillPerkText& perk : skill->perkTexts) perk.GetFromDialog(dialog);
    skill->GetFromDialog(dialog);
}

}  // namespace TESSkillEx

void FillSkillList(HWND listView) {
    DataHandler* handler = DataHandler::GetSingleton();
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i)
        EditorHost::ListViewInsertItem(listView, handler->SkillForm(i), 0, 0);
    for (TESSkill* skill : ExtraSkillList()) EditorHost::ListViewInsertItem(listView, skill, 0, 0);
}

void __cdecl FillSkillCombo(HWND combo, uint32_t flags) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (flags & kWithNone) EditorHost::ComboAddItem(combo, " NONE ", kNone, 1);
    if (!(flags & kWithoutBuiltin))
        for (uint32_t value = ActorValueCode::FirstSkill; value <= ActorValueCode::LastSkill; ++value)
            EditorHost::ComboAddItem(combo, EditorHost::GetActorValueName(value), value, 1);
    if (const Ovarix::AVTokenMap* tokens = Ovarix::GetAVTokenMap())
        for (const Ovarix::AVTokenNode& node : *tokens)
            if (node.token && static_cast<int32_t>(node.token->group) == kSkillGroup)
                EditorHost::ComboAddItem(combo, EditorHost::GetActorValueName(node.actorValue), node.actorValue, 1);
}

}  // namespace ZEL::XSkills
