/*
 * One function, Cmd_Tile, runs every tile command, with the operation fixed by each binding.
 * Arguments are extracted into a stack buffer and the Arguments fields. TileExtractor then splits
 * the text, resolves the root from its code and walks to the tile. Info, name and id requests are
 * answered from the extractor; the other operations look up the trait's value and read, write or
 * fade it. The numeric result starts at 0, and string operations always set a string result, which
 * is empty when any step fails.
 */
#include "TileCommands.h"

#include "TileExtractor.h"
#include "TileIdRegistry.h"
#include "TileOperation.h"
#include "TileCommandRecords.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "model/ActionRecord.h"
#include "model/TileAction.h"
#include "model/TileValue.h"
#include "model/UIManager.h"
#include "text/Tokenizer.h"

namespace ZEL::Tiles::Commands {
namespace {

using PluginCore::Commands::CommandArgs;

// What the script passes after the text, preset to what an omitted optional
// parameter leaves.
struct Arguments {
    int32_t rootCode = 0;
    float newFloat = 0, startFloat = 0, endFloat = 0, speedFloat = 0;
    int32_t canCreateNew = 0, whichInfo = 0, fadeFlags = 0;
};

// Pointers follow each record's table order. The default case reads the root code alone for
// GetFloat, GetString and HasTrait.
bool ExtractArguments(const CommandArgs& args, uint32_t operation, char* text, Arguments& a) {
    using PluginCore::Commands::ExtractFormatStringArgs;
    using namespace PluginCore::Commands;
    switch (operation) {
        case kSetFloat:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_SetFloat.numParams, text, &a.rootCode, &a.newFloat,
                                           &a.canCreateNew);
        case kFadeFloat:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_FadeFloat.numParams, text, &a.rootCode,
                                           &a.startFloat, &a.endFloat, &a.speedFloat, &a.fadeFlags);
        case kSetString:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_SetString.numParams, text, &a.rootCode,
                                           &a.canCreateNew);
        case kGetInfo:
        case kGetName:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_GetInfo.numParams, text, &a.rootCode, &a.whichInfo);
        case kGetVar:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_GetVar.numParams, text, &a.rootCode);
        default:
            return ExtractFormatStringArgs(args, kCommandInfo_tile_GetFloat.numParams, text, &a.rootCode);
    }
}

void StopAction(TileAction* running) {
    TileAction::Unregister(running);
    running->Destroy();
}

// Returns 1 when a fade action runs on the trait afterwards, -1 otherwise.
double Fade(Tile* tile, Tile::Value* value, Arguments& a) {
    const uint32_t trait = value->traitID;
    TileAction* running = Tile::FindAction(tile, trait);
    // A zero speed only stops a fade: 1 if a running one was stopped, -1 if none ran.
    if (a.speedFloat == 0.0f) {
        if (!running) return -1.0;
        StopAction(running);
        return 1.0;
    }
    // For example, speed -2 with end 10 stores 9, stops any running fade, then fades at speed 2.
    if (a.speedFloat < 0.0f) {
        value->number = a.endFloat - 1.0f;  // restart from scratch, without a host update
        if (running) StopAction(running);
        a.speedFloat = -a.speedFloat;
    }
    tile->FadeFloat(trait, a.startFloat, a.endFloat, a.speedFloat);
    // The action FadeFloat made is found again by its trait.
    running = Tile::FindAction(tile, trait);
    // A zero fadeFlags leaves the record's mode as FadeFloat set it.
    if (running && a.fadeFlags != 0) {
        if (ActionRecord* record = UIManager::GetSingleton()->FindActionRecord(running))
            record->modeWord = static_cast<uint32_t>(a.fadeFlags);
    }
    return running ? 1.0 : -1.0;
}

}  // namespace

bool Cmd_Tile(const CommandArgs& args, uint32_t operation) {
    char text[PluginCore::Commands::kFormatBufferSize] = {};  // on the stack: no allocation per call
    Tokenizer tokenizer;
    // The extractor keeps pointers to operation and tokenizer, both locals that outlive it here.
    TileExtractor extractor(&operation, &tokenizer);
    *args.result = 0.0;
    std::string stringResult;
    Arguments a;
    bool extracted = ExtractArguments(args, operation, text, a);
    // The delimiters must be set before Extract tokenizes the text.
    tokenizer.SetDelimiters(Utilities::GetArgSeparator(args.script));
    extractor.rootCode = a.rootCode;
    extractor.whichInfo = a.whichInfo;
    // A failed extraction or an unresolved tile leaves the result at 0 and the string empty.
    if (extracted && extractor.Extract(text)) {
        Tile* tile = extractor.tile;
        if (operation == kGetInfo) {
            *args.result = extractor.GetInfo();
        } else if (operation == kGetName) {
            stringResult = extractor.GetName();
        } else if (operation == kGetVar) {
            *args.result = static_cast<double>(TileSysManager::GetTileID(tile));
        } else {
            // Only SetFloat and SetString may create a value, and only under the user-trait name.
            const bool create = a.canCreateNew != 0 && (operation == kSetFloat || operation == kSetString);
            Tile::Value* value = create ? tile->GetOrCreateValueByUserTraitName(extractor.traitName.c_str())
                                        : tile->GetValueByTraitName(extractor.traitName.c_str());
            // A missing trait leaves the result at 0, so HasTrait answers 0.
            if (value) {
                switch (operation) {
                    case kGetFloat: *args.result = value->GetFloat(); break;
                    case kGetString:
                        // The stored text, a placeholder's " " included.
                        stringResult = value->numeric || !value->text.c_str() ? "" : value->text.c_str();
                        break;
                    case kHasTrait: *args.result = 1.0; break;
                    case kSetFloat:
                        value->SetFloat(a.newFloat);
                        *args.result = 1.0;
                        break;
                    // Fade may write -1.
                    case kFadeFloat: *args.result = Fade(tile, value, a); break;
                    case kSetString:
                        // stringValue is empty when the text had no second token.
                        value->SetString(extractor.stringValue.c_str());
                        *args.result = 1.0;
                        break;
                    default: break;
                }
            }
        }
    }
    // String commands set a string result on every path, including failure.
    if (operation == kGetString || operation == kGetName) PluginCore::Commands::SetStringResult(args, stringResult.c_str());
    return true;
}


// The operation is a template argument, so one function serves all nine records; the static array
// outlives the returned span.
std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<Cmd_Tile, kGetFloat>(kCommandInfo_tile_GetFloat),   Bind<Cmd_Tile, kGetString>(kCommandInfo_tile_GetString),
        Bind<Cmd_Tile, kHasTrait>(kCommandInfo_tile_HasTrait),   Bind<Cmd_Tile, kSetFloat>(kCommandInfo_tile_SetFloat),
        Bind<Cmd_Tile, kFadeFloat>(kCommandInfo_tile_FadeFloat), Bind<Cmd_Tile, kSetString>(kCommandInfo_tile_SetString),
        Bind<Cmd_Tile, kGetInfo>(kCommandInfo_tile_GetInfo),     Bind<Cmd_Tile, kGetName>(kCommandInfo_tile_GetName),
        Bind<Cmd_Tile, kGetVar>(kCommandInfo_tile_GetVar),
    };
    return bindings;
}

}  // namespace ZEL::Tiles::Commands
