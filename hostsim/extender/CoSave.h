#pragma once
// The extender's co-save as the simulator plays it: each plugin's callbacks by
// kind, and named saved games in memory, each with every plugin's records and
// the load order of its time. Saving runs the save callbacks, which open records
// and write their data; loading runs the preload, then the load callbacks, which
// read the records back in the order written and resolve the form ids they hold
// through the saved load order; a new game runs the new-game callbacks. Record
// operations outside their callbacks are refused with an "[extender]" line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PluginAPI.h"

namespace HostSim::CoSave {

OBSE::SerializationInterface* Interface();
// Forgets callbacks and saves; the interface answers with this version.
void Reset(uint32_t version);

// Each prints the callbacks it runs and the records they write or read.
void Save(const std::string& name);
// False, running nothing, when no game was saved under that name.
bool Load(const std::string& name);
void NewGame();
// The saves, loads and new games run since start.
struct RunCounts {
    size_t saves = 0, loads = 0, newGames = 0;
};
const RunCounts& Counts();

struct Record {
    uint32_t type;
    uint32_t version;
    std::vector<uint8_t> data;
    // The length its header gives when a damaged file gives another than its data's:
    // next record reports it, reads stop at it or at the data's end.
    std::optional<uint32_t> claimedLength;
    uint32_t Length() const { return claimedLength.value_or(static_cast<uint32_t>(data.size())); }
};
// A plugin's records in a saved game, or null.
const std::vector<Record>* RecordsOf(const std::string& save, uint32_t pluginHandle);
// Puts a record behind a plugin's records in a saved game, as another build or
// a damaged file may have left it; false when no game was saved under that name.
bool AddRecord(const std::string& save, uint32_t pluginHandle, const Record& record);
// The kinds of callback a plugin has set ("save", "load", ...), in the kinds' order.
std::vector<std::string> CallbackKinds(uint32_t pluginHandle);
// The kinds a plugin's calls set, in the order it made them (a kind set twice twice).
std::vector<std::string> CallbacksSet(uint32_t pluginHandle);
// A record type as its four characters, lowest byte first.
std::string TypeText(uint32_t type);

}  // namespace HostSim::CoSave
