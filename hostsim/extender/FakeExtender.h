#pragma once
// The script extender as the plugins see it: its interface record, its interfaces
// by id, command registration with opcodes, and the loading of every plugin DLL.
#include <cstdint>
#include <string>
#include <vector>

#include "PluginAPI.h"

namespace FakeExtender {

struct Options {
    uint32_t obseVersion = 21;
    uint32_t gameVersion = OBSE::kGameVersion;
    uint32_t editorVersion = OBSE::kEditorVersion;
    bool editor = false;
    uint32_t serializationVersion = 2;
    bool missing[OBSE::InterfaceId::Count] = {};  // interface ids that query answers with null
    uint32_t pluginHandle = 7;
    std::vector<std::string> missingCommands;     // of the extender's own, by long name
};

// Reads "--obse-version=N", "--game-version=HEX", "--editor-version=HEX",
// "--editor", "--missing=1,5,7", "--serialization-version=N",
// "--missing-command=NAME" (one of the extender's own commands it then lacks).
// Unknown options are left for the caller (their indices are returned). False on
// a malformed value.
bool ParseOptions(int argc, char** argv, Options& options, std::vector<int>& rest);

struct Registration {
    CommandInfo* info;
    uint32_t opcode;      // what the extender gave it
    uint32_t resultKind;  // 0 for a plain registration
    int plugin = -1;      // the plugin whose load registered it (PluginInfo), -1 for none
};

struct PluginRecord {
    std::string file;
    bool loaded = false;
    bool queried = false;
    bool queryResult = false;
    bool loadCalled = false;
    bool loadResult = false;
    std::string name;
    uint32_t version = 0;
};

// What the extender has been told, for the tests and the sample run.
struct Journal {
    std::vector<uint32_t> opcodeBases;
    std::vector<Registration> registrations;
    std::vector<uint32_t> queriedIds;
};

void Configure(const Options& options);
const Options& CurrentOptions();
const OBSE::InterfaceRecord* Record();
Journal& GetJournal();
// The information a plugin's Query gave (its version at +8), by the index of
// the plugin in start order; null for -1.
const OBSE::PluginDescriptor* PluginInfo(int plugin);
// The plugin whose load runs now, -1 outside a load.
int LoadingPlugin();

// Loads every "*.dll" of Data\OBSE\Plugins\ (relative to the current folder, in
// name order as NTFS lists them), then starts each: OBSEPlugin_Query, then
// OBSEPlugin_Load when Query said yes. Plugins that other plugins build on (they
// export HostSim_StartsFirst, as the simulator's peers do) start first, whatever
// their names. Prints one line per answer.
std::vector<PluginRecord> LoadPlugins();
// Loads and starts one plugin DLL, as LoadPlugins does each.
PluginRecord StartPlugin(const std::string& path);

}  // namespace FakeExtender
