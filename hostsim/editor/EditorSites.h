#pragma once
// The editor's sites that the extra skills patch, as the simulator laid them, and
// the other plugin's routine: which of them a start-up changed.
#include <cstdint>
#include <vector>

namespace HostSim::Editor::Sites {

struct Site {
    uint32_t address;
    uint8_t length;  // the bytes a patch there writes
};
// The 24 sites, in the order the program writes them.
const std::vector<Site>& EditorSites();

// Keeps the sites' bytes as they are now (before the plugins load).
void Snapshot();
// The sites whose bytes differ from the snapshot, in the table's order.
std::vector<uint32_t> Changed();
// Whether the other plugin's routine no longer begins as laid; false when its
// module is not loaded.
bool PeerRoutineChanged(bool& changed);
// The lines of the start-up: sites changed, the other plugin's routine, the
// extender's commands taken over.
void Report();

}  // namespace HostSim::Editor::Sites
