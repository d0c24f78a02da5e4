#pragma once
// The Skill dialog driven as an author's clicks drive it.
#include <windows.h>
#include <commctrl.h>

#include "editor/EditorSkillTable.h"

namespace SkillDialogDriving {

// The list's item of the form selected, as a click on it does; false when the list
// does not hold the form.
inline bool SelectInList(HWND dialog, const void* form) {
    HWND list = GetDlgItem(dialog, HostSim::Editor::Control::SkillList);
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(form);
    const LRESULT index = SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find));
    if (index < 0) return false;
    LVITEMA item{};
    item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    return true;
}

}  // namespace SkillDialogDriving
