// The editor's procedure of its form dialogs (0x448820), as the Skill dialog runs
// under it: at its start the skill list filled by the editor's function around
// 0x445E00 and the first skill shown; a new selection reads the form shown back
// and shows the new one (through the skill form's dialog slots); OK reads the
// form back and closes, Cancel closes; a closing dialog clears 0xA0B000. And the
// editor's own opening of the Skill dialog from its own template, which the code
// at 0x41A4E0 calls, with its activation of the open one.
#include "editor/EditorDialogProc.h"

#include <windows.h>
#include <commctrl.h>

#include "editor/EditorLayout.h"
#include "editor/EditorSkillTable.h"
#include "fakes/GameDataInternals.h"

namespace Layout = HostSim::Editor::Layout;
using HostSim::GameData::Problem;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

namespace HostSim::Editor::DialogProc {
namespace {

// The function that fills the skill list (the list view as its argument).
constexpr uint32_t kFillSkillList = 0x445DE0;
constexpr uint8_t kSkillFormType = 11;

struct State {
    Layout::Form* shown = nullptr;
};

State* StateOf(HWND dialog) { return reinterpret_cast<State*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

void CallSlot(Layout::Form* form, uint32_t offset, HWND dialog) {
    reinterpret_cast<void(__thiscall*)(Layout::Form*, HWND)>(form->vtable[offset / 4])(form, dialog);
}

void Show(HWND dialog, Layout::Form* form) {
    State* state = StateOf(dialog);
    if (!state || form == state->shown) return;
    if (state->shown) CallSlot(state->shown, Layout::Slot::GetFromDialog, dialog);
    state->shown = form;
    if (form) CallSlot(form, Layout::Slot::SetInDialog, dialog);
}

void Start(HWND dialog, const FormDialogRecord* record) {
    if (!record || record->formType != kSkillFormType || record->value != 0) {
        Problem("the form dialog procedure got the record %p (type %u, +4 %u)", static_cast<const void*>(record),
                record ? record->formType : 0u, record ? record->value : 0u);
        return;
    }
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(new State));
    HWND list = GetDlgItem(dialog, Control::SkillList);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 150;
    column.pszText = const_cast<char*>("Skill");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    reinterpret_cast<void(__cdecl*)(HWND)>(kFillSkillList)(list);
    LVITEMA first{};
    first.stateMask = first.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
}

void Notified(HWND dialog, const NMHDR* header) {
    if (header->idFrom != static_cast<UINT_PTR>(Control::SkillList) || header->code != LVN_ITEMCHANGED) return;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
        Show(dialog, reinterpret_cast<Layout::Form*>(change->lParam));
}

void Close(HWND dialog, bool keep) {
    State* state = StateOf(dialog);
    if (keep && state && state->shown) CallSlot(state->shown, Layout::Slot::GetFromDialog, dialog);
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace HostSim::Editor::DialogProc

using namespace HostSim::Editor::DialogProc;

extern "C" {

INT_PTR __stdcall EditorFake_FormDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    __asm__("_EditorFake_FormDialogProc");
INT_PTR __stdcall EditorFake_FormDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Record("FormDialogProc::InitDialog", dialog, {static_cast<uint32_t>(lParam)});
            Start(dialog, reinterpret_cast<const FormDialogRecord*>(lParam));
            return TRUE;
        case WM_NOTIFY:
            Notified(dialog, reinterpret_cast<const NMHDR*>(lParam));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                Record(LOWORD(wParam) == IDOK ? "FormDialogProc::OK" : "FormDialogProc::Cancel", dialog, {});
                Close(dialog, LOWORD(wParam) == IDOK);
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            Record("FormDialogProc::Destroy", dialog, {});
            *EditorHost::SkillDialogHandle = nullptr;
            delete StateOf(dialog);
            SetWindowLongPtrA(dialog, DWLP_USER, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// The editor's own opening: its own template, its main window as the parent.
HWND __cdecl EditorFake_OpenFormDialog(uint32_t templateId, uint32_t formType) {
    static FormDialogRecord record;
    record = {static_cast<uint8_t>(formType), {}, 0};
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
                                     *EditorHost::MainWindowHandle,
                                     reinterpret_cast<DLGPROC>(static_cast<uintptr_t>(EditorHost::FormDialogProc.address)),
                                     reinterpret_cast<LPARAM>(&record));
    Record("OpenFormDialog", dialog, {templateId, formType, dialog ? 0u : static_cast<uint32_t>(GetLastError())});
    return dialog;
}

void __stdcall EditorFake_ActivateDialog(HWND dialog) __asm__("_EditorFake_ActivateDialog");
void __stdcall EditorFake_ActivateDialog(HWND dialog) {
    Record("ActivateDialog", dialog, {});
    SetActiveWindow(dialog);
}

}  // extern "C"
