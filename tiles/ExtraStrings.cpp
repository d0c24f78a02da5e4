#include "ExtraStrings.h"

#include <cstring>

#include "TileMotion.h"
#include "log/ModuleLog.h"
#include "model/Tile.h"
#include "model/UIManager.h"
#include "util/DirectoryIterator.h"

namespace ZEL::Tiles::Hooks {

const std::string StringsFolder = "Data\\Menus\\Strings";

namespace {

constexpr const char* kFunction = "ZEL::Tiles::Hooks::LoadExtraStrings";
constexpr size_t kPathBuffer = 260;  // a full path and its zero

// One listed file read below the strings tile. A path that does not fit is never
// cut short: it would name another file.
void LoadFile(Tile* strings, const Utilities::DirectoryIterator& entry) {
    const char* file = entry.Name();
    char path[kPathBuffer];
    Tile* tile = strings && entry.GetFullPath(path, sizeof path) ? strings->ReadXML(path) : nullptr;
    if (!tile) {
        LOG(LogLevel::Message, kFunction, "Failed to load the content of %s", file);
        return;
    }
    // A nameless root is the empty name: it never matches.
    const char* name = tile->name.c_str() ? tile->name.c_str() : "";
    if (_stricmp(name, "Strings") == 0) {
        tile->MoveValuesTo(strings);
        Tile::Destroy(tile);
        LOG(LogLevel::Message, kFunction, "Successfully loaded the content of %s", file);
        return;
    }
    LOG(LogLevel::Message, kFunction, "Successfully loaded the content of %s under section %s", file, name);
}

}  // namespace

void LoadExtraStrings() {
    LOG(LogLevel::Message, kFunction, "Loading Strings in %s", StringsFolder.c_str());
    g_log->Indent();
    UIManager* ui = UIManager::GetSingleton();
    Tile* strings = ui ? ui->stringsTile : nullptr;
    for (Utilities::DirectoryIterator entry(StringsFolder.c_str(), "*.xml"); !entry.Done(); entry.Next())
        LoadFile(strings, entry);
    g_log->Outdent();
    LOG(LogLevel::Message, kFunction, "Finished loading Strings.");
}

void LoadExtraStringsAtReload(Patch::HookContext&) { LoadExtraStrings(); }

void OnUIManagerSetUp(Patch::HookContext&) {
    UpdateRatio();
    LoadExtraStrings();
}

}  // namespace ZEL::Tiles::Hooks
