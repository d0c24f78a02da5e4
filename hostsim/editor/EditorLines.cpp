/*
 * Runs the simulated editor's console lines, matching each name without regard to case, and prints
 * what happened under "[host]", "[peer]" or "[console error]". Data lines go to Data. The token
 * lines change a token held by Forms and then have Peer run the other module's routine. The dialog
 * lines call the editor's opening code and walk the open Skill dialog's child windows. A name not
 * handled here passes to RunEditorDialogLine, and its result becomes this file's result.
 */
#include "editor/EditorLines.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "editor/EditorData.h"
#include "editor/EditorDialogLines.h"
#include "editor/EditorForms.h"
#include "editor/EditorPeer.h"
#include "host/EditorAddresses.h"

namespace HostSim::Editor {
namespace {

using ScriptData::Argument;

// Bad arguments are only printed. The line still counts as handled, so RunEditorLine returns true
// after an error.
void Error(const std::string& what) { std::printf("[console error] %s\n", what.c_str()); }

// Searches Forms::Tokens in order for the form id equal to the actor value. It returns null when
// no token has it, and regroup then reports its usage error.
Layout::Token* TokenOf(uint32_t actorValue) {
    for (Layout::Token* token : Forms::Tokens())
        if (token->form.id == actorValue) return token;
    return nullptr;
}

// ReadMap returns no entries and a size of 0 when the module is absent. The Module check that
// follows turns that case into a "no module" message instead of "0 entries".
void ShowTokens() {
    uint32_t size = 0;
    const std::vector<Peer::Entry> entries = Peer::ReadMap(size);
    if (!Peer::Module()) {
        std::printf("[host] no %s loaded\n", Peer::kModuleName);
        return;
    }
    std::printf("[peer] token map: %u entries\n", size);
    for (const Peer::Entry& entry : entries) {
        // A node whose actor value was dropped holds a null token, so it prints as "no token" with
        // no name or group.
        const auto* token = static_cast<const Layout::Token*>(entry.token);
        if (token)
            std::printf("[peer]   %08X %s, group %g\n", entry.actorValue, token->form.editorID, token->group);
        else
            std::printf("[peer]   %08X no token\n", entry.actorValue);
    }
}

// RunRoutine leaves the string empty when the routine gave back every register. Otherwise it holds
// a comma-separated list such as "ebx, esi".
void TokenChanged() {
    std::string changed;
    if (!Peer::RunRoutine(changed))
        std::printf("[host] no %s loaded\n", Peer::kModuleName);
    else
        std::printf("[peer] its routine ran after the change: %s\n",
                    changed.empty() ? "every register kept" : ("changed " + changed).c_str());
}

// The name is cut to 63 characters plus the terminator. If the call fails, the zeroed buffer gives
// an empty name.
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Gets the path of the module that owns the window's instance handle and keeps only what follows
// the last backslash, so "a\\b\\c.dll" gives "c.dll". A path with no backslash is returned whole.
std::string ModuleOf(HWND window) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), path, sizeof path);
    const char* name = std::strrchr(path, '\\');
    return name ? name + 1 : path;
}

// Builds " [...]" with each item quoted and the selected item marked with "*". A combo box item is
// followed by its item data in hex. For example, two combo items where the second is selected,
// with data 0xE and 0x1B, give ` ["A" E, *"B" 1B]`.
std::string Items(HWND control, bool listView) {
    std::string items;
    const LRESULT count = SendMessageA(control, listView ? LVM_GETITEMCOUNT : CB_GETCOUNT, 0, 0);
    // Searching from -1 starts at the first list-view item. Both messages return -1 when nothing
    // is selected, and then no item gets the star.
    const LRESULT selected =
            listView ? SendMessageA(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)
                     : SendMessageA(control, CB_GETCURSEL, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = {};
        char data[32] = {};
        if (listView) {
            LVITEMA item{};
            item.pszText = text;
            item.cchTextMax = sizeof text;
            // A list-view row shows only its first column's text and no item data.
            SendMessageA(control, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
        } else if (SendMessageA(control, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text)) {
            SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            std::snprintf(data, sizeof data, " %X", static_cast<uint32_t>(SendMessageA(control, CB_GETITEMDATA, i, 0)));
        }
        items += std::string(items.empty() ? "" : ", ") + (i == selected ? "*" : "") + "\"" + text + "\"" + data;
    }
    return " [" + items + "]";
}

// Prints the dialog's children in window order. Each line has the control id and class, then the
// items for combo boxes and list views or the window text for any other control, then " disabled"
// or " hidden" where they apply.
void ShowDialog() {
    HWND dialog = *EditorHost::SkillDialogHandle;
    if (!dialog) {
        std::printf("[host] no Skill dialog open\n");
        return;
    }
    std::printf("[host] Skill dialog from %s:\n", ModuleOf(dialog).c_str());
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const std::string cls = ClassOf(control);
        char text[256] = {};
        GetWindowTextA(control, text, sizeof text);
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        std::string line = std::to_string(GetDlgCtrlID(control)) + " " + cls;
        if (_stricmp(cls.c_str(), "ComboBox") == 0)
            line += Items(control, false);
        else if (_stricmp(cls.c_str(), WC_LISTVIEWA) == 0)
            line += Items(control, true);
        else
            line += std::string(" \"") + text + "\"";
        if (!IsWindowEnabled(control)) line += " disabled";
        // Only the control's own WS_VISIBLE bit is tested, so the parent dialog's visibility does
        // not change the result.
        if (!(style & WS_VISIBLE)) line += " hidden";
        std::printf("[host]   %s\n", line.c_str());
    }
}

}  // namespace

bool RunEditorLine(const std::string& name, const std::vector<Argument>& args) {
    // The destructor flushes stdout on every return, including the one that hands the line to
    // RunEditorDialogLine.
    struct Flush {
        ~Flush() { std::fflush(stdout); }
    } flush;
    auto is = [&](const char* line) { return _stricmp(name.c_str(), line) == 0; };
    // oneText means exactly one text argument. form means only that the first argument is a form
    // id; the other arguments are checked by each line.
    const bool oneText = args.size() == 1 && args[0].kind == Argument::Text;
    const bool form = !args.empty() && args[0].kind == Argument::Form;
    if (is("loaddata")) {
        // Data::Load's result is discarded, and the line counts as run either way.
        oneText ? static_cast<void>(Data::Load(args[0].text)) : Error("loaddata expects the data set's file");
    } else if (is("activefile")) {
        if (!oneText) {
            Error("activefile expects a file's name");
        } else {
            Forms::SetActiveFile(args[0].text);
            std::printf("[host] active file: %s\n", args[0].text.c_str());
        }
    } else if (is("cleardata")) {
        Data::Clear();
    } else if (is("skills")) {
        Data::ShowSkills();
    } else if (is("tokens")) {
        ShowTokens();
    } else if (is("regroup")) {
        // A token is looked up only when the first argument is a form id. A missing token gives
        // the same error as wrong arguments.
        Layout::Token* token = form ? TokenOf(args[0].formId) : nullptr;
        if (args.size() != 2 || args[1].kind != Argument::Number || !token) {
            Error("regroup expects a token's #id and its new group");
        } else {
            // The number is stored as the token's float group; per the layout, 2.0 makes the token
            // a skill.
            token->group = static_cast<float>(args[1].number);
            std::printf("[host] token %08X now of group %g\n", token->form.id, token->group);
            TokenChanged();
        }
    } else if (is("droptoken")) {
        // DropToken runs only after the arguments check out. It fails, and changes nothing, for an
        // actor value that has no token.
        if (args.size() != 1 || !form || !Peer::DropToken(args[0].formId)) {
            Error("droptoken expects a token's #id");
        } else {
            std::printf("[host] the token map's node of %08X holds no token\n", args[0].formId);
            TokenChanged();
        }
    } else if (is("opendialog")) {
        // Calls the editor's opening code at that address as a cdecl function with no arguments.
        // Whether a dialog opened is read back from the handle that code stores.
        reinterpret_cast<void(__cdecl*)()>(EditorHost::SkillDialogOpening)();
        std::printf("[host] Skill dialog %s\n", *EditorHost::SkillDialogHandle ? "open" : "not open");
    } else if (is("showdialog")) {
        ShowDialog();
    } else {
        // Any other name is left to the dialog lines, and their answer is returned unchanged.
        return RunEditorDialogLine(name, args);
    }
    return true;
}

}  // namespace HostSim::Editor
