// The simulator's world: world spaces with their maps, cells, references and
// doors, and the local map's questions about positions.
#include <set>

#include "extender/ScriptData.h"
#include "fakes/GameDataInternals.h"
#include "fakes/RTTICast.h"

extern "C" {
void* __cdecl HostFake_Heap_Allocate(uint32_t size);
void __cdecl HostFake_Heap_Free(void* block);
}

using HostSim::GameData::Layout::Cell;
using HostSim::GameData::Layout::MapData;
using HostSim::GameData::Layout::Reference;
using HostSim::GameData::Layout::Teleport;
using HostSim::GameData::Layout::Worldspace;

namespace HostSim::GameData {
namespace {
// Form types the simulator gives its world forms (the program reads none of them).
constexpr uint8_t kWorldspaceType = 0x3E, kCellType = 0x39, kReferenceType = 0x3A, kActorType = 0x3B;
float g_seenPosition[3] = {};
// Their map image paths live on the host heap, as the host's strings do, so the
// program may replace them.
std::vector<Worldspace*> g_worlds;
std::set<const Worldspace*> g_withoutMapData;
}  // namespace

void ResetWorlds() {
    for (Worldspace* world : g_worlds) HostFake_Heap_Free(world->imagePath.data);
    g_worlds.clear();
    g_withoutMapData.clear();
}

void RemoveMapData(const Layout::Worldspace* world) { g_withoutMapData.insert(world); }

void RecordSeenPosition(const float* position) {
    for (int i = 0; i < 3; ++i) g_seenPosition[i] = position[i];
}
std::vector<float> SeenPosition() { return {g_seenPosition[0], g_seenPosition[1], g_seenPosition[2]}; }

Layout::Worldspace* AddWorldspace(const std::string& file, uint32_t localId, Layout::Worldspace* parent,
                                  const char* imagePath) {
    auto* world = New<Worldspace>();
    world->parent = parent;
    std::string path = imagePath ? imagePath : "";
    if (!path.empty()) {
        world->imagePath.data = static_cast<char*>(HostFake_Heap_Allocate(static_cast<uint32_t>(path.size() + 1)));
        std::memcpy(world->imagePath.data, path.c_str(), path.size() + 1);
        world->imagePath.length = static_cast<uint16_t>(path.size());
        world->imagePath.capacity = static_cast<uint16_t>(path.size() + 1);
    }
    g_worlds.push_back(world);
    RegisterForm(&world->form, kWorldspaceType, AddFile(file), localId);
    ScriptData::RegisterForm(world->form.id, world);  // a console line can name it
    return world;
}

Layout::Cell* AddCell(const std::string& file, uint32_t localId, Layout::Worldspace* world, uint8_t flags) {
    auto* cell = New<Cell>();
    cell->world = world;
    cell->flags = flags;
    RegisterForm(&cell->form, kCellType, AddFile(file), localId);
    return cell;
}

Layout::Reference* AddReference(const std::string& file, uint32_t localId, Layout::Cell* cell, bool actor) {
    auto* ref = New<Reference>();
    ref->form.vtable = ReferenceTable();
    ref->cell = cell;
    ref->isActor = actor ? 1 : 0;
    RegisterForm(&ref->form, actor ? kActorType : kReferenceType, AddFile(file), localId);
    Forms::MarkReference(ref);
    return ref;
}

void LinkDoors(Layout::Reference* one, Layout::Reference* other) {
    one->teleport.linkedDoor = other;
    other->teleport.linkedDoor = one;
}

}  // namespace HostSim::GameData

using namespace HostSim::GameData;

extern "C" {

// A reference stands in a world space when its cell is an exterior.
Worldspace* __thiscall HostFake_Reference_GetWorldspace(Reference* ref) {
    Record("Reference::GetWorldspace", ref, {});
    return ref->cell ? ref->cell->world : nullptr;
}

Teleport* __thiscall HostFake_Reference_GetDoorTeleport(Reference* ref) {
    Record("Reference::GetDoorTeleport", ref, {});
    return ref->teleport.linkedDoor ? &ref->teleport : nullptr;
}

MapData* __thiscall HostFake_Worldspace_GetMapData(Worldspace* world) {
    Record("Worldspace::GetMapData", world, {});
    return g_withoutMapData.count(world) ? nullptr : &world->map;
}

const char* __thiscall HostFake_Worldspace_GetMapImagePath(Worldspace* world) {
    Record("Worldspace::GetMapImagePath", world, {});
    return world->imagePath.data;  // null for an empty path, as the host's string holds it
}

bool __thiscall HostFake_Cell_AllowsWorldMap(Cell* cell) {
    Record("Cell::AllowsWorldMap", cell, {});
    return Answer().allowsWorldMap;
}

// The local map's frame is the position itself.
void __thiscall HostFake_Cell_GetLocalMapPosition(Cell* cell, const float* position, float* out, int32_t one) {
    Record("Cell::GetLocalMapPosition", cell, {Word(position), Word(out), static_cast<uint32_t>(one)});
    if (position && out)
        for (int i = 0; i < 3; ++i) out[i] = position[i];
}

uint32_t __cdecl HostFake_LocalMap_GetSeenState(const float* position) {
    Record("LocalMap::GetSeenState", nullptr, {Word(position)});
    if (position) HostSim::GameData::RecordSeenPosition(position);
    return Answer().seenState;
}

}  // extern "C"
