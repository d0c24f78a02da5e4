#include "XMLInsertCommands.h"

#include <string>

#include "TileCommandRecords.h"
#include "TileIdRegistry.h"
#include "XMLInsert.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "model/Menu.h"
#include "model/TilePaths.h"
#include "text/Tokenizer.h"

namespace ZEL::Tiles::Commands {
namespace {

using PluginCore::Commands::CommandArgs;

// One call's formatted text and integers (those a command does not use still get
// places), and the open menu of the type it names.
struct Call {
    char text[PluginCore::Commands::kFormatBufferSize] = {};
    int32_t menuType = 0;
    int32_t second = 0;
    int32_t third = 0;
    Menu* menu = nullptr;
};

// The result starts at 0; false when the arguments cannot be extracted.
bool Extract(const CommandArgs& args, const CommandInfo& record, Call& call) {
    *args.result = 0.0;
    if (!PluginCore::Commands::ExtractFormatStringArgs(args, record.numParams, call.text, &call.menuType, &call.second,
                                                       &call.third))
        return false;
    call.menu = Menu::GetByType(static_cast<uint32_t>(call.menuType));
    return true;
}

// The next part of the text between the script's separators (runs of it count as one).
bool NextPart(Tokenizer& parts, std::string& out) { return parts.NextToken(out) != Tokenizer::kEnd; }

}  // namespace

void InsertXML(const CommandArgs& args) {
    Call call;
    if (!Extract(args, PluginCore::Commands::kCommandInfo_InsertXML, call)) return;
    Tokenizer parts(call.text, Utilities::GetArgSeparator(args.script));
    std::string xmlOrFile, componentPath;
    if (!call.menu || !NextPart(parts, xmlOrFile)) return;
    NextPart(parts, componentPath);  // none: the menu's root tile
    Tile* tile = Utilities::GetTileByPath(call.menu->tile, componentPath.c_str());
    if (!tile) return;
    *args.result = Utilities::InsertXML(tile, xmlOrFile.c_str(), call.second != 0) ? 1.0 : 0.0;
}

void InsertXMLTemplate(const CommandArgs& args) {
    Call call;
    if (!Extract(args, PluginCore::Commands::kCommandInfo_InsertXMLTemplate, call)) return;
    Tokenizer parts(call.text, Utilities::GetArgSeparator(args.script));
    std::string componentPath, templateName, newName;
    NextPart(parts, componentPath);
    if (!call.menu || !NextPart(parts, templateName)) return;
    const bool renamed = NextPart(parts, newName);
    Tile* parent = Utilities::GetTileByPath(call.menu->tile, componentPath.c_str());
    if (!parent) return;
    Tile* tile = call.menu->CreateTileFromTemplate(parent, templateName.c_str());
    if (!tile) return;
    if (renamed) tile->name.Set(newName.c_str());
    *args.result = static_cast<double>(TileSysManager::GetTileID(tile));
}

std::span<const PluginCore::Commands::CommandBinding> XMLInsertBindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<InsertXML>(kCommandInfo_InsertXML),
        Bind<InsertXMLTemplate>(kCommandInfo_InsertXMLTemplate),
    };
    return bindings;
}

}  // namespace ZEL::Tiles::Commands
