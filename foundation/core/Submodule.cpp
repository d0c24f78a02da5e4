// The submodule's one export: keep the start-up values, then run the init sequence.
#include "core/Submodule.h"

#include <exception>

#include "log/ModuleLog.h"

HMODULE g_moduleHandle = nullptr;
// Holds kNoPluginHandle until Initialize stores the handle it is given.
uint32_t g_pluginHandle = OBSE::kNoPluginHandle;
OBSEInterfaceMap* g_interfaceMap = nullptr;

// False before Initialize has stored a map, or when the map has no record.
bool PluginCore::IsEditor() { return g_interfaceMap && g_interfaceMap->record && g_interfaceMap->record->isEditor; }

// Runs the submodule's init sequence; a null map or any exception gives false, and no exception
// leaves the export.
extern "C" __declspec(dllexport) bool Initialize(HMODULE module, uint32_t pluginHandle, OBSEInterfaceMap* map) {
    try {
        LOG(LogLevel::Message, "Initialize", "Initializing Submodule ...");
        g_moduleHandle = module;
        g_pluginHandle = pluginHandle;
        // Stored before the check, so the module and plugin handles are kept even when the map is
        // null and start-up fails.
        g_interfaceMap = map;
        if (!map) {
            LOG(LogLevel::Error, "Initialize", "Failed to retrieve OBSE Interface Map!");
            return false;
        }
        LOG(LogLevel::Message, "Initialize", "\tOBSE Interface Map at <%p>", static_cast<void*>(map));
        PluginCore::Initialize();
        LOG(LogLevel::Message, "Initialize", "Submodule initialization completed successfully");
        return true;
    } catch (const std::exception& error) {
        LOG(LogLevel::Fatal, "Initialize", "Unexpected failure during start-up: %s", error.what());
        return false;
    } catch (...) {
        LOG(LogLevel::Fatal, "Initialize", "Unexpected failure during start-up");
        return false;
    }
}
