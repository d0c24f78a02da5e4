// docs/Commands.md, written from the command records and the registration table
// through their headers: where they live may change, what they hold is the page.
#include "CommandsReference.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "CommandRegistrations.h"
#include "MenuCommandRecords.h"
#include "TileCommandRecords.h"
#include "XSkillCommandRecords.h"
#include "commands/CommandConstants.h"
#include "commands/CommandParams.h"

namespace Docs {
namespace {
using namespace PluginCore::Commands;

const char* TypeName(uint32_t type) {
    switch (type) {
        case ParamType::String: return "string";
        case ParamType::Integer: return "integer";
        case ParamType::Float: return "float";
        case ParamType::InventoryObject: return "inventory object";
        case ParamType::Axis: return "axis";
        case ParamType::Cell: return "cell";
        case ParamType::Script: return "function script";
        case ParamType::Quest: return "quest";
        case ParamType::Worldspace: return "worldspace";
        case ParamType::NPC: return "NPC";
        default: return nullptr;
    }
}

std::string Type(uint32_t type) {
    if (const char* name = TypeName(type)) return name;
    return "type " + std::to_string(type);
}

const char* KindName(CommandResultKind kind) {
    switch (kind) {
        case CommandResultKind::Number: return "number";
        case CommandResultKind::Form: return "form";
        case CommandResultKind::String: return "string";
        case CommandResultKind::Array: return "array";
    }
    return "?";
}

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The format string and its variables, as every formatted-text command begins.
bool TakesFormat(const CommandInfo& info) {
    if (info.numParams < kFormatPrefix) return false;
    if (std::strcmp(info.params[0].name, "format string") != 0 || info.params[0].typeId != ParamType::String ||
        info.params[0].isOptional)
        return false;
    for (size_t i = 1; i < kFormatPrefix; ++i)
        if (std::strcmp(info.params[i].name, "variable") != 0 || info.params[i].typeId != ParamType::Float ||
            !info.params[i].isOptional)
            return false;
    return true;
}

bool In(const CommandInfo* info, const CommandInfo* const* list, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (list[i] == info) return true;
    return false;
}

bool IsOverride(const CommandInfo* info) { return In(info, kOverrides, kOverrideCount); }

// Which component a record belongs to: its feature's header names it.
const CommandInfo* const kTileRecords[] = {
    &kCommandInfo_InsertXML,      &kCommandInfo_InsertXMLTemplate, &kCommandInfo_tile_GetFloat,
    &kCommandInfo_tile_GetString, &kCommandInfo_tile_HasTrait,     &kCommandInfo_tile_SetFloat,
    &kCommandInfo_tile_FadeFloat, &kCommandInfo_tile_SetString,    &kCommandInfo_tile_GetInfo,
    &kCommandInfo_tile_GetName,   &kCommandInfo_tile_GetVar,
};
const CommandInfo* const kSkillRecords[] = {
    &kCommandInfo_IncrementPlayerSkillUseF,  &kCommandInfo_TriggerPlayerSkillUseF,
    &kCommandInfo_ModPlayerSkillExpF,        &kCommandInfo_GetPlayerSkillUseF,
    &kCommandInfo_GetPlayerSkillAdvancesF,   &kCommandInfo_SetPlayerSkillAdvancesF,
    &kCommandInfo_GetRequiredSkillExpF,      &kCommandInfo_GetSkillUseIncrementF,
    &kCommandInfo_SetSkillUseIncrementF,     &kCommandInfo_GetSkillGoverningAttributeF,
    &kCommandInfo_SetSkillGoverningAttributeF, &kCommandInfo_GetSkillSpecializationF,
    &kCommandInfo_SetSkillSpecializationF,   &kCommandInfo_GetAVSkillMasteryLevelF,
    &kCommandInfo_GetSkillCode,              &kCommandInfo_GetSkillForm,
    &kCommandInfo_GetAllSkills,              &kCommandInfo_StringToActorValue,
};
const CommandInfo* const kOtherRecords[] = {&kCommandInfo_Zelto_Test};

enum class Component { Tiles, Menus, Skills, Other };

Component ComponentOf(const CommandInfo* info) {
    if (In(info, kTileRecords, std::size(kTileRecords))) return Component::Tiles;
    if (In(info, kSkillRecords, std::size(kSkillRecords)) || IsOverride(info)) return Component::Skills;
    if (In(info, kOtherRecords, std::size(kOtherRecords))) return Component::Other;
    return Component::Menus;  // the menu and font components' header holds the rest
}

const CommandNote* NoteOf(const CommandInfo& info) {
    for (const CommandNote& note : CommandNotes())
        if (std::strcmp(note.longName, info.longName) == 0) return &note;
    return nullptr;
}

// Markdown would read a bare '|' as a table cell and '*', '_' as emphasis: the
// records' texts go in code spans where they could hold those.
std::string Code(const char* text) { return std::string("`") + text + "`"; }

void WriteParams(std::ostringstream& out, const CommandInfo& info) {
    if (info.numParams == 0) {
        out << "- Parameters: none\n";
        return;
    }
    out << "- Parameters:\n";
    size_t first = 0;
    if (TakesFormat(info)) {
        out << "  - `format string` (string, required), then up to " << kFormatVariables
            << " `variable`s (float, optional) that the extender substitutes into it; its parts are "
               "separated by `@` at the console and `|` in a script\n";
        first = kFormatPrefix;
    }
    for (size_t i = first; i < info.numParams; ++i) {
        const CommandParam& p = info.params[i];
        out << "  - " << Code(p.name) << " (" << Type(p.typeId) << ", " << (p.isOptional ? "optional" : "required")
            << ")\n";
    }
}

constexpr const char* kOverrideNote =
    "takes over the extender's command of the same name (its execute function is the program's, "
    "so that it accepts extra skills' codes); with `bOverrideCommands=0`, or `bEnabled=0` in "
    "`[XSkills]`, the extender's command keeps its own";

void WriteEntry(std::ostringstream& out, const CommandInfo& info, const Registration* registration) {
    out << "### " << info.longName << "\n\n";
    if (info.shortName && info.shortName[0]) out << "- Short name: `" << info.shortName << "`\n";
    if (registration)
        out << "- Opcode: " << Hex(registration->opcode) << "\n- Result: " << KindName(registration->kind) << "\n";
    else
        out << "- Not registered as a command of its own\n";
    if (info.needsParent) out << "- Called on a reference\n";
    WriteParams(out, info);
    out << "- Help: " << Code(info.helpText) << "\n";
    if (IsOverride(&info)) out << "- Extender command: " << kOverrideNote << "\n";
    if (const CommandNote* note = NoteOf(info)) {
        out << "\n" << note->what << "\n\n    " << note->example << "\n";
    }
    out << "\n";
}

void WriteComponent(std::ostringstream& out, Component component, const char* title) {
    out << "## " << title << "\n\n";
    for (const Registration& registration : kRegistrations)
        if (ComponentOf(registration.info) == component) WriteEntry(out, *registration.info, &registration);
    if (component != Component::Skills) return;
    out << "### Extender commands taken over, not registered\n\n"
           "These records are not commands of their own: each lends its execute function to "
           "the extender's command of the same name. Their parameters are the extender's.\n\n";
    for (const CommandInfo* info : kOverrides) {
        bool registered = false;
        for (const Registration& registration : kRegistrations) registered = registered || registration.info == info;
        if (!registered) WriteEntry(out, *info, nullptr);
    }
}

}  // namespace

const std::vector<CommandNote>& CommandNotes() {
    static const std::vector<CommandNote> notes = {
        {"InsertXML",
         "Adds XML text, or a prefab file when the text ends in `.xml` (under `Data\\Menus\\Prefabs\\`), "
         "below the tile at the path that follows it in the open menu of that type, as if it had stood in the "
         "menu's file; 1 when the host's reader built it, else 0.",
         "InsertXML \"Sample\\Panel.xml@list\" 1030"},
        {"InsertXMLTemplate",
         "The text holds the parent tile's path (`\\` for the root), the name of one of the menu's templates and "
         "an optional new name; the number is the menu type. The result is the new tile's id, which the tile "
         "commands take as a root, or 0.",
         "InsertXMLTemplate \"list@Badge@fromBadge\" 1030"},
        {"SetMenuEventHandler",
         "Sets a function script as the handler of an event (`OnClick`, `OnMouseover`, `OnDrag`, `OnScroll`, "
         "`OnInput`, `OnTextEdit`, `OnTextEditDone`, `OnTextEditInput`, `OnOpen`, `OnClose`, `OnReload`, "
         "`Update`) of the menu of that type; inside the handler `GetMenuEventType` names the event.",
         "SetMenuEventHandler \"OnClick\" #01001000 1002"},
        {"RemoveMenuEventHandler", "Removes a handler that `SetMenuEventHandler` set.",
         "RemoveMenuEventHandler \"OnClick\" #01001000 1002"},
        {"GetPlayerSkillUseC",
         "The player's uses of a skill by its actor-value code; with the extender's command taken over, an "
         "extra skill's code (as `GetSkillCode` gives it) works as a built-in skill's does.",
         "GetPlayerSkillUseC 0x61"},
        {"tile_GetFloat",
         "Reads a trait of the tile at the path below a root: a menu type, or a tile id that `tile_GetVar` or "
         "`InsertXMLTemplate` gave.",
         "tile_GetFloat \"info/user0\" 1004"},
        {"tile_SetString", "The text holds the path, then the new value.",
         "tile_SetString \"info\\text\\string@Changed by a script\" 1004"},
        {"tile_GetVar", "The id of the tile at the path, which the tile commands take as a root.",
         "tile_GetVar \"bars\\bar#1\" 1004"},
        {"tile_FadeFloat", "Fades a trait from the start to the end value at the speed, by the fade flags.",
         "tile_FadeFloat \"info\\user0\" 1004 0 1 2 0"},
        {"ModPlayerSkillExpF", "Adds experience to a skill named by its skill token.",
         "ModPlayerSkillExpF #01000800 3"},
        {"SetTrainerSkillC", "Sets the skill that a trainer trains, by its actor-value code.",
         "SetTrainerSkillC 0x62 #00000B02"},
    };
    return notes;
}

std::string CommandsReference() {
    std::ostringstream out;
    out << "# Brevint's script commands\n\n"
           "Written from the program's command records and registration table by "
           "`reference_docs_tests` (see the README's developer part); do not edit by hand.\n\n"
           "Each entry gives the command's long name, its short name where it has one, its opcode, its "
           "parameters in order with their types and whether they may be left out, the kind of result and "
           "the help text as the record holds it. A formatted-text command's text holds its parts "
           "separated by the script's separator: `@` at the console, `|` in a script (runs of it count "
           "as one). The skill commands that take over the extender's own are marked; "
           "`bOverrideCommands=0` in `[XSkills]` of `Brevint.ini` leaves the extender's commands as they "
           "were, and the program's registered commands stay.\n\n";
    WriteComponent(out, Component::Tiles, "Tiles");
    WriteComponent(out, Component::Menus, "Menus");
    WriteComponent(out, Component::Skills, "Extra skills");
    WriteComponent(out, Component::Other, "The rest");
    out << "## Records never registered\n\n"
           "These records exist with their parameter tables but are not registered, so scripts cannot call "
           "them:";
    const char* separator = " ";
    for (const CommandInfo* info : kUnregistered) {
        out << separator << "`" << info->longName << "`";
        separator = ", ";
    }
    out << ".\n";
    return out.str();
}

}  // namespace Docs
