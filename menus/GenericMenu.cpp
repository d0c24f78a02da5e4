#include "GenericMenu.h"

#include "model/GenericMenu.h"
#include "model/Menu.h"

namespace ZEL::Menus::GenericMenu {
namespace {

GenericMenuState g_state{};
// True while ShowGenericMenu's own call of the host's Show runs: the activation
// it causes is the script's menu, any other is the host's.
bool g_showing = false;

class Showing {
public:
    Showing() { g_showing = true; }
    ~Showing() { g_showing = false; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
};

void Forget() {
    g_state.closingID = 0;
    g_state.shownMenu = nullptr;
}

}  // namespace

GenericMenuState& State() { return g_state; }

bool OnShow(int32_t closingID) {
    g_state.closingID = closingID;
    g_state.shownMenu = Menu::GetByType(kMenuType);
    return true;
}

bool ConsumeButtonPressed(int32_t* id) {
    *id = g_state.lastButtonID;
    if (!g_state.newClick) return false;
    g_state.newClick = false;
    return true;
}

bool Show(const char* filePath) {
    Showing showing;
    return ::GenericMenu::Show(filePath);
}

void BeforeClickHandlers(const MenuInfo& info, uint32_t* params) {
    g_state.newClick = true;
    g_state.lastButtonID = static_cast<int32_t>(params[0]);
    if (info.lastOpened != g_state.shownMenu) Forget();  // not the menu ShowGenericMenu opened
}

void AfterClickHandlers(uint32_t* params) {
    if (g_state.closingID != 0 && static_cast<int32_t>(params[0]) != g_state.closingID)
        params[0] = static_cast<uint32_t>(-1);
}

void OnActivated(const MenuInfo& info, Menu*) {
    if (info.type == kMenuType && !g_showing) Forget();
}

}  // namespace ZEL::Menus::GenericMenu
