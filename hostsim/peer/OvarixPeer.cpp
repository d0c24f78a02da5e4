// The other actor-value plugin, as far as the program meets it: a plugin that
// answers the extender's query with its version and registers its probe command
// when it loads. Its code and data at the offsets the program reads are in
// OvarixImage.S. Built in variants (OVARIX_VERSION, OVARIX_PROBE: 0 no probe
// command, 1 registered by its load, 2 registered while it is queried, when the
// extender counts the command as no plugin's).
#include <cstdint>

#include "PluginAPI.h"
#include "commands/CommandRecords.h"

#ifndef OVARIX_VERSION
#define OVARIX_VERSION 0x0100FF00
#endif
#ifndef OVARIX_PROBE
#define OVARIX_PROBE 1
#endif

namespace {

constexpr uint32_t kOpcodeBase = 0x2100;

bool __cdecl ProbeExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

CommandInfo g_probe{"OvarixProbeF", "", 0, "the other actor-value plugin is here", 0, 0, nullptr, ProbeExecute,
                    nullptr, nullptr, 0};

void RegisterProbe(const OBSE::InterfaceRecord* obse) {
    obse->SetOpcodeBase(kOpcodeBase);
    obse->RegisterCommand(&g_probe);
}

}  // namespace

extern "C" {

// The fake extender starts the plugins that export this before any other.
__declspec(dllexport) void HostSim_StartsFirst() {}

__declspec(dllexport) bool OBSEPlugin_Query(const OBSE::InterfaceRecord* obse, OBSE::PluginDescriptor* info) {
    info->infoVersion = 1;
    info->name = "Ovarix";
    info->version = OVARIX_VERSION;
    if (OVARIX_PROBE == 2) RegisterProbe(obse);
    return true;
}

__declspec(dllexport) bool OBSEPlugin_Load(const OBSE::InterfaceRecord* obse) {
    if (OVARIX_PROBE == 1) RegisterProbe(obse);
    return true;
}

}  // extern "C"
