/*
 * Builds the table of the host's menu classes from MenuClasses.def, filling name, type and vtable
 * and zeroing the rest. FindMenuInfoByType rejects types outside the range, then scans linearly.
 */
#include "MenuInfo.h"

#include "host/HostConstants.h"
#include "model/Menu.h"

namespace ZEL::Menus {
namespace {

#define HOST_MENU_CLASS(name, type, vtable) {#name, type, vtable, 0, 0, 0, 0, 0, 0, 0, nullptr},
MenuInfo g_menuInfoTable[] = {
#include "host/MenuClasses.def"
};
#undef HOST_MENU_CLASS
// Keeps the .def file in step with the count of 47 that the header promises.
static_assert(std::size(g_menuInfoTable) == 47);

}  // namespace

std::span<MenuInfo> MenuInfoTable() { return g_menuInfoTable; }

MenuInfo* FindMenuInfoByType(uint32_t menuType) {
    if (menuType < MenuType::First || menuType > MenuType::Last) return nullptr;
    for (MenuInfo& info : g_menuInfoTable)
        if (info.type == menuType) return &info;
    return nullptr;
}

MenuInfo* FindMenuInfoByMenu(Menu* menu) { return menu ? FindMenuInfoByType(menu->menuType) : nullptr; }

}  // namespace ZEL::Menus
