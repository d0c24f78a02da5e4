/*
 * Finds the other plugin once: its probe command leads to the plugin that registered it, whose
 * version must match before its module handle is taken and kept for ModuleHandle.
 */
#include "Ovarix.h"

#include "commands/Registration.h"
#include "core/Submodule.h"
#include "log/ModuleLog.h"

namespace ZEL::Ovarix {
namespace {

constexpr const char* kFunction = "ZEL::Ovarix::IsInstalled";
constexpr const char* kProbeCommand = "OvarixProbeF";

bool g_checked = false;
HMODULE g_module = nullptr;

const OBSE::PluginDescriptor* PluginOf(const CommandInfo* command) {
    auto* table = static_cast<OBSE::CommandTableInterface*>(g_interfaceMap->commandTable);
    // A command table without GetParentPlugin yields no plugin, so the check fails.
    return table->GetParentPlugin ? table->GetParentPlugin(command) : nullptr;
}

}  // namespace

bool IsInstalled() {
    // Later calls return the first answer without logging; only a found module makes it true.
    if (g_checked) return g_module != nullptr;
    LOG(LogLevel::Message, kFunction, "Checking Ovarix...");
    g_checked = true;  // every answer below is final
    const CommandInfo* probe = PluginCore::Commands::FindCommand(kProbeCommand);
    if (!probe) {
        LOG(LogLevel::Message, kFunction, "\tCould not find OvarixProbeF command");
        return false;
    }
    const OBSE::PluginDescriptor* plugin = PluginOf(probe);
    if (!plugin) {
        LOG(LogLevel::Message, kFunction, "\tCould not find plugin info for OvarixProbeF");
        return false;
    }
    if (plugin->version != kRequiredVersion) {
        LOG(LogLevel::Message, kFunction, "\tIncorrect Ovarix version (got %08X need %08X)", plugin->version,
            kRequiredVersion);
        return false;
    }
    HMODULE module = GetModuleHandleA(kModuleName);
    // A matching version with no loaded module of that name fails silently and leaves the module
    // null.
    if (!module) return false;
    g_module = module;
    LOG(LogLevel::Message, kFunction, "\tModule '%s' = <%p> w/ version %08X", kModuleName, module, plugin->version);
    return true;
}

HMODULE ModuleHandle() { return g_module; }

}  // namespace ZEL::Ovarix
