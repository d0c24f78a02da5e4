/*
 * Simulates the extender's co-save serialization. Plugins register save, load, new-game and
 * preload callbacks through the table Reset builds, and Save, Load and NewGame run those
 * callbacks. Each saved game is kept in memory by name, with the load order at save time and each
 * plugin's records. While a callback runs, g_running holds its kind and record list; records can
 * be written only while saving and read only while loading or preloading. Load runs every preload
 * callback before any load callback, and each one gets a fresh cursor at the plugin's first
 * record.
 */
#include "extender/CoSave.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>

#include "fakes/GameData.h"

namespace HostSim::CoSave {
namespace {

// The order matches the setters in Reset's interface table and indexes each plugin's callback
// array.
enum Kind { kSave = 0, kLoad = 1, kNewGame = 2, kPreload = 3, kKinds = 4 };  // the setters' order
const char* const kKindNames[kKinds] = {"save", "load", "new-game", "preload"};

struct SavedGame {
    std::vector<std::string> loadOrder;
    std::map<uint32_t, std::vector<Record>> records;  // by plugin handle
};

// One slot per kind for each plugin handle; setting a kind again replaces the slot.
std::map<uint32_t, std::array<OBSE::SerializationCallback, kKinds>> g_callbacks;
// Keeps every setter call, repeats included, unlike g_callbacks.
std::map<uint32_t, std::vector<std::string>> g_callbacksSet;  // each plugin's calls, in order
std::map<std::string, SavedGame> g_saves;
RunCounts g_counts;  // since start: a long run reports them
OBSE::SerializationInterface g_interface;

// The callback running now, and where it stands in its records.
struct Running {
    // kKinds means no callback is running, which makes both Saving and Loading false.
    Kind kind = kKinds;
    std::vector<Record>* records = nullptr;  // being written (save) or read (preload, load)
    const SavedGame* game = nullptr;
    size_t next = 0;           // the record next record gives
    Record* current = nullptr; // the record being read
    size_t readOffset = 0;
} g_running;

void Print(const char* line) {
    std::printf("[extender] %s\n", line);
    std::fflush(stdout);
}

void PrintRecord(const Record& record) {
    char line[96];
    std::snprintf(line, sizeof line, "  record %s version %u length %u%s", TypeText(record.type).c_str(),
                  record.version, record.Length(),
                  record.claimedLength ? (" (" + std::to_string(record.data.size()) + " bytes there)").c_str() : "");
    Print(line);
}

// Returns true, after printing why, when the call is made outside a callback of the matching kind.
bool Refused(const char* operation, bool inside, const char* callbacks) {
    if (inside) return false;
    char line[128];
    std::snprintf(line, sizeof line, "%s refused: no %s callback is running", operation, callbacks);
    Print(line);
    return true;
}
bool Saving() { return g_running.kind == kSave; }
bool Loading() { return g_running.kind == kLoad || g_running.kind == kPreload; }

// Runs every plugin's callback of a kind, each over its own records of the game.
template <typename RecordsOf>
void RunCallbacks(Kind kind, const SavedGame* game, RecordsOf recordsOf) {
    // g_callbacks is ordered, so plugins run in ascending handle order.
    for (const auto& [plugin, callbacks] : g_callbacks) {
        if (!callbacks[kind]) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%s callback of plugin %u", kKindNames[kind], plugin);
        Print(line);
        std::vector<Record>* records = recordsOf(plugin);
        // Starts the record cursor and read offset at zero. The reset after the call makes any
        // later use of the interface refused.
        g_running = Running{kind, records, game};
        callbacks[kind](&g_interface);
        g_running = Running{};
        // After saving, prints the records the callback just wrote.
        if (kind == kSave)
            for (const Record& record : *records) PrintRecord(record);
    }
}

template <Kind kKind>
void __cdecl SetCallback(uint32_t plugin, OBSE::SerializationCallback callback) {
    g_callbacks[plugin][kKind] = callback;
    g_callbacksSet[plugin].push_back(kKindNames[kKind]);
}

bool __cdecl OpenRecord(uint32_t type, uint32_t version) {
    if (Refused("open record", Saving(), "save")) return false;
    // Later writes go to this newly appended record.
    g_running.records->push_back({type, version, {}});
    return true;
}

bool __cdecl WriteRecordData(const void* buffer, uint32_t length) {
    if (Refused("write record data", Saving(), "save")) return false;
    if (g_running.records->empty()) {
        Print("write record data refused: no record is open");
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    std::vector<uint8_t>& data = g_running.records->back().data;
    // Successive writes add to the last opened record, in order.
    data.insert(data.end(), bytes, bytes + length);
    return true;
}

bool __cdecl NextRecord(uint32_t* type, uint32_t* version, uint32_t* length) {
    if (Refused("next record", Loading(), "load")) return false;
    // At the end `current` is cleared, so a read after this is refused.
    if (g_running.next >= g_running.records->size()) {
        g_running.current = nullptr;
        return false;
    }
    g_running.current = &(*g_running.records)[g_running.next++];
    g_running.readOffset = 0;
    PrintRecord(*g_running.current);
    if (type) *type = g_running.current->type;
    if (version) *version = g_running.current->version;
    // Reports Length(), which can differ from the bytes actually held.
    if (length) *length = g_running.current->Length();
    return true;
}

// Never past the current record: a longer read gets what is left.
uint32_t __cdecl ReadRecordData(void* buffer, uint32_t length) {
    if (Refused("read record data", Loading(), "load")) return 0;
    if (!g_running.current) {
        Print("read record data refused: no record is current");
        return 0;
    }
    const std::vector<uint8_t>& data = g_running.current->data;
    // Capped by both the bytes held and the stated length. With 10 bytes at offset 8, a read of 4
    // returns 2.
    const size_t end = std::min<size_t>(data.size(), g_running.current->Length());
    const size_t n = std::min<size_t>(length, end > g_running.readOffset ? end - g_running.readOffset : 0);
    if (n) std::memcpy(buffer, data.data() + g_running.readOffset, n);
    g_running.readOffset += n;
    return static_cast<uint32_t>(n);
}

// A saved id's file is found by its place in the saved load order, then by name
// in today's; made-at-run-time ids (0xFF) stay as they are.
bool __cdecl ResolveFormID(uint32_t savedID, uint32_t* currentID) {
    if (Refused("resolve form id", Loading(), "load")) return false;
    // The top byte is the file's index in the saved load order. For 0x02001234, if the file saved
    // at index 2 is now at index 5, the result is 0x05001234.
    const uint32_t index = savedID >> 24;
    bool resolved = true;
    uint32_t id = savedID;
    if (index != 0xFF) {
        const std::vector<std::string>& saved = g_running.game->loadOrder;
        // An index past the saved order, or a file that is no longer loaded, leaves the id
        // unresolved, and `currentID` is not written.
        const int now = index < saved.size() ? GameData::LoadIndex(saved[index]) : -1;
        resolved = now >= 0;
        if (resolved) id = (static_cast<uint32_t>(now) << 24) | (savedID & 0xFFFFFF);
    }
    char line[96];
    if (resolved)
        std::snprintf(line, sizeof line, "  form id %08X resolved to %08X", savedID, id);
    else
        std::snprintf(line, sizeof line, "  form id %08X not resolved: its file is gone", savedID);
    Print(line);
    if (resolved && currentID) *currentID = id;
    return resolved;
}

}  // namespace

OBSE::SerializationInterface* Interface() { return &g_interface; }

// Gives the kinds now set, in kind order rather than call order.
std::vector<std::string> CallbackKinds(uint32_t pluginHandle) {
    std::vector<std::string> kinds;
    auto found = g_callbacks.find(pluginHandle);
    if (found == g_callbacks.end()) return kinds;
    for (size_t kind = 0; kind < kKinds; ++kind)
        if (found->second[kind]) kinds.push_back(kKindNames[kind]);
    return kinds;
}

std::vector<std::string> CallbacksSet(uint32_t pluginHandle) {
    auto found = g_callbacksSet.find(pluginHandle);
    return found == g_callbacksSet.end() ? std::vector<std::string>{} : found->second;
}

void Reset(uint32_t version) {
    g_callbacks.clear();
    g_callbacksSet.clear();
    g_saves.clear();
    g_running = Running{};
    // Stores `version` as the table's first field; the slot after the new-game setter is null.
    g_interface = OBSE::SerializationInterface{version,      &SetCallback<kSave>, &SetCallback<kLoad>,
                                               &SetCallback<kNewGame>, nullptr, &OpenRecord,
                                               &WriteRecordData, &NextRecord, &ReadRecordData,
                                               &ResolveFormID, &SetCallback<kPreload>};
}

void Save(const std::string& name) {
    Print(("save '" + name + "'").c_str());
    SavedGame game{GameData::LoadOrder(), {}};
    // Every plugin with a save callback gets a record list, even an empty one. Saving again under
    // the same name replaces the earlier game.
    RunCallbacks(kSave, &game, [&](uint32_t plugin) { return &game.records[plugin]; });
    g_saves[name] = game;
    ++g_counts.saves;
}

bool Load(const std::string& name) {
    auto found = g_saves.find(name);
    // An unknown name runs nothing and is not counted.
    if (found == g_saves.end()) return false;
    Print(("load '" + name + "'").c_str());
    SavedGame& game = found->second;
    std::vector<Record> none;
    // A plugin with no records in this game reads from the empty `none` list.
    auto recordsOf = [&](uint32_t plugin) {
        auto records = game.records.find(plugin);
        return records == game.records.end() ? &none : &records->second;
    };
    RunCallbacks(kPreload, &game, recordsOf);
    RunCallbacks(kLoad, &game, recordsOf);
    ++g_counts.loads;
    return true;
}

const RunCounts& Counts() { return g_counts; }

void NewGame() {
    ++g_counts.newGames;
    Print("new game");
    // No records and no game: with kind new-game, every record call is refused.
    RunCallbacks(kNewGame, nullptr, [](uint32_t) { return static_cast<std::vector<Record>*>(nullptr); });
}

const std::vector<Record>* RecordsOf(const std::string& save, uint32_t pluginHandle) {
    auto game = g_saves.find(save);
    if (game == g_saves.end()) return nullptr;
    auto records = game->second.records.find(pluginHandle);
    return records == game->second.records.end() ? nullptr : &records->second;
}

// Appends to an existing save, and a later Load hands the record to that plugin.
bool AddRecord(const std::string& save, uint32_t pluginHandle, const Record& record) {
    auto game = g_saves.find(save);
    if (game == g_saves.end()) return false;
    game->second.records[pluginHandle].push_back(record);
    return true;
}

// Bytes are read lowest first, and any byte that is not printable ASCII becomes '?'. For example,
// 0x44434241 gives "ABCD".
std::string TypeText(uint32_t type) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(type >> (8 * i));
        text[i] = c >= 0x20 && c < 0x7F ? c : '?';
    }
    return text;
}

}  // namespace HostSim::CoSave
