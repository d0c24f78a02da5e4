/*
 * Opens a menu from a "TYPE,FILE" string. The host's XML reader builds a tile under the UI
 * manager's menu root, and the menu that tile carries is given TYPE. It is then opened either
 * directly through UI or through the host's Menu::Activate.
 */
#include "fakes/MenuFiles.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/HostAddresses.h"
#include "fakes/StatsMenus.h"
#include "fakes/TileLayout.h"
#include "fakes/UILayout.h"
#include "fakes/UI.h"

namespace HostSim::MenuFiles {

bool Open(const std::string& typeAndFile, bool activate) {
    const size_t comma = typeAndFile.find(',');
    // Only the leading digits count: "1023,map.xml" gives 1023, and text with no leading digits
    // gives 0.
    const uint32_t type = static_cast<uint32_t>(std::strtoul(typeAndFile.c_str(), nullptr, 10));
    // Without a comma the file is empty, so nothing is read and the call fails.
    const std::string file = comma == std::string::npos ? "" : typeAndFile.substr(comma + 1);
    auto* root = static_cast<Tiles::Layout::Tile*>(UI::Manager().menuRoot);
    // Tile::ReadXML through the host's address, so that the program's patches there take part.
    auto* tile = root && !file.empty()
                     ? reinterpret_cast<Tiles::Layout::Tile*(__thiscall*)(void*, const char*)>(HostAddress::Tile_ReadXML)(
                           root, file.c_str())
                     : nullptr;
    auto* menu = tile ? static_cast<UI::Layout::Menu*>(tile->menu) : nullptr;
    if (!menu) {
        std::printf("[host] menu %u from %s: no menu read\n", type, file.c_str());
        return false;
    }
    // The type is set first so the stats setup and the activation both see it.
    UI::SetMenuType(menu, type);
    if (type == StatsMenus::kType) StatsMenus::Open(menu);
    if (activate) {
        constexpr uint32_t kMenuOpening = 4;  // Menu +0x24 while Menu::Activate runs
        menu->state = kMenuOpening;
        // through the host's address, so that the open tracking sees it
        reinterpret_cast<void(__thiscall*)(void*, int)>(HostAddress::Menu_Activate)(menu, 0);
    } else {
        UI::OpenMenu(menu);
    }
    std::printf("[host] menu %u opened from %s: %s\n", type, file.c_str(), tile->name.data ? tile->name.data : "");
    return true;
}

}  // namespace HostSim::MenuFiles
