/*
 * Runs one frame of the simulated interface. Run counts the frame, hands its time to the host, and
 * advances and fades every action record present at the start. It then updates each open menu's
 * tile tree depth-first.
 */
#include "fakes/Frames.h"

#include <vector>

#include "fakes/Drawing.h"
#include "fakes/TileInternals.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

extern "C" {
extern float HostGlobal_UIManager_FrameTime;
void __cdecl HostFake_TileAction_Unregister(void* action);
void __thiscall HostFake_TileAction_Destroy(HostSim::Tiles::Layout::Action* action);
}

namespace HostSim::Frames {
namespace {
using Tiles::Layout::Action;
using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;
using UI::Layout::ActionRecord;

// The host routines around the two sites.
constexpr uint32_t kAdvanceClock = 0x583C30;  // thiscall, the record
constexpr uint32_t kUpdateTile = 0x58E890;    // thiscall, the tile

size_t g_frames = 0;

void Fade(ActionRecord* record) {
    auto* action = static_cast<Action*>(record->action);
    const float elapsed = record->elapsed;
    // The action's speed serves as the fade's duration: a speed of 2 at elapsed 0.5 gives a share
    // of 0.25, so a fade from 0 to 1 writes 0.25; a speed at or below zero jumps straight to the
    // end value.
    const bool done = action->speed <= 0.0f || elapsed >= action->speed;
    const float share = done ? 1.0f : elapsed / action->speed;
    Tiles::Internal::Value* value = Tiles::Internal::GetOrCreateValue(action->tile, action->trait);
    HostFake_TileValue_SetFloat(value, action->start + (action->end - action->start) * share);
    if (!done) return;
    // The end value is already written before the action is unregistered and destroyed.
    HostFake_TileAction_Unregister(action);
    HostFake_TileAction_Destroy(action);
}

void Update(Tile* tile) {
    reinterpret_cast<void(__thiscall*)(Tile*)>(kUpdateTile)(tile);
    // This is checked only after the host's update and only while the tile has no render object,
    // so the render object is made once.
    if (!tile->renderObject && Tiles::Internal::TypeOf(tile) == TileType::Image) Drawing::MakeRenderObject(tile);
    for (ListNode* node = tile->children.head; node; node = node->next)
        if (node->data) Update(static_cast<Tile*>(node->data));
}
}  // namespace

size_t Count() { return g_frames; }

void Run(float seconds) {
    ++g_frames;
    HostGlobal_UIManager_FrameTime = seconds;
    // The records are gathered before any is advanced, so each record listed at the frame's start
    // is visited once, whatever Fade's unregistering does to the list.
    std::vector<ActionRecord*> records;
    for (ActionRecord* record = UI::Manager().actions; record; record = record->next) records.push_back(record);
    for (ActionRecord* record : records) {
        reinterpret_cast<void(__thiscall*)(ActionRecord*)>(kAdvanceClock)(record);
        Fade(record);
    }
    for (UI::Layout::Menu* menu : UI::OpenMenus())
        if (menu->tile) Update(static_cast<Tile*>(menu->tile));
}

}  // namespace HostSim::Frames
