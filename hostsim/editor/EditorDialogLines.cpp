/*
 * Console lines that drive the editor's Skill dialog and the book and NPC skill combos the way a
 * user would. RunEditorDialogLine matches the line's name without regard to case, checks the
 * argument kinds, and either calls one helper or prints a console error. An unknown name returns
 * false. The dialog helpers first look up the open Skill dialog through the editor's handle and
 * stop when there is none. They then send the same window messages that a click, a selection or
 * typing would send. The teacher lines let the editor's own routine fill a hidden combo, then pass
 * the chosen item's data to the editor's setter.
 */
#include "editor/EditorDialogLines.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "editor/EditorData.h"
#include "editor/EditorForms.h"
#include "editor/EditorSave.h"
#include "editor/EditorSkillTable.h"
#include "host/EditorAddresses.h"
#include "host/GameDataConstants.h"

namespace HostSim::Editor {
namespace {

using ScriptData::Argument;

namespace Routine {
// The editor's fillers of a book's and an NPC's skill combo; each also selects the object's
// current skill.
constexpr uint32_t BookDialogSkill = 0x517220;  // (ECX the book, the combo)
constexpr uint32_t NPCDialogSkill = 0x48CCE0;   // (ECX the AI form, the combo)
}  // namespace Routine

void Error(const std::string& what) { std::printf("[console error] %s\n", what.c_str()); }

// Null, with a message, when no Skill dialog is open; each caller then returns without doing
// anything.
HWND Dialog() {
    HWND dialog = *EditorHost::SkillDialogHandle;
    if (!dialog) std::printf("[host] no Skill dialog open\n");
    return dialog;
}

// Cuts off the spaces at both ends: "  Blade " gives "Blade", and an empty or all-blank text gives
// "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The combo's item whose text, blanks around it aside, is `name`; -1 when none.
LRESULT ItemNamed(HWND combo, const std::string& name) {
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = {};
        // Items of 256 characters or more are skipped so CB_GETLBTEXT cannot write past the
        // buffer. The match ignores case.
        if (SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) >= static_cast<LRESULT>(sizeof text)) continue;
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        if (_stricmp(Trimmed(text).c_str(), name.c_str()) == 0) return i;
    }
    return -1;
}

std::string ItemsOf(HWND combo) {
    std::string items;
    // Builds the list the console shows: each item quoted, followed by its item data in hex, with
    // the selected item marked "*". Two items with the second selected print as "A" 1, *"B" 2.
    const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
        char text[256] = {};
        char data[16];
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        std::snprintf(data, sizeof data, " %X", static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
        items += std::string(items.empty() ? "" : ", ") + (i == selected ? "*" : "") + "\"" + text + "\"" + data;
    }
    return items;
}

// A button of the dialog clicked, as the user's click notifies the dialog.
void Click(HWND dialog, int id) {
    // WM_COMMAND with BN_CLICKED and the button's own handle, so the dialog procedure runs the
    // same path as a real click.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void SelectSkill(const std::string& editorID) {
    HWND dialog = Dialog();
    if (!dialog) return;
    HWND list = GetDlgItem(dialog, Control::SkillList);
    LVFINDINFOA find{};
    find.flags = LVFI_STRING;
    find.psz = editorID.c_str();
    // Start index -1 searches from the first item; LVFI_STRING asks for an item whose whole text
    // equals the editor ID.
    const LRESULT index = SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find));
    if (index < 0) {
        Error("no skill " + editorID + " in the Skill dialog's list");
        return;
    }
    LVITEMA item{};
    // LVM_SETITEMSTATE notifies the dialog with LVN_ITEMCHANGED, which is how the dialog comes to
    // show the newly selected skill.
    item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    std::printf("[host] Skill dialog shows %s\n", editorID.c_str());
}

void ChooseActorValue(const std::string& name) {
    HWND dialog = Dialog();
    if (!dialog) return;
    HWND combo = GetDlgItem(dialog, Control::ActorValue);
    const LRESULT index = combo ? ItemNamed(combo, name) : -1;
    if (index < 0) {
        Error(combo ? "no actor value " + name + " to choose" : "the Skill dialog has no actor-value choice");
        return;
    }
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE the dialog reacts to is sent
    // by hand.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(Control::ActorValue, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    std::printf("[host] actor value %s chosen\n", name.c_str());
}

void TypeUseValue(int use, const std::string& text) {
    HWND dialog = Dialog();
    if (!dialog) return;
    // Use 1 and use 2 are the edit controls one and two past ValueEdit; RunEditorDialogLine admits
    // no other use.
    SetDlgItemTextA(dialog, Control::ValueEdit + use, text.c_str());
    std::printf("[host] use value %d typed: %s\n", use, text.c_str());
}

// The first made form with both that id and that type; null when there is none.
Layout::Form* FormOf(uint32_t id, uint8_t type) {
    for (const Forms::Made& made : Forms::All())
        if (made.form->id == id && made.form->type == type) return made.form;
    return nullptr;
}

// A book's or NPC's dialog: the editor's code fills the combo and selects the
// skill the object holds; the named item is chosen and the object's setter takes its data.
void ChooseTeacherSkill(bool book, uint32_t id, const std::string& name) {
    Layout::Form* form = FormOf(id, book ? FormType::Book : FormType::NPC);
    if (!form) {
        Error(std::string(book ? "no book " : "no NPC ") + "with that id");
        return;
    }
    // An NPC's combo filler and setter work on its AI part, not on the NPC form itself.
    void* object = book ? static_cast<void*>(form) : &reinterpret_cast<Layout::NPC*>(form)->ai;
    // A child of the editor's main window without WS_VISIBLE, so it is never seen. It exists only
    // for the editor's filler and is destroyed at the end on every path.
    HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200,
                                 *EditorHost::MainWindowHandle, nullptr, nullptr, nullptr);
    // After this call the listing marks the object's current skill with "*".
    reinterpret_cast<void(__thiscall*)(void*, HWND)>(book ? Routine::BookDialogSkill : Routine::NPCDialogSkill)(object,
                                                                                                             combo);
    std::printf("[host] %s %08X skill combo: [%s]\n", book ? "book" : "NPC", id, ItemsOf(combo).c_str());
    const LRESULT index = ItemNamed(combo, name);
    if (index < 0) {
        Error("no skill " + name + " in the combo");
    } else {
        // The setter receives whatever data the editor gave the item. The byte read back
        // afterwards shows how the setter stored it.
        const auto data = static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, index, 0));
        const uint32_t setter = book ? EditorHost::TESObjectBOOK_SetTeachesSkill
                                     : EditorHost::TESAIForm_SetTrainingSkill.address;
        reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(setter)(object, data);
        const uint8_t code = book ? reinterpret_cast<Layout::Book*>(form)->skill
                                  : reinterpret_cast<Layout::NPC*>(form)->ai.trainingSkill;
        std::printf("[host] %s %08X set to %s (%X): its byte %02X\n", book ? "book" : "NPC", id, name.c_str(), data, code);
    }
    DestroyWindow(combo);
}

// The open dialog as the display driver draws it on the screen, into a 24-bit BMP
// file. The template makes it hidden; it is shown first, as a user would see it.
void Picture(const std::string& path) {
    HWND dialog = Dialog();
    if (!dialog) return;
    ShowWindow(dialog, SW_SHOWNORMAL);
    // Redrawn at once, children and frame included, so the screen holds current pixels before they
    // are copied.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // A positive height makes the DIB bottom-up, which is the row order a BMP file stores.
    BITMAPINFOHEADER header{sizeof header, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HDC window = GetWindowDC(dialog);
    // The window DC covers the whole window, frame included. Nothing is copied when the DIB
    // section could not be created.
    const bool drawn = bitmap && BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
    ReleaseDC(dialog, window);
    // Each row is padded to four bytes: a width of 101 gives 303 bytes, rounded up to 304.
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    header.biSizeImage = rowBytes * static_cast<DWORD>(height);
    // 0x4D42 is "BM" in little-endian order; the pixels start after the 14-byte file header and
    // the 40-byte info header, at offset 54.
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof header + header.biSizeImage), 0,
                          0, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof header)};
    FILE* out = drawn ? std::fopen(path.c_str(), "wb") : nullptr;
    if (out) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&header, sizeof header, 1, out);
        std::fwrite(bits, header.biSizeImage, 1, out);
        std::fclose(out);
        std::printf("[host] Skill dialog drawn into %s (%dx%d)\n", path.c_str(), width, height);
    } else {
        Error(drawn ? "cannot write " + path : "the Skill dialog could not be drawn");
    }
    // The old object goes back into the DC first, because a bitmap still selected into a DC cannot
    // be deleted.
    SelectObject(memory, old);
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

void ShowTeachers() {
    for (const Layout::Form* form : Data::Teachers()) {
        const bool book = form->type == FormType::Book;
        // A book holds its skill byte itself, while an NPC holds it in its AI part's
        // trainingSkill.
        const uint8_t code = book ? reinterpret_cast<const Layout::Book*>(form)->skill
                                  : reinterpret_cast<const Layout::NPC*>(form)->ai.trainingSkill;
        std::printf("[host] %s %08X: skill code %02X, flags %08X\n", book ? "book" : "NPC", form->id, code, form->flags);
    }
    if (Data::Teachers().empty()) std::printf("[host] no books or NPCs of a data set\n");
}

}  // namespace

bool RunEditorDialogLine(const std::string& name, const std::vector<Argument>& args) {
    // The destructor flushes stdout on every return, including the false one for an unknown line.
    struct Flush {
        ~Flush() { std::fflush(stdout); }
    } flush;
    auto is = [&](const char* line) { return _stricmp(name.c_str(), line) == 0; };
    // Shared by every line that takes a single text argument.
    const bool oneText = args.size() == 1 && args[0].kind == Argument::Text;
    if (is("selectskill")) {
        oneText ? SelectSkill(args[0].text) : Error("selectskill expects a skill form's editor ID");
    } else if (is("chooseav")) {
        oneText ? ChooseActorValue(args[0].text) : Error("chooseav expects an actor value's name");
    } else if (is("usevalue")) {
        // The value may be given as a number or as text. A number is formatted with %g, so 1.5 is
        // typed as "1.5" and 2 as "2".
        const bool fits = args.size() == 2 && args[0].kind == Argument::Number &&
                          (args[1].kind == Argument::Number || args[1].kind == Argument::Text) &&
                          (args[0].number == 1 || args[0].number == 2);
        char number[32];
        if (fits && args[1].kind == Argument::Number) std::snprintf(number, sizeof number, "%g", args[1].number);
        fits ? TypeUseValue(static_cast<int>(args[0].number), args[1].kind == Argument::Text ? args[1].text : number)
             : Error("usevalue expects the use (1 or 2) and a value");
    } else if (is("dialogok") || is("dialogcancel")) {
        if (HWND dialog = Dialog()) {
            Click(dialog, is("dialogok") ? IDOK : IDCANCEL);
            // The editor's handle is read again after the click to report whether the dialog
            // closed.
            std::printf("[host] Skill dialog %s\n", *EditorHost::SkillDialogHandle ? "still open" : "closed");
        }
    } else if (is("bookskill") || is("npcskill")) {
        if (args.size() != 2 || args[0].kind != Argument::Form || args[1].kind != Argument::Text)
            Error(name + " expects a form's #id and a skill's name");
        else
            ChooseTeacherSkill(is("bookskill"), args[0].formId, args[1].text);
    } else if (is("teachers")) {
        ShowTeachers();
    } else if (is("picture")) {
        oneText ? Picture(args[0].text) : Error("picture expects a .bmp file to write");
    } else if (is("savefile")) {
        // SaveActiveFile's result is discarded; only the argument check can print an error here.
        oneText ? static_cast<void>(Save::SaveActiveFile(args[0].text)) : Error("savefile expects a file to write");
    } else {
        return false;
    }
    return true;
}

}  // namespace HostSim::Editor
