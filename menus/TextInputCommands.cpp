/*
 * Script commands for the menu cursor and the host's text-edit box. The cursor commands go through
 * the UI manager for position and image. The text-edit commands find the active box to test, read
 * or replace its text or give its tile's path. ShowTextEditMenu closes any open text-edit menu
 * before opening the host's one with a title and a prompt, always writing into the same static
 * string. Most commands echo their answer to the console while it is open.
 */
#include "TextInputCommands.h"

#include <cstring>
#include <string>

#include "MenuCommandRecords.h"
#include "commands/CommandConstants.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "host/HostConsole.h"
#include "model/BSStringT.h"
#include "model/Menu.h"
#include "model/TextEditBox.h"
#include "model/TextEditMenu.h"
#include "model/TilePaths.h"
#include "model/UIManager.h"

namespace ZEL::Menus::TextInput {
namespace {

using namespace PluginCore::Commands;

// Only checked so that an earlier text-edit menu is closed before a new one opens.
constexpr uint32_t kTextEditMenuType = 1051;

const char* OrEmpty(const char* text) { return text ? text : ""; }

// Answers -1 outside menu mode, on unreadable arguments, on an axis other than upper-case X or Y,
// or without a UI manager; an omitted mode stays 1.
void GetMousePos(const CommandArgs& args) {
    *args.result = -1.0;
    char axis = 0;
    int32_t mode = 1;
    if (!UIManager::IsMenuMode()) return;  // the arguments are not even read
    if (!ExtractArgs(args, &axis, &mode)) return;
    if (axis != 'X' && axis != 'Y') {
        if (HostConsole::IsActive()) HostConsole::Print("GetMousePos %c >> Unknown axis", axis);
        return;
    }
    UIManager* ui = UIManager::GetSingleton();
    if (!ui) return;
    const float value = ui->GetCursorPos(axis, mode);
    if (HostConsole::IsActive()) HostConsole::Print("GetMousePos %c >> %.4f (mode = %d)", axis, value, mode);
    *args.result = value;
}

void GetMouseImage(const CommandArgs& args) {
    ExtractArgs(args);
    UIManager* ui = UIManager::GetSingleton();
    // no cursor tile, or one without an image: the empty text
    const char* path = OrEmpty(ui ? ui->GetCursorImage() : nullptr);
    if (HostConsole::IsActive()) HostConsole::Print("GetMouseImage >> %s", path);
    SetStringResult(args, path);
}

// Leaves the result unwritten; nothing is set when the text cannot be read or no UI manager
// exists.
void SetMouseImage(const CommandArgs& args) {
    char text[kFormatBufferSize] = {};
    if (!ExtractFormatStringArgs(args, kCommandInfo_SetMouseImage.numParams, text)) return;
    UIManager* ui = UIManager::GetSingleton();
    if (!ui) return;
    ui->SetCursorImage(text);
    if (HostConsole::IsActive()) HostConsole::Print("SetMouseImage >> %s", text);
}

void IsTextEditInUse(const CommandArgs& args) {
    uint32_t menuType = 0;  // an argument that cannot be read names no menu
    ExtractArgs(args, &menuType);
    // The box found need not be that menu's.
    TextEditBox* box = Menu::GetByType(menuType) ? TextEditBox::GetActive() : nullptr;
    // An open menu of the given type is not enough: the box found must also be active.
    const int inUse = box && box->active ? 1 : 0;
    if (HostConsole::IsActive()) HostConsole::Print("IsTextEditInUse >> %d", inUse);
    *args.result = inUse;
}

void GetTextEditString(const CommandArgs& args) {
    ExtractArgs(args);
    const char* text = TextEditBox::GetActiveText();
    if (HostConsole::IsActive()) HostConsole::Print("GetTextEditString >> %s", text);
    SetStringResult(args, text);
}

void SetTextEditString(const CommandArgs& args) {
    char text[kFormatBufferSize] = {};
    // Read only because the command's record lists an integer after the text.
    int32_t unused = -1;
    if (!ExtractFormatStringArgs(args, kCommandInfo_SetTextEditString.numParams, text, &unused)) return;
    if (!TextEditBox::SetActiveText(text)) return;  // no box: the result stays
    if (HostConsole::IsActive()) HostConsole::Print("SetTextEditString >> %s", text);
    *args.result = 1.0;
}

void GetTextEditBox(const CommandArgs& args) {
    ExtractArgs(args);
    // Stays empty when no box is active or the box has no tile, so the result is "".
    std::string path;
    if (TextEditBox* box = TextEditBox::GetActive())
        if (Tile* tile = box->GetTile()) path = Utilities::GetTilePath(tile);
    if (HostConsole::IsActive()) HostConsole::Print("GetTextEditBox >> %s", path.c_str());
    SetStringResult(args, path.c_str());
}

// Where the host's text-edit menu writes the player's text: made on first use,
// reused by every later menu, cleared as the process ends.
BSStringT* ResultString() {
    struct Holder {
        BSStringT text;
        ~Holder() { text.Clear(); }
    };
    // Built once on the first call; the destructor clears the text as statics are destroyed.
    static Holder holder;
    return &holder.text;
}

void ShowTextEditMenu(const CommandArgs& args) {
    const char* separator = Utilities::GetArgSeparator(args.script);
    *args.result = 0.0;
    char text[kFormatBufferSize] = {};
    if (!ExtractFormatStringArgs(args, kCommandInfo_ShowTextEditMenu.numParams, text)) return;
    // Closed first, so a second call replaces the menu that is open.
    if (Menu::GetByType(kTextEditMenuType)) TextEditMenu::Close();
    // Leading separators are passed over and empty fields give no token; what
    // follows the second token is not read.
    char* context = nullptr;
    // With a separator of "|" and the text "Name|Enter a name", the title is "Name" and the prompt
    // "Enter a name"; a missing token becomes "".
    const char* title = strtok_s(text, separator, &context);
    const char* prompt = title ? strtok_s(nullptr, separator, &context) : nullptr;
    TextEditMenu::ShowWithResult(OrEmpty(title), OrEmpty(prompt), ResultString());
    *args.result = 1.0;
}

// Not registered, so no script reaches it.
void GetMousePosInText(const CommandArgs& args) { *args.result = -1.0; }

}  // namespace

// The array is static, so the span stays valid for the whole process.
std::span<const CommandBinding> Bindings() {
    static constexpr CommandBinding bindings[] = {
        Bind<GetMousePos>(kCommandInfo_GetMousePos),
        Bind<GetMouseImage>(kCommandInfo_GetMouseImage),
        Bind<SetMouseImage>(kCommandInfo_SetMouseImage),
        Bind<IsTextEditInUse>(kCommandInfo_IsTextEditInUse),
        Bind<GetTextEditString>(kCommandInfo_GetTextEditString),
        Bind<SetTextEditString>(kCommandInfo_SetTextEditString),
        Bind<GetTextEditBox>(kCommandInfo_GetTextEditBox),
        Bind<ShowTextEditMenu>(kCommandInfo_ShowTextEditMenu),
        Bind<GetMousePosInText>(kCommandInfo_GetMousePosInText),
    };
    return bindings;
}

}  // namespace ZEL::Menus::TextInput
