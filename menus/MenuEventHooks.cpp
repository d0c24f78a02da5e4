// The six event stubs are rows of the patch engine without a site: each runs its
// handler with every register saved and ends the host's call through `ret N`
// (the bytes its slot pops) unless the handler hands the call on to the host's
// entry, which then sees the registers but EAX, the stack and the return address
// as its caller left them. Installing a hook is a table-entry row that shares the
// slot's stub and keeps the entry it replaces: written once, never the stub.
#include "MenuEventHooks.h"

#include "EventHandlers.h"
#include "TileSysManager.h"
#include "host/HostConstants.h"
#include "model/Menu.h"
#include "model/Tile.h"
#include "patch/PatchTable.h"

namespace ZEL::Menus::Hooks {
namespace {

using Patch::HookContext;
using Patch::kLeave;
using Patch::Kind;
using Patch::Row;

template <MenuEventType kEvent>
void OnSlot(HookContext& context);

// A slot's stub: the handler, then the host's entry, or `ret popped` when it skips.
constexpr Row StubRow(Patch::Handler handler, uint8_t popped) {
    return Row{.kind = Kind::Stub, .handler = handler, .continuation = kLeave,
               .epilogue = popped ? Patch::Code{0xC2, popped, 0x00} : Patch::Code{0xC3}};
}

struct EventSlot {
    MenuEventType event;
    uint32_t slot;
    uint32_t MenuInfo::*saved;
    Row stub;
};
const EventSlot kEventSlots[] = {
    {OnClick, 3, &MenuInfo::savedClick, StubRow(OnSlot<OnClick>, 8)},
    {OnMouseover, 4, &MenuInfo::savedMouseover, StubRow(OnSlot<OnMouseover>, 8)},
    {OnDrag, 8, &MenuInfo::savedDrag, StubRow(OnSlot<OnDrag>, 8)},
    {OnScroll, 10, &MenuInfo::savedScroll, StubRow(OnSlot<OnScroll>, 8)},
    {Update, 11, &MenuInfo::savedUpdate, StubRow(OnSlot<Update>, 0)},
    {OnInput, 12, &MenuInfo::savedInput, StubRow(OnSlot<OnInput>, 4)},
};

const EventSlot* SlotOf(MenuEventType event) {
    for (const EventSlot& slot : kEventSlots)
        if (slot.event == event) return &slot;
    return nullptr;
}

// Entered by the host's virtual call: ECX the menu, the return address at the
// site's esp, the slot's arguments above it.
template <MenuEventType kEvent>
void OnSlot(HookContext& context) {
    auto* menu = reinterpret_cast<Menu*>(context.ecx);
    MenuInfo* info = menu ? FindMenuInfoByType(menu->menuType) : nullptr;
    const uint32_t next = OnMenuEvent(kEvent, info, reinterpret_cast<void*>(context.SiteEsp() + 4));
    if (next) context.next = next;  // else the call ends through the row's epilogue
}

}  // namespace

void InstallEventHook(MenuEventType event, uint32_t menuType) {
    MenuInfo* info = FindMenuInfoByType(menuType);
    const EventSlot* slot = SlotOf(event);
    if (!info || !slot) return;
    Patch::Install(Row{.site = info->hostVtable ? info->hostVtable + slot->slot * 4 : 0, .kind = Kind::Dword,
                       .stubOf = &slot->stub, .keep = &(info->*slot->saved)});
}

void InstallEventHookForMenu(MenuEventType event, Menu* menu) {
    if (menu) InstallEventHook(event, menu->menuType);
}

uint32_t OnMenuEvent(MenuEventType event, MenuInfo* info, void* params) {
    if (!info) return 0;
    auto* words = static_cast<uint32_t*>(params);
    uint32_t next = info->nextHandler;
    if (const EventSlot* slot = SlotOf(event)) {
        next = info->*slot->saved;
        // A click on a tile without trait 4008 does not reach the host; one without a tile does.
        if (event == OnClick && words) {
            auto* tile = reinterpret_cast<Tile*>(words[1]);
            if (tile && !tile->GetValue(TileTrait::ClickID)) next = 0;
        }
        info->nextHandler = next;
    }
    if (TileSysManager::HandleEvent(event, info, words)) {
        next = 0;
        info->nextHandler = 0;
    }
    if (event <= kLastScriptEvent) {
        EventHandlers::Dispatch(event, info, params);
        info->nextHandler = next;  // a nested event may have used the word meanwhile
    }
    return next;
}

}  // namespace ZEL::Menus::Hooks
