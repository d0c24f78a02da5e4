#pragma once
// The host's sites that the extra skills patch, as the simulator laid them, and
// the three of the other plugin's functions: which of them a start-up changed.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::SkillSites {

struct Site {
    uint32_t address;  // in the host; for the other plugin, an offset into its module
    uint8_t length;    // the bytes a patch there writes
};
const std::vector<Site>& HostSites();
const std::vector<Site>& PeerSites();

// Keeps the host sites' bytes as they are now (before the plugins load).
void Snapshot();
// The host sites whose bytes differ from the snapshot, ascending.
std::vector<uint32_t> ChangedHostSites();
// The other plugin's sites (offsets) that no longer begin as its functions do;
// false when its module is not loaded.
bool ChangedPeerSites(std::vector<uint32_t>& changed);
// The lines of the start-up: sites changed, whose functions the editor-ID slots
// hold, the extender's commands taken over, the co-save callbacks the plugins set.
void Report();

}  // namespace HostSim::SkillSites
