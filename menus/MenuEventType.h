#pragma once
// The menu events, numbered as the menu hooks, the script handlers and the tile
// behaviour systems all count them.
#include <cstdint>

namespace ZEL::Menus {

enum MenuEventType : uint32_t {
    OnClick = 0,          // virtual slot 3
    OnMouseover = 1,      // slot 4
    OnTextEdit = 2,       // handlers can be registered, the event is never raised
    OnTextEditDone = 3,
    OnTextEditInput = 4,
    OnOpen = 5,           // 5..7 from the tracking hooks, not from virtual slots
    OnClose = 6,
    OnReload = 7,
    OnScroll = 8,         // 8..11 for the tile systems only: slots 10, 8, 12, 11
    OnDrag = 9,
    OnInput = 10,
    Update = 11,
};
constexpr uint32_t kMenuEventCount = 12;
// Scripts can handle the events up to this one.
constexpr MenuEventType kLastScriptEvent = OnReload;

}  // namespace ZEL::Menus
