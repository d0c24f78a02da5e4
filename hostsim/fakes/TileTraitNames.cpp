// The simulated host's trait names: one table of the XML names, and the user
// traits ("_" names) registered on first use.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/Tiles.h"

namespace HostSim::Tiles {
namespace {
struct TraitName {
    const char* name;
    uint32_t id;
};
const TraitName kTraitNames[] = {
    {"visible", 4001},    {"locus", 4006},      {"depth", 4011},         {"y", 4012},
    {"x", 4013},          {"user0", 4014},      {"user1", 4015},         {"user2", 4016},
    {"user3", 4017},      {"user4", 4018},      {"user5", 4019},         {"user6", 4020},
    {"user7", 4021},      {"user8", 4022},      {"target", 4041},        {"height", 4042},
    {"width", 4043},      {"string", 4062},     {"filename", 4070},      {"focus", 4098},
    {"focussize", 4099},  {"rotation", 4101},   {"pivot", 4104},         {"locusx", 4105},
    {"locusy", 4106},     {"locusdepth", 4107}, {"locusrotation", 4108}, {"ratio", 4109},
    {"animtime", 4110},
};

std::vector<std::string>& UserTraits() {
    static std::vector<std::string> names;
    return names;
}

uint32_t UserTraitID(const char* name) {
    const auto& names = UserTraits();
    for (size_t i = 0; i < names.size(); ++i)
        if (_stricmp(names[i].c_str(), name) == 0) return kFirstUserTrait + static_cast<uint32_t>(i);
    return 0;
}
}  // namespace
}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;

extern "C" {

// 0 for a name the host does not know (an unregistered user trait included).
uint32_t __cdecl HostFake_Tile_TraitNameToID(const char* name) {
    if (!name) return 0;
    if (name[0] == '_') return UserTraitID(name);
    for (const TraitName& trait : kTraitNames)
        if (_stricmp(trait.name, name) == 0) return trait.id;
    return 0;
}

const char* __cdecl HostFake_Tile_TraitIDToName(uint32_t id) {
    for (const TraitName& trait : kTraitNames)
        if (trait.id == id) return trait.name;
    const auto& users = UserTraits();
    if (id >= kFirstUserTrait && id - kFirstUserTrait < users.size()) return users[id - kFirstUserTrait].c_str();
    return "";
}

uint32_t __cdecl HostFake_Tile_GetOrAddUserTraitID(const char* name, int) {
    if (!name || name[0] != '_') return HostFake_Tile_TraitNameToID(name);
    if (uint32_t id = UserTraitID(name)) return id;
    UserTraits().push_back(name);
    return kFirstUserTrait + static_cast<uint32_t>(UserTraits().size() - 1);
}

}  // extern "C"
