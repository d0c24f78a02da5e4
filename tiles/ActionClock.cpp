// Running actions (fades) carry a pause mode: the host allocates their records
// with room for it, and their clocks stand still while the mode says so.
#include <cstring>

#include "TileMotion.h"
#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "model/ActionRecord.h"
#include "model/TileAction.h"
#include "model/UIManager.h"

namespace ZEL::Tiles::Hooks {

ActionRecord* __cdecl AllocActionRecord() {
    auto* record = static_cast<ActionRecord*>(HostHeap::Allocate(sizeof(ActionRecord)));
    if (record) std::memset(record, 0, sizeof(ActionRecord));  // all six words: the mode starts at 0
    return record;
}

bool ActionClockRuns(const ActionRecord* record) {
    if (record->mode == 0) return true;
    if (TileAction::IsHostPaused()) return false;
    return record->mode == 1 || !UIManager::IsMenuMode();
}

}  // namespace ZEL::Tiles::Hooks

extern "C" ActionRecord* __cdecl ZEL_Tiles_AllocActionRecord() { return ZEL::Tiles::Hooks::AllocActionRecord(); }

// Where the host goes on after each site, and the frame time, for the code below.
extern "C" const uint32_t ZEL_Tiles_ActionRecordMade = Host::TileAction::RecordAllocated;
extern "C" const uint32_t ZEL_Tiles_ClockAdvanced = Host::TileAction::ClockAdvanced;
extern "C" const uint32_t ZEL_Tiles_FrameTime = Host::UIManager::FrameTime.address;

namespace ZEL::Tiles::Hooks {

// In place of the host's push 14h ; call Heap::Allocate: our size pushed and left
// there as the host's cdecl call leaves its argument, the record in EAX; what the
// heap's call may change (ECX, EDX, the flags) is the host's to lose already.
__attribute__((naked)) void AllocActionRecordStub() {
    asm("pushl $24\n\t"
        "call _ZEL_Tiles_AllocActionRecord\n\t"
        "jmp *_ZEL_Tiles_ActionRecordMade");
}

namespace {
// The host's own add of the frame time, on the host's x87 state and control word
// after the row's replayed load, so that a running clock is bit for bit what the
// host's two instructions give. EAX and the flags come back as they were.
__attribute__((naked)) void AddFrameTime() {
    asm("pushl %eax\n\t"
        "movl _ZEL_Tiles_FrameTime, %eax\n\t"
        "fadds (%eax)\n\t"
        "popl %eax\n\t"
        "jmp *_ZEL_Tiles_ClockAdvanced");
}
}  // namespace

void AdvanceActionClock(Patch::HookContext& context) {
    // The record is where the replayed load reads the clock: ESI.
    const auto* record = reinterpret_cast<const ActionRecord*>(static_cast<uintptr_t>(context.esi));
    // The row loads the clock; a running one goes through the host's add.
    if (ActionClockRuns(record)) context.next = reinterpret_cast<uint32_t>(&AddFrameTime);
}

}  // namespace ZEL::Tiles::Hooks
