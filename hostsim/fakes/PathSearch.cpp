// The simulator's path search over the program's path object. The host calls the
// object's slots while it sets up and searches, as host code does: ECX the
// object, arguments on the stack, the callee removing them. Each slot must
// answer, pop exactly its arguments, and the forwarding ones must reach the
// host's own functions with the caller's ECX, return address and arguments.
// The constructor and destructor bodies check that the table is the program's.
#include <windows.h>

#include <array>
#include <map>
#include <set>
#include <utility>

#include "fakes/GameDataInternals.h"
#include "fakes/Heap.h"
#include "fakes/HostAddresses.h"

using HostSim::GameData::Layout::PathLow;
using HostSim::GameData::Layout::Reference;
using HostSim::GameData::Layout::Worldspace;

extern "C" {
uint32_t __cdecl HostSim_CallSlot(const void* object, const void* function, const uint32_t* args, uint32_t count,
                                  int32_t* bytesLeft);
extern const uint8_t HostSim_CallSlotReturn[];
}

namespace HostSim::GameData {
namespace {

// The host's functions the forwarding slots lead to, by slot.
const std::pair<uint32_t, uint32_t> kForwards[] = {
    {2, HostAddress::PathLow_Slot2}, {6, HostAddress::PathLow_Slot6}, {7, HostAddress::PathLow_Slot7},
    {8, HostAddress::PathLow_Slot8}, {9, HostAddress::PathLow_Slot9}, {10, HostAddress::PathLow_Slot10}};

std::set<const void*> g_constructed;
std::map<std::pair<const Worldspace*, bool>, Reference*> g_doors;

// The host function a forwarding slot is expected to reach, with what it must see.
struct Expected {
    uint32_t slot = 0;
    const void* object = nullptr;
    std::vector<uint32_t> args;
    bool reached = false;
} g_expected;

// Where the code at a slot jumps: a relative jump or a jump through a pointer.
uint32_t JumpTarget(uint32_t code) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(code);
    if (bytes[0] == 0xE9) return code + 5 + *reinterpret_cast<const int32_t*>(bytes + 1);
    if (bytes[0] == 0xFF && bytes[1] == 0x25) return **reinterpret_cast<const uint32_t* const*>(bytes + 2);
    return 0;
}

bool IsProgramsTable(const PathLow* path) {
    if (!path->vtable) return false;
    for (const auto& [slot, target] : kForwards)
        if (JumpTarget(reinterpret_cast<uint32_t>(path->vtable[slot])) != target) return false;
    return true;
}

void CheckTable(const PathLow* path, const char* when) {
    if (!IsProgramsTable(path)) Problem("PathLow %p %s with a table that is not the program's", path, when);
}

// Calls a slot with the arguments and gives its EAX; a slot that does not take
// exactly its arguments off the stack is a problem.
uint32_t CallSlot(PathLow* path, uint32_t slot, std::initializer_list<uint32_t> args) {
    std::vector<uint32_t> list(args);
    int32_t left = 0;
    uint32_t eax = HostSim_CallSlot(path, path->vtable[slot], list.data(), static_cast<uint32_t>(list.size()), &left);
    if (left != 0) Problem("PathLow slot %u called with %u bytes of arguments left %d bytes on the stack", slot,
                           static_cast<unsigned>(4 * list.size()), left);
    return eax;
}

void Forward(PathLow* path, uint32_t slot, std::initializer_list<uint32_t> args) {
    g_expected = Expected{slot, path, std::vector<uint32_t>(args), false};
    CallSlot(path, slot, args);
    if (!g_expected.reached) Problem("PathLow slot %u did not reach the host's function", slot);
    g_expected = Expected{};
}

void Expect(uint32_t slot, uint32_t got, uint32_t wanted) {
    if (got != wanted) Problem("PathLow slot %u answered %u, not %u", slot, got, wanted);
}

// A forwarding slot's destination: what it sees must be what the host's caller gave.
void Reached(uint32_t slot, PathLow* path, std::initializer_list<uint32_t> args, void* returnAddress) {
    Record(("PathLow::Slot" + std::to_string(slot)).c_str(), path, args);
    if (g_expected.slot != slot) {
        Problem("the host's function of PathLow slot %u was reached unasked", slot);
        return;
    }
    g_expected.reached = true;
    if (path != g_expected.object) Problem("PathLow slot %u reached the host with ECX %p, not %p", slot, path,
                                           g_expected.object);
    if (std::vector<uint32_t>(args) != g_expected.args)
        Problem("PathLow slot %u reached the host with other arguments", slot);
    if (returnAddress != HostSim_CallSlotReturn)
        Problem("PathLow slot %u reached the host with another return address", slot);
}

// The host's own list code, for the items the search keeps in the object's list.
void AppendToList(PathLow* path, void* item) {
    if (!item) return;
    if (!path->listItem) {
        path->listItem = item;
        return;
    }
    auto* node = static_cast<void**>(HostSim::Heap::Allocate(8));
    node[0] = item;
    node[1] = nullptr;
    void** link = &path->listNext;
    while (*link) link = &static_cast<void**>(*link)[1];
    *link = node;
}

}  // namespace

void SetPathDoor(const Layout::Worldspace* world, bool flag, Layout::Reference* door) { g_doors[{world, flag}] = door; }

namespace {
// The host's three switches, and how they stood at the last door search.
std::array<bool, 3> g_switches{}, g_switchesAtSearch{};
}  // namespace
std::array<bool, 3>& PathSwitches() { return g_switches; }
std::array<bool, 3> SwitchesAtLastSearch() { return g_switchesAtSearch; }

void ResetPathSearch() {
    g_switches = {};
    g_switchesAtSearch = {};
    g_constructed.clear();
    g_doors.clear();
    g_expected = Expected{};
}

}  // namespace HostSim::GameData

using namespace HostSim::GameData;

extern "C" {

void __thiscall HostFake_PathLow_ConstructBody(PathLow* path) {
    Record("PathLow::ConstructBody", path, {});
    CheckTable(path, "constructed");
    if (path->listItem || path->listNext) Problem("PathLow %p constructed with a list that is not empty", path);
    path->host[0] = path->host[1] = 0;
    if (Answer().constructorRaises) {
        // What the host had done before it threw: items in the list, a node on the heap.
        static int before, during;
        AppendToList(path, &before);
        AppendToList(path, &during);
        const ULONG_PTR thrown[3] = {0x19930520, 0, 0};  // an MSVC C++ exception
        RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 3, thrown);
    }
    g_constructed.insert(path);
}

void __thiscall HostFake_PathLow_DestructBody(PathLow* path) {
    Record("PathLow::DestructBody", path, {});
    CheckTable(path, "destroyed");
    if (!g_constructed.erase(path)) Problem("PathLow %p destroyed but never constructed", path);
}

void __thiscall HostFake_PathLow_SetUp(PathLow* path, Reference* actor, const float* position, Layout::Cell* cell,
                                       Worldspace* world) {
    Record("PathLow::SetUp", path, {Word(actor), Word(position), Word(cell), Word(world)});
    if (!g_constructed.count(path)) Problem("PathLow %p set up but never constructed", path);
    CheckTable(path, "set up");
    if (!IsProgramsTable(path)) return;
    Expect(1, CallSlot(path, 1, {}), 0);
    Expect(3, CallSlot(path, 3, {}) & 0xFF, 1);
    CallSlot(path, 4, {});
    CallSlot(path, 5, {Word(actor), Word(position), Word(cell)});
    CallSlot(path, 12, {Word(world)});
    Forward(path, 2, {Word(actor), Word(world)});
    Forward(path, 6, {Word(cell)});
    AppendToList(path, cell);
    AppendToList(path, world);
    path->host[0] = Word(actor);
    path->host[1] = Word(world);
}

Reference* __thiscall HostFake_PathLow_FindDoorTo(PathLow* path, Worldspace* world, bool flag) {
    Record("PathLow::FindDoorTo", path, {Word(world), flag ? 1u : 0u});
    g_switchesAtSearch = g_switches;
    if (!g_constructed.count(path)) Problem("PathLow %p searched but never constructed", path);
    CheckTable(path, "searched");
    if (!IsProgramsTable(path)) return nullptr;
    Forward(path, 7, {});
    Forward(path, 8, {Word(world), flag ? 1u : 0u, Word(path)});
    Forward(path, 9, {Word(world)});
    Forward(path, 10, {flag ? 1u : 0u, Word(world)});
    Expect(11, CallSlot(path, 11, {}) & 0xFF, 0);
    auto door = g_doors.find({world, flag});
    return door == g_doors.end() ? nullptr : door->second;
}

// The host's functions behind the forwarding slots, each taking the arguments
// the simulated search passes it.
void __thiscall HostFake_PathLow_Slot2(PathLow* path, uint32_t a, uint32_t b) {
    Reached(2, path, {a, b}, __builtin_return_address(0));
}
void __thiscall HostFake_PathLow_Slot6(PathLow* path, uint32_t a) { Reached(6, path, {a}, __builtin_return_address(0)); }
void __thiscall HostFake_PathLow_Slot7(PathLow* path) { Reached(7, path, {}, __builtin_return_address(0)); }
void __thiscall HostFake_PathLow_Slot8(PathLow* path, uint32_t a, uint32_t b, uint32_t c) {
    Reached(8, path, {a, b, c}, __builtin_return_address(0));
}
void __thiscall HostFake_PathLow_Slot9(PathLow* path, uint32_t a) { Reached(9, path, {a}, __builtin_return_address(0)); }
void __thiscall HostFake_PathLow_Slot10(PathLow* path, uint32_t a, uint32_t b) {
    Reached(10, path, {a, b}, __builtin_return_address(0));
}

// The switches: a getter and a setter each.
bool __cdecl HostFake_PathSearch_GetSwitch1() { return g_switches[0]; }
void __cdecl HostFake_PathSearch_SetSwitch1(bool on) { Record("PathSearch::SetSwitch1", nullptr, {on}), g_switches[0] = on; }
bool __cdecl HostFake_PathSearch_GetSwitch2() { return g_switches[1]; }
void __cdecl HostFake_PathSearch_SetSwitch2(bool on) { Record("PathSearch::SetSwitch2", nullptr, {on}), g_switches[1] = on; }
bool __cdecl HostFake_PathSearch_GetSwitch3() { return g_switches[2]; }
void __cdecl HostFake_PathSearch_SetSwitch3(bool on) { Record("PathSearch::SetSwitch3", nullptr, {on}), g_switches[2] = on; }

}  // extern "C"
