// The simulated host's trait names: one table of the XML names, and the user
// traits ("_" names) registered on first use.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/Tiles.h"
#include "host/HostConstants.h"

namespace HostSim::Tiles {
namespace {
// Pairs an XML trait name with the host's id. Both lookups walk kTraitNames in order, so when two
// entries share a name or an id, the first one listed wins.
struct TraitName {
    const char* name;
    uint32_t id;
};
const TraitName kTraitNames[] = {
    {"visible", TileTrait::Visible},
    {"locus", TileTrait::Locus},
    {"depth", TileTrait::Depth},
    {"y", TileTrait::Y},
    {"x", TileTrait::X},
    {"user0", TileTrait::User0},
    {"user1", TileTrait::User0 + 1},
    {"user2", TileTrait::User0 + 2},
    {"user3", TileTrait::User0 + 3},
    {"user4", TileTrait::User0 + 4},
    {"user5", TileTrait::User0 + 5},
    {"user6", TileTrait::User0 + 6},
    {"user7", TileTrait::User0 + 7},
    {"user8", TileTrait::User0 + 8},
    {"target", TileTrait::Trait4041},
    {"height", TileTrait::Height},
    {"width", TileTrait::Width},
    {"string", TileTrait::String},
    {"filename", TileTrait::FileName},
    {"focus", TileTrait::Focus},
    {"focussize", TileTrait::FocusSize},
    {"rotation", TileTrait::Rotation},
    {"rotationp", TileTrait::RotationP},
    {"locusx", TileTrait::LocusX},
    {"locusy", TileTrait::LocusY},
    {"locusdepth", TileTrait::LocusDepth},
    {"locusrotation", TileTrait::LocusRotation},
    {"ratio", TileTrait::Ratio},
    {"animtime", TileTrait::AnimTime},
};

// A function-local static, so the registry exists from its first call. The name at index i has id
// kFirstUserTrait + i. Entries are only ever appended here, so an id stays tied to its name.
std::vector<std::string>& UserTraits() {
    static std::vector<std::string> names;
    return names;
}

// Case-insensitive search of the registered user names. Ids start at kFirstUserTrait, so the 0
// returned for an absent name cannot clash with a real one. For example, the second name
// registered gives 10001.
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
    // A leading underscore goes only to the user registry, so "_x" is never looked up in the fixed
    // table. An unregistered name gives 0 and is not registered here.
    if (name[0] == '_') return UserTraitID(name);
    for (const TraitName& trait : kTraitNames)
        if (_stricmp(trait.name, name) == 0) return trait.id;
    return 0;
}

// The fixed table is searched first, then the user range. For example, id 10002 with two
// registered names fails the bounds check (2 < 2) and gives "".
const char* __cdecl HostFake_Tile_TraitIDToName(uint32_t id) {
    for (const TraitName& trait : kTraitNames)
        if (trait.id == id) return trait.name;
    const auto& users = UserTraits();
    if (id >= kFirstUserTrait && id - kFirstUserTrait < users.size()) return users[id - kFirstUserTrait].c_str();
    return "";
}

// A null name, or one without the underscore, only gets a lookup. The int argument is ignored. An
// underscore name reuses its existing id, or else is appended, so the first registration gives
// 10000.
uint32_t __cdecl HostFake_Tile_GetOrAddUserTraitID(const char* name, int) {
    if (!name || name[0] != '_') return HostFake_Tile_TraitNameToID(name);
    if (uint32_t id = UserTraitID(name)) return id;
    UserTraits().push_back(name);
    // The new name was just pushed, so size - 1 is its index.
    return kFirstUserTrait + static_cast<uint32_t>(UserTraits().size() - 1);
}

}  // extern "C"
