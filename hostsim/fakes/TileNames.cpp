// The simulated host's XML name table: one table of names and their codes, which
// the host's own names fill at start (the routine that ends at 0x58B039), which
// registration at 0x58A0A0 adds to, and which every name lookup reads: the trait
// names, the reader's tags and attributes, operators and reference functions. User
// traits ("_" names) get codes from 10000 on first use.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "fakes/Tiles.h"
#include "host/HostConstants.h"

namespace HostSim::Tiles {
namespace {

struct Name {
    const char* name;
    uint32_t code;
};
// The host's own names. None of the program's extra names is among them.
const Name kHostNames[] = {
    // tile tags, the template definition and the attributes
    {"rect", 901}, {"image", 902}, {"text", 903}, {"nif", 904}, {"menu", 905}, {"window", 907},
    {"template", 999}, {"id", 3001}, {"name", 3002}, {"src", 3003}, {"trait", 3004}, {"dest", 3005},
    // operators the simulated host evaluates
    {"copy", TileOperator::Copy}, {"add", TileOperator::Add}, {"sub", TileOperator::Subtract},
    {"mul", kMultiply}, {"eq", kEquals},
    // reference functions of a src
    {"me", kRefMe}, {"parent", kRefParent}, {"strings", kRefStrings},
    // named values
    {"&true;", 2}, {"&false;", 1},
    // traits
    {"visible", TileTrait::Visible}, {"locus", TileTrait::Locus}, {"depth", TileTrait::Depth},
    {"y", TileTrait::Y}, {"x", TileTrait::X},
    {"user0", TileTrait::User0}, {"user1", TileTrait::User0 + 1}, {"user2", TileTrait::User0 + 2},
    {"user3", TileTrait::User0 + 3}, {"user4", TileTrait::User0 + 4}, {"user5", TileTrait::User0 + 5},
    {"user6", TileTrait::User0 + 6}, {"user7", TileTrait::User0 + 7}, {"user8", TileTrait::User0 + 8},
    {"target", TileTrait::Target}, {"height", TileTrait::Height}, {"width", TileTrait::Width},
    {"string", TileTrait::String}, {"filename", TileTrait::FileName}, {"class", kMenuClassTrait},
    {"listindex", kListIndexTrait}, {"child_count", kChildCountTrait},
    // the simulator's names for traits the tile systems read (the game's names are its own);
    // 4008 is a tile's click id, which the host's menus take
    {"clicks", TileTrait::ClickID}, {"user9", 4023}, {"user10", 4024}, {"user11", 4025}, {"user12", 4026},
    {"user13", 4027}, {"user14", 4028}, {"user15", 4029}, {"user16", 4030}, {"user17", 4031},
    {"editsetting", 4051}, {"focusmargin", 4064},
};

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return _stricmp(a.c_str(), b.c_str()) < 0; }
};
std::map<std::string, uint32_t, NoCase>& Codes() {
    static std::map<std::string, uint32_t, NoCase> codes;
    return codes;
}
// The name a code was last registered under.
std::map<uint32_t, std::string>& NamesByCode() {
    static std::map<uint32_t, std::string> names;
    return names;
}
uint32_t g_nextUserTrait = kFirstUserTrait;

void Register(const char* name, uint32_t code) {
    if (!name) return;
    Codes()[name] = code;
    NamesByCode()[code] = name;
}

}  // namespace

void RegisterHostNames() {
    for (const Name& name : kHostNames) Register(name.name, name.code);
}

}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;

extern "C" {

// The host's own names, registered by the host routine that ends at 0x58B039.
void __cdecl HostFake_TileNames_RegisterHostNames() { RegisterHostNames(); }

void __thiscall HostFake_Tile_RegisterName(void*, const char* name, uint32_t code) { Register(name, code); }

// 0 for a name the host does not know (an unregistered user trait included).
uint32_t __cdecl HostFake_Tile_TraitNameToID(const char* name) {
    if (!name) return 0;
    auto found = Codes().find(name);
    return found == Codes().end() ? 0 : found->second;
}

const char* __cdecl HostFake_Tile_TraitIDToName(uint32_t id) {
    auto found = NamesByCode().find(id);
    return found == NamesByCode().end() ? "" : found->second.c_str();
}

uint32_t __cdecl HostFake_Tile_GetOrAddUserTraitID(const char* name, int) {
    if (!name || name[0] != '_') return HostFake_Tile_TraitNameToID(name);
    if (uint32_t id = HostFake_Tile_TraitNameToID(name)) return id;
    Register(name, g_nextUserTrait);
    return g_nextUserTrait++;
}

}  // extern "C"
