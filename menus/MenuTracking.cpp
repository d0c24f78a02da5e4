// Menus that open, switch, close and reload, reported to OnMenuEvent from the
// host's own code at the tracking sites. The top menu is trait 6001 of the menu
// root, read before the host changes it.
#include <cmath>
#include <iterator>

#include "GenericMenu.h"
#include "MenuEventHooks.h"
#include "MenuHookHandlers.h"
#include "MenuInfo.h"
#include "host/HostConstants.h"
#include "model/Menu.h"
#include "model/Player.h"
#include "model/Tile.h"
#include "model/UIManager.h"

namespace ZEL::Menus::Hooks {
namespace {

// OnMenuActivated reports a menu only while this state is set.
constexpr uint32_t kMenuOpening = 4;  // Menu +0x24 while the menu opens
// The tab a menu switches to: [ESP+8] from 9 on, stats, inventory, magic, map.
constexpr uint32_t kFirstTab = 9;
// Example: a tab of 10 gives kTabMenus[10 - 9], which is 1002.
constexpr uint32_t kTabMenus[] = {1003, 1002, 1022, 1023};
// This is a word index: byte offset 8 over 4-byte words, so Stack(2) reads [ESP+8].
constexpr size_t kTabWord = 8 / 4;

uint32_t TopMenuType() {
    UIManager* ui = UIManager::GetSingleton();
    Tile* root = ui ? ui->menuRoot : nullptr;
    // Returns 0 without a UI manager or menu root. FindMenuInfoByType then gives null, and the
    // event is raised with no record.
    return root ? static_cast<uint32_t>(std::trunc(root->GetFloat(TileTrait::TopMenuType))) : 0;
}

void Raise(MenuEventType event, MenuInfo* info) { OnMenuEvent(event, info, nullptr); }
void Raise(MenuEventType event, uint32_t menuType) { Raise(event, FindMenuInfoByType(menuType)); }

Menu* MenuIn(uint32_t reg) { return reinterpret_cast<Menu*>(static_cast<uintptr_t>(reg)); }

bool PlayerAnswersMenuQuery() {
    Player* player = Player::GetSingleton();
    // With no player, the query counts as answered, so OnMenuRequested raises nothing.
    if (!player) return true;
    return player->RefusesMenuSwitch();
}

}  // namespace

void OnMenuRequested(HookContext& context) {
    const uint32_t type = context.edi;
    // EDI holds the requested menu type; 0 means there is nothing to report.
    if (!type || PlayerAnswersMenuQuery()) return;
    UIManager* ui = UIManager::GetSingleton();
    if (!ui || ui->menuShown != 1) return;
    Raise(OnClose, TopMenuType());
    Raise(OnOpen, type);
}

void OnTabSwitched(HookContext& context) {
    const uint32_t tab = context.Stack(kTabWord);
    // Only tabs 9 to 12 pass. The subtraction runs after the lower bound check, so it cannot wrap.
    if (tab < kFirstTab || tab - kFirstTab >= std::size(kTabMenus)) return;
    const uint32_t type = kTabMenus[tab - kFirstTab];
    const uint32_t top = TopMenuType();
    // Switching to the tab that is already on top raises nothing.
    if (type == top) return;
    Raise(OnClose, top);
    Raise(OnOpen, type);
}

void OnMenuShown(HookContext& context) {
    uint32_t type = context.edi;
    // The row replaces the host's own write of the top-menu trait, so a nonzero type is written
    // here. A zero type keeps the current top.
    if (!type) {
        type = TopMenuType();
    } else if (UIManager* ui = UIManager::GetSingleton(); ui && ui->menuRoot) {
        ui->menuRoot->SetFloat(TileTrait::TopMenuType, static_cast<float>(type));
    }
    Raise(OnOpen, type);
}

void OnTopMenuOpened(HookContext&) { Raise(OnOpen, TopMenuType()); }

void OnTopMenuClosing(HookContext&) { Raise(OnClose, TopMenuType()); }

void OnMenuActivated(HookContext& context) {
    Menu* menu = MenuIn(context.ecx);
    MenuInfo* info = FindMenuInfoByMenu(menu);
    if (!info || menu->state != kMenuOpening) return;
    // lastOpened is recorded before GenericMenu::OnActivated and the OnOpen event, so both see it.
    info->lastOpened = menu;
    GenericMenu::OnActivated(*info, menu);
    Raise(OnOpen, info);
}

// EAX holds the reloaded menu's type. The row replays its instructions before this handler runs.
void OnMenuReloaded(HookContext& context) { Raise(OnReload, context.eax); }

void OnMenuDestroyed(HookContext& context) { Raise(OnClose, FindMenuInfoByMenu(MenuIn(context.ecx))); }

void OnMenuHidden(HookContext& context) {
    Menu* menu = MenuIn(context.ecx);
    // A menu without a tile raises no OnClose.
    if (menu && menu->tile) Raise(OnClose, FindMenuInfoByMenu(menu));
}

void OnLeavingMenus(HookContext&) {
    UIManager* ui = UIManager::GetSingleton();
    // The top menu is closed only while the UI shows a menu or one is starting.
    if (ui && (ui->menuShown == 1 || ui->menuStarting == 1)) Raise(OnClose, TopMenuType());
}

}  // namespace ZEL::Menus::Hooks
