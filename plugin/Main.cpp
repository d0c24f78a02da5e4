// Brevint's entry points: set up the log, check the extender and the host, load
// the submodule that matches the host and hand it the interface map.
#include <windows.h>

#include <cstdio>
#include <exception>

#include "Brevint.h"
#include "log/LogSite.h"
#include "log/LogTargets.h"

// Repeats the header's declaration so that the definition below carries the export attribute here.
extern "C" BREVINT_API OutputLog _gLog;
OutputLog _gLog;

#define LOG(levels, function, ...) ZEL_LOG_TO(_gLog, levels, function, __VA_ARGS__)

namespace {

// Both go to the extender in the descriptor that Query fills.
constexpr uint32_t kPluginVersion = 16;
constexpr const char kPluginName[] = "OBSE_Zelto_Brevint";
constexpr const char kRulesPath[] = "Data\\obse\\Plugins\\Brevint\\Settings.ini";

// The editor and the game each have their own log file, rules section and submodule; Query picks
// one set by the record's isEditor field.
struct HostFiles {
    const char* logPath;
    const char* rulesSection;
    const char* submodulePath;
};
constexpr HostFiles kEditorFiles{"Data\\obse\\plugins\\Brevint\\CS.log", "CS.Log",
                                 "Data\\obse\\plugins\\Brevint\\Edvorn.dll"};
constexpr HostFiles kGameFiles{"Data\\obse\\plugins\\Brevint\\Game.log", "Game.Log",
                               "Data\\obse\\plugins\\Brevint\\Plavik.dll"};

// Created by AttachFileTarget and deleted on process detach.
FileTarget* g_fileTarget = nullptr;
HMODULE g_submodule = nullptr;
// Allocated in Query and handed to the submodule's Initialize in Load.
OBSEInterfaceMap* g_interfaceMap = nullptr;
uint32_t g_pluginHandle = OBSE::kNoPluginHandle;

// A log file that cannot be opened or a rule that does not compile must not stop
// the plugin: it then runs without a log file, or with the rules read so far.
void AttachFileTarget(const HostFiles& files) {
    // The target joins the log only after it has opened, so a failed open leaves g_fileTarget
    // null, and DllMain then skips it.
    try {
        g_fileTarget = new FileTarget(files.logPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s (%s)\n", error.what(), files.logPath);
        return;
    }
    _gLog.AddTarget(g_fileTarget);
    try {
        g_fileTarget->LoadRules(kRulesPath, files.rulesSection);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Brevint: bad rule in %s: %s\n", kRulesPath, error.what());
    }
}

void* QueryInterface(const OBSE::InterfaceRecord* obse, uint32_t id) { return obse->QueryInterface(id); }

// All eight interfaces are queried, but only serialization (version at least 1), arrays and script
// are required; any other may be null in the map the submodule receives. The first missing
// requirement is logged as fatal and ends the query with false.
bool QueryGameInterfaces(const OBSE::InterfaceRecord* obse, OBSEInterfaceMap* map) {
    using namespace OBSE::InterfaceId;
    map->iface0 = QueryInterface(obse, Iface0);
    map->serialization = QueryInterface(obse, Serialization);
    map->stringVar = QueryInterface(obse, StringVar);
    map->iface3 = QueryInterface(obse, Iface3);
    map->messaging = QueryInterface(obse, Messaging);
    map->arrayVar = QueryInterface(obse, ArrayVar);
    map->script = QueryInterface(obse, Script);
    map->commandTable = QueryInterface(obse, CommandTable);

    if (!map->serialization) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Serialization interface not found");
        return false;
    }
    uint32_t version = static_cast<OBSE::SerializationInterface*>(map->serialization)->version;
    if (version < 1) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Incorrect serialization version found (got %08X need %08X)",
            version, 1u);
        return false;
    }
    if (!map->arrayVar) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Array interface not found");
        return false;
    }
    if (!map->script) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Script interface not found");
        return false;
    }
    return true;
}

// The file target is attached first so that every message of the query, the version checks
// included, reaches the log file; the top context then prints bare text, without level, function
// or timestamp.
bool Query(const OBSE::InterfaceRecord* obse, OBSE::PluginDescriptor* info) {
    const bool editor = obse->isEditor != 0;
    const HostFiles& files = editor ? kEditorFiles : kGameFiles;
    AttachFileTarget(files);
    LogContext& top = _gLog.TopContext();
    top.showLevel = top.showFunction = top.showTimestamp = false;

    // The descriptor is filled before any check, so the extender has the name and version even
    // when the query refuses.
    info->infoVersion = 2;
    info->name = kPluginName;
    info->version = kPluginVersion;
    LOG(LogLevel::Message, "OBSEPlugin_Query", "Query (compiled with %d)", OBSE::kRequiredObseVersion);

    if (obse->obseVersion < OBSE::kRequiredObseVersion) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "OBSE version too old (got %08X expected at least %08X)",
            obse->obseVersion, OBSE::kRequiredObseVersion);
        return false;
    }

    LOG(LogLevel::Message, "OBSEPlugin_Query", "Loading Submodule '%s' ...", files.submodulePath);
    // The submodule is loaded before the host version is checked, so a refused host still has it
    // loaded.
    g_submodule = LoadLibraryA(files.submodulePath);
    if (!g_submodule) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Failed to load submodule");
        return false;
    }
    LOG(LogLevel::Message, "OBSEPlugin_Query", "Submodule loaded at %p", static_cast<void*>(g_submodule));

    g_interfaceMap = new OBSEInterfaceMap{};
    g_interfaceMap->record = obse;

    // The editor queries only messaging and the command table, and neither is required.
    if (editor) {
        if (obse->editorVersion != OBSE::kEditorVersion) {
            LOG(LogLevel::Fatal, "OBSEPlugin_Query", "CS version %08X, expected %08X)", obse->editorVersion,
                OBSE::kEditorVersion);
            return false;
        }
        g_interfaceMap->messaging = QueryInterface(obse, OBSE::InterfaceId::Messaging);
        g_interfaceMap->commandTable = QueryInterface(obse, OBSE::InterfaceId::CommandTable);
        return true;
    }
    if (obse->oblivionVersion != OBSE::kGameVersion) {
        LOG(LogLevel::Fatal, "OBSEPlugin_Query", "Incorrect Oblivion version (got %08X need %08X)",
            obse->oblivionVersion, OBSE::kGameVersion);
        return false;
    }
    return QueryGameInterfaces(obse, g_interfaceMap);
}

// Fetches the plugin handle and calls the submodule's Initialize export with it and the interface
// map. A missing submodule, a missing export or a false return makes the load fail.
bool Load(const OBSE::InterfaceRecord* obse) {
    LOG(LogLevel::Message, "OBSEPlugin_Load", "Load (CSMode = %i)", obse->isEditor);
    g_pluginHandle = obse->GetPluginHandle();
    auto initialize = reinterpret_cast<SubmoduleInitializeFn>(
        g_submodule ? reinterpret_cast<void*>(GetProcAddress(g_submodule, "Initialize")) : nullptr);
    if (initialize && initialize(g_submodule, g_pluginHandle, g_interfaceMap)) {
        LOG(LogLevel::Message, "OBSEPlugin_Load", "Submodule initialized successfully.");
        return true;
    }
    LOG(LogLevel::Error, "OBSEPlugin_Load", "Could not initialize submodule.");
    return false;
}

}  // namespace

extern "C" {

// Any exception from the query becomes a refusal, so none crosses the C boundary into the
// extender.
BREVINT_API bool OBSEPlugin_Query(const OBSE::InterfaceRecord* obse, OBSE::PluginDescriptor* info) {
    try {
        return Query(obse, info);
    } catch (...) {
        return false;
    }
}

// The same catch-all as the query, for the load.
BREVINT_API bool OBSEPlugin_Load(const OBSE::InterfaceRecord* obse) {
    try {
        return Load(obse);
    } catch (...) {
        return false;
    }
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    // The target leaves the log before it is deleted, so no later log call writes through a freed
    // target.
    if (reason == DLL_PROCESS_DETACH && g_fileTarget) {
        _gLog.RemoveTarget(g_fileTarget);
        delete g_fileTarget;
        g_fileTarget = nullptr;
    }
    return TRUE;
}

}  // extern "C"
