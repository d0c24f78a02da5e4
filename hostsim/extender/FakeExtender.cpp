/*
 * Plays the extender side of plugin loading. Configure stores the options, resets the interface
 * stubs, the co-save and messaging, and fills the interface record that every Query and Load
 * receives, so it has to run before any plugin starts. Start calls a DLL's OBSEPlugin_Query and,
 * when that returns true, gives the plugin an index and calls OBSEPlugin_Load with g_loading set
 * to that index. Registrations made during the load are therefore tied to the plugin. Registration
 * hands out consecutive opcodes from the last base a plugin set and journals each step.
 * QueryInterface journals every id asked for and routes it to the implemented interfaces or a
 * blank stub.
 */
#include "extender/FakeExtender.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>

#include "extender/ArrayVar.h"
#include "extender/CoSave.h"
#include "extender/CommandTable.h"
#include "extender/Messaging.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"

namespace FakeExtender {
namespace {

Options g_options;
Journal g_journal;
// Starts at 0 until a plugin sets a base; for example, SetOpcodeBase(0x2000) followed by two
// registrations gives them 0x2000 and 0x2001.
uint32_t g_nextOpcode = 0;
// What each started plugin's Query gave, with its name kept; the plugin whose
// load runs now (-1 outside a load).
std::deque<OBSE::PluginDescriptor> g_pluginInfo;
// A deque keeps its elements in place on push_back, so the name pointers in g_pluginInfo and the
// pointers PluginInfo returns stay valid as more plugins start.
std::deque<std::string> g_pluginNames;
int g_loading = -1;

// The interfaces without operations of their own yet; each begins with its version.
struct FakeInterface {
    uint32_t version;
    void* operations[16];
};
// One stub per id; QueryInterface hands one out only for the ids it has no real interface for.
FakeInterface g_interfaces[OBSE::InterfaceId::Count];

struct CommandInfoHead {  // the start of the extender's command record
    const char* longName;   // +0x00
    const char* shortName;  // +0x04
    uint32_t opcode;        // +0x08
};

bool Register(CommandInfo* info, uint32_t kind) {
    // The opcode is written into the plugin's own record through its leading fields, so the plugin
    // sees it once the call returns.
    auto* head = reinterpret_cast<CommandInfoHead*>(info);
    head->opcode = g_nextOpcode++;
    g_journal.registrations.push_back({info, head->opcode, kind, g_loading});
    // Every registration succeeds, duplicate names included.
    return true;
}

bool __cdecl RegisterCommand(CommandInfo* info) { return Register(info, 0); }
bool __cdecl RegisterTypedCommand(CommandInfo* info, uint32_t kind) { return Register(info, kind); }
void __cdecl SetOpcodeBase(uint32_t opcode) {
    g_journal.opcodeBases.push_back(opcode);
    g_nextOpcode = opcode;
}
void* __cdecl QueryInterface(uint32_t id) {
    g_journal.queriedIds.push_back(id);
    // The id is journaled before this check, so ids that are out of range or marked by --missing
    // still appear in queriedIds.
    if (id >= OBSE::InterfaceId::Count || g_options.missing[id]) return nullptr;
    switch (id) {
        case OBSE::InterfaceId::StringVar: return HostSim::StringVar::Interface();
        case OBSE::InterfaceId::CommandTable: return HostSim::CommandTable::Interface();
        case OBSE::InterfaceId::Script: return HostSim::ScriptData::ScriptInterface();
        case OBSE::InterfaceId::ArrayVar: return HostSim::ArrayVar::Interface();
        case OBSE::InterfaceId::Serialization: return HostSim::CoSave::Interface();
        case OBSE::InterfaceId::Messaging: return HostSim::Messaging::Interface();
        default: return &g_interfaces[id];
    }
}
// Every plugin gets the same handle, taken from the options (7 by default).
uint32_t __cdecl GetPluginHandle() { return g_options.pluginHandle; }

OBSE::InterfaceRecord g_record;

bool ParseNumber(std::string_view text, int base, uint32_t& out) {
    std::string copy(text);
    char* end = nullptr;
    unsigned long value = std::strtoul(copy.c_str(), &end, base);
    // Rejects empty text and any trailing characters: "12a" in base 10 fails. Base 0 accepts
    // decimal or a 0x prefix, and base 16 reads hex without one.
    if (copy.empty() || *end) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::vector<int>& rest) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Gives an empty view when the prefix does not match, so an option with nothing after its
        // '=' (such as "--obse-version=") also falls through to rest instead of failing.
        auto value = [&](std::string_view prefix) -> std::string_view {
            return arg.substr(0, prefix.size()) == prefix ? arg.substr(prefix.size()) : std::string_view{};
        };
        bool ok = true;
        if (arg == "--editor") {
            options.editor = true;
        } else if (auto v = value("--obse-version="); !v.empty()) {
            ok = ParseNumber(v, 0, options.obseVersion);
        } else if (auto v = value("--game-version="); !v.empty()) {
            // Game and editor versions are always read as hex: "--game-version=1020" gives 0x1020.
            ok = ParseNumber(v, 16, options.gameVersion);
        } else if (auto v = value("--editor-version="); !v.empty()) {
            ok = ParseNumber(v, 16, options.editorVersion);
        } else if (auto v = value("--serialization-version="); !v.empty()) {
            ok = ParseNumber(v, 0, options.serializationVersion);
        } else if (auto v = value("--missing-command="); !v.empty()) {
            options.missingCommands.emplace_back(v);
        } else if (auto v = value("--missing="); !v.empty()) {
            std::string list(v);
            // Tokenizes a local copy; strtok skips empty tokens, so "1,,5" marks 1 and 5.
            for (char* token = std::strtok(list.data(), ","); token; token = std::strtok(nullptr, ",")) {
                uint32_t id = 0;
                // A bad id returns false at once, leaving the options parsed before it already
                // set.
                if (!ParseNumber(token, 10, id) || id >= OBSE::InterfaceId::Count) return false;
                options.missing[id] = true;
            }
        } else {
            // Keeps the argv index, not the text.
            rest.push_back(i);
        }
        if (!ok) return false;
    }
    return true;
}

void Configure(const Options& options) {
    g_options = options;
    // Puts every stub back to version 1 with all operations null, so nothing carries over from an
    // earlier configuration.
    for (auto& iface : g_interfaces) iface = FakeInterface{1, {}};
    HostSim::CoSave::Reset(options.serializationVersion);
    HostSim::Messaging::Reset();
    // The record's function pointers are this file's callbacks; Record() hands out this object's
    // address.
    g_record = OBSE::InterfaceRecord{options.obseVersion, options.gameVersion, options.editorVersion,
                                     options.editor ? 1u : 0u, RegisterCommand, SetOpcodeBase,
                                     QueryInterface, GetPluginHandle, RegisterTypedCommand};
}

const Options& CurrentOptions() { return g_options; }

const OBSE::InterfaceRecord* Record() { return &g_record; }

const OBSE::PluginDescriptor* PluginInfo(int plugin) {
    // For example, -1 or an index past the plugins started so far gives null.
    return plugin >= 0 && static_cast<size_t>(plugin) < g_pluginInfo.size() ? &g_pluginInfo[plugin] : nullptr;
}

Journal& GetJournal() { return g_journal; }

int LoadingPlugin() { return g_loading; }

namespace {

using QueryFn = bool(__cdecl*)(const OBSE::InterfaceRecord*, OBSE::PluginDescriptor*);
using LoadFn = bool(__cdecl*)(const OBSE::InterfaceRecord*);

// A null module, where LoadLibrary failed, has no exports, so Start reports it as not a plugin.
FARPROC Export(HMODULE module, const char* name) { return module ? GetProcAddress(module, name) : nullptr; }

PluginRecord Start(HMODULE module, const std::string& file) {
    PluginRecord plugin;
    plugin.file = file;
    plugin.loaded = module != nullptr;
    auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(Export(module, "OBSEPlugin_Query")));
    auto load = reinterpret_cast<LoadFn>(reinterpret_cast<void*>(Export(module, "OBSEPlugin_Load")));
    if (!query || !load) {
        std::printf("[extender] %s: not a plugin\n", file.c_str());
        return plugin;
    }
    // Zeroed first, so a Query that sets no name yields an empty name.
    OBSE::PluginDescriptor info{0, nullptr, 0};
    plugin.queried = true;
    // Marks where this plugin's queries begin, so only the ids it asked for are printed.
    const size_t idsBefore = g_journal.queriedIds.size();
    plugin.queryResult = query(&g_record, &info);
    plugin.name = info.name ? info.name : "";
    plugin.version = info.version;
    std::printf("[extender] %s: query -> %s (name '%s', version %u)\n", file.c_str(),
                plugin.queryResult ? "true" : "false", plugin.name.c_str(), plugin.version);
    // The order the plugin asked for interfaces in, for the tests that watch it.
    std::string ids;
    for (size_t i = idsBefore; i < g_journal.queriedIds.size(); ++i)
        ids += " " + std::to_string(g_journal.queriedIds[i]);
    std::printf("[extender] %s: interfaces asked for:%s\n", file.c_str(), ids.empty() ? " none" : ids.c_str());
    if (plugin.queryResult) {
        // Only plugins whose Query returned true get an index: their position in g_pluginInfo,
        // which is what Registration::plugin holds.
        g_pluginNames.push_back(plugin.name);
        // The name pointer points into g_pluginNames, a copy held here, rather than into the
        // plugin's own string.
        g_pluginInfo.push_back({info.infoVersion, g_pluginNames.back().c_str(), info.version});
        g_loading = static_cast<int>(g_pluginInfo.size()) - 1;
        plugin.loadCalled = true;
        plugin.loadResult = load(&g_record);
        // Reset after the load, so registrations made later carry -1.
        g_loading = -1;
        std::printf("[extender] %s: load -> %s\n", file.c_str(), plugin.loadResult ? "true" : "false");
    }
    // Flushed so these lines come out before anything written afterwards.
    std::fflush(stdout);
    return plugin;
}

}  // namespace

std::vector<PluginRecord> LoadPlugins() {
    const char* folder = "Data\\OBSE\\Plugins\\";
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((std::string(folder) + "*.dll").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found.cFileName);
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    // Sorted without regard to case, whatever order FindNextFileA returned.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return _stricmp(a.c_str(), b.c_str()) < 0;
    });

    struct Loaded {
        std::string file;
        HMODULE module;
    };
    std::vector<Loaded> modules;
    // Every DLL is loaded before any is started, so the HostSim_StartsFirst export can be checked
    // on all of them; a failed load keeps a null module.
    for (const std::string& file : files) modules.push_back({file, LoadLibraryA((folder + file).c_str())});
    // stable_partition keeps name order within each group: if b.dll exports HostSim_StartsFirst
    // and a.dll does not, b.dll starts first.
    std::stable_partition(modules.begin(), modules.end(),
                          [](const Loaded& loaded) { return Export(loaded.module, "HostSim_StartsFirst") != nullptr; });
    std::vector<PluginRecord> plugins;
    for (const Loaded& loaded : modules) plugins.push_back(Start(loaded.module, loaded.file));
    return plugins;
}

PluginRecord StartPlugin(const std::string& path) {
    // The label is the text after the last slash or backslash; with none, find_last_of gives npos,
    // npos + 1 wraps to 0 and the whole path is used.
    return Start(LoadLibraryA(path.c_str()), path.substr(path.find_last_of("\\/") + 1));
}

}  // namespace FakeExtender
