// The editor's helpers of its dialogs, on real controls: numbers in edit
// controls, list-view items that carry their form, combo-box items that carry a
// number, the attribute and specialization choices, the form's base dialog code
// (a skill's description and icon), actor-value names and the skill rows of the
// use-value label table.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "editor/EditorForms.h"
#include "editor/EditorSkillTable.h"
#include "fakes/GameDataInternals.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::Editor::Layout;
using HostSim::GameData::Bits;
using HostSim::GameData::Problem;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

// The host simulator's actor-value names; GetActorValueName falls back to it when no token has the
// id.
extern "C" const char* __cdecl HostFake_ActorValue_GetName(uint32_t actorValue);

namespace {

constexpr uint32_t kNoData = 0xFFFFFFFF;  // what the editor answers for a combo without a selection
// Each choice's item data is its index in the list, so Agility carries 3, and
// AttributeFromComboData hands that number back unchanged.
const char* const kAttributes[] = {"Strength", "Intelligence", "Willpower", "Agility",
                                   "Speed",    "Endurance",    "Personality", "Luck"};
const char* const kSpecializations[] = {"Combat", "Magic", "Stealth"};
// Room for read-back control text, terminator included, so at most 1023 characters of a longer
// text are kept.
constexpr size_t kTextRoom = 1024;

// Empties the combo first, so filling it again does not double the items; item i gets data i and
// the last argument 1 that ComboAddItem expects.
void FillChoices(HWND combo, const char* const* names, uint32_t count) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (uint32_t i = 0; i < count; ++i) EditorHost::ComboAddItem(combo, names[i], i, 1);
}

// The buffer starts zeroed, so a control that yields no text gives an empty string.
std::string DialogText(HWND dialog, int id) {
    char text[kTextRoom] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The constant arguments the program passes: a call with others got its
// arguments or its convention wrong.
void Expect(const char* function, int32_t got, int32_t want) {
    if (got != want) Problem("%s got %d where the editor takes %d", function, got, want);
}

Layout::Skill* AsSkill(Layout::Form* form) {
    // Null or a form of another type gives null, so callers test the result before touching skill
    // fields.
    return form && form->type == FormType::Skill ? reinterpret_cast<Layout::Skill*>(form) : nullptr;
}

}  // namespace

extern "C" {

// The value with `decimals` places (the program asks for 4).
void __cdecl EditorFake_SetDlgItemFloat(HWND dialog, int32_t id, float value, int32_t decimals) {
    Record("SetDlgItemFloat", dialog, {static_cast<uint32_t>(id), Bits(value), static_cast<uint32_t>(decimals)});
    // Decimal counts outside 0 to 9 are reported and written with 4 places instead, so 1.5 with 12
    // decimals shows 1.5000.
    if (decimals < 0 || decimals > 9) Problem("SetDlgItemFloat with %d decimals", decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals < 0 || decimals > 9 ? 4 : decimals, value);
    SetDlgItemTextA(dialog, id, text);
}

float __cdecl EditorFake_GetDlgItemFloat(HWND dialog, int32_t id) {
    Record("GetDlgItemFloat", dialog, {static_cast<uint32_t>(id)});
    const std::string text = DialogText(dialog, id);
    char* end = nullptr;
    // When strtof reads nothing, end stays at the start and the answer is 0, so an empty edit
    // gives 0.0 and "2.5x" gives 2.5.
    const float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : value;
}

int32_t __cdecl EditorFake_ListViewInsertItem(HWND listView, Layout::Form* form, int32_t zero, int32_t alsoZero) {
    Record("ListViewInsertItem", listView, {Word(form)});
    // The OR of both arguments is nonzero when either one is, so one check covers the pair.
    Expect("ListViewInsertItem", zero | alsoZero, 0);
    // An object the editor did not make is reported and gets -1, the same answer a failed insert
    // gives.
    if (!HostSim::Editor::Forms::Knows(form, "ListViewInsertItem")) return -1;
    // The item's text comes from the form's own editor-ID slot, so each kind of form answers
    // through its table.
    auto editorID = reinterpret_cast<const char*(__thiscall*)(Layout::Form*)>(form->vtable[Layout::Slot::EditorID / 4]);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(editorID(form));
    // The form pointer rides in the item's data; the form dialog procedure's LVN_ITEMCHANGED
    // handler reads it back to show that form.
    item.lParam = reinterpret_cast<LPARAM>(form);
    return static_cast<int32_t>(SendMessageA(listView, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int32_t __cdecl EditorFake_ComboAddItem(HWND combo, const char* text, uint32_t data, int32_t one) {
    Record("ComboAddItem", combo, {Word(text), data, static_cast<uint32_t>(one)});
    Expect("ComboAddItem", one, 1);
    // A null text is added as an empty item; the returned index is negative when the combo refuses
    // the item, and then no data is set.
    const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    if (index >= 0) SendMessageA(combo, CB_SETITEMDATA, index, data);
    return static_cast<int32_t>(index);
}

uint32_t __cdecl EditorFake_ComboGetSelectedData(HWND combo) {
    Record("ComboGetSelectedData", combo, {});
    const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // With no selection the answer is kNoData instead of asking for the data of item CB_ERR.
    return selected == CB_ERR ? kNoData : static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, selected, 0));
}

void __cdecl EditorFake_ComboSelectData(HWND combo, uint32_t data) {
    Record("ComboSelectData", combo, {data});
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    // The first item whose data matches is selected, so with duplicate data later items are never
    // chosen; no match clears the selection.
    for (LRESULT i = 0; i < count; ++i) {
        if (static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) {
            SendMessageA(combo, CB_SETCURSEL, i, 0);
            return;
        }
    }
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void __cdecl EditorFake_FillAttributeCombo(HWND combo, int32_t zero) {
    Record("FillAttributeCombo", combo, {static_cast<uint32_t>(zero)});
    Expect("FillAttributeCombo", zero, 0);
    FillChoices(combo, kAttributes, 8);
}

void __cdecl EditorFake_FillSpecializationCombo(HWND combo, int32_t zero) {
    Record("FillSpecializationCombo", combo, {static_cast<uint32_t>(zero)});
    Expect("FillSpecializationCombo", zero, 0);
    FillChoices(combo, kSpecializations, 3);
}

// The generic part of a form's dialog: of a skill form, its description and icon.
void __thiscall EditorFake_TESForm_SetInDialog(Layout::Form* form, HWND dialog) {
    Record("TESForm::SetInDialog", form, {Word(dialog)});
    if (!HostSim::Editor::Forms::Knows(form, "TESForm_SetInDialog")) return;
    if (Layout::Skill* skill = AsSkill(form)) {
        SetDlgItemTextA(dialog, HostSim::Editor::Control::Description, skill->description ? skill->description : "");
        SetDlgItemTextA(dialog, HostSim::Editor::Control::Icon, skill->iconPath ? skill->iconPath : "");
    }
}

void __thiscall EditorFake_TESForm_GetFromDialog(Layout::Form* form, HWND dialog) {
    Record("TESForm::GetFromDialog", form, {Word(dialog)});
    if (!HostSim::Editor::Forms::Knows(form, "TESForm_GetFromDialog")) return;
    if (Layout::Skill* skill = AsSkill(form)) {
        // Reads back, after any edits, the same two controls SetInDialog filled, so a skill
        // round-trips through them.
        skill->description = HostSim::GameData::KeepText(DialogText(dialog, HostSim::Editor::Control::Description));
        skill->iconPath = HostSim::GameData::KeepText(DialogText(dialog, HostSim::Editor::Control::Icon));
    }
}

// The host's names of its own actor values, a token's name for the other plugin's.
const char* __cdecl EditorFake_GetActorValueName(uint32_t actorValue) {
    Record("GetActorValueName", nullptr, {actorValue});
    // Tokens are searched first by form id, so a token's editor ID wins over any host name for the
    // same number.
    if (const char* token = HostSim::Editor::Forms::TokenName(actorValue)) return token;
    return HostFake_ActorValue_GetName(actorValue);
}

// The combo's data is the attribute itself.
uint32_t __cdecl EditorFake_AttributeFromComboData(int32_t zero, uint32_t data) {
    Record("AttributeFromComboData", nullptr, {static_cast<uint32_t>(zero), data});
    Expect("AttributeFromComboData", zero, 0);
    return data;
}

int32_t __cdecl EditorFake_GetSkillIndex(int32_t kind, uint32_t actorValue) {
    Record("GetSkillIndex", nullptr, {static_cast<uint32_t>(kind), actorValue});
    // The answer is the skill's offset in the actor-value range: FirstSkill + 4 gives 4, and
    // anything outside FirstSkill to LastSkill gives -1.
    Expect("GetSkillIndex", kind, static_cast<int32_t>(ActorValueCode::SkillKeyKind));
    if (actorValue < ActorValueCode::FirstSkill || actorValue > ActorValueCode::LastSkill) return -1;
    return static_cast<int32_t>(actorValue - ActorValueCode::FirstSkill);
}

}  // extern "C"
