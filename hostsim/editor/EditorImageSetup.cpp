// The editor image's own tables and data, laid once while the image is writable
// (the books' table, the use-value label table) and set as a fresh start has
// them (the data handler and its forms); its windows.
#include "editor/EditorImageSetup.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "editor/EditorForms.h"
#include "editor/EditorPeer.h"
#include "editor/EditorRecords.h"
#include "editor/EditorSkillTable.h"
#include "fakes/GameData.h"

namespace Layout = HostSim::Editor::Layout;

namespace HostSim::Editor {

bool StartWindows(std::string& why) {
    static bool started = false;
    if (started) return true;
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Construction Set";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, windowClass.lpszClassName, "Construction Set", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!main) {
        why = "error " + std::to_string(GetLastError());
        return false;
    }
    *EditorHost::MainWindowHandle = main;
    started = true;
    return true;
}

}  // namespace HostSim::Editor

extern "C" bool HostSim_LayEditorImage() {
    auto* books = reinterpret_cast<void**>(Layout::kBookTable);
    std::memcpy(books, HostSim::Editor::Forms::FormTable(), Layout::Slot::kTableSlots * sizeof(void*));
    books[Layout::Slot::BookClear / 4] = reinterpret_cast<void*>(EditorHost::BookVirtualBase.address);
    for (size_t row = 0; row < 21; ++row)
        for (int use = 0; use < 2; ++use)
            (*EditorHost::UseValueLabels)[row][use] = HostSim::Editor::kBuiltinSkills[row].labels[use];
    return true;
}

extern "C" bool HostSim_ResetEditorImage() {
    HostSim::GameData::ClearCalls();
    HostSim::GameData::ClearProblems();
    HostSim::Editor::Forms::Reset();
    HostSim::Editor::Records::Reset();
    HostSim::Editor::Peer::Reset();  // the other plugin's map as the editor's tokens now stand
    *EditorHost::DataHandlerInstance = reinterpret_cast<DataHandler*>(&HostSim::Editor::Forms::Handler());
    return true;
}
