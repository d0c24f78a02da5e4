#include "TileLink.h"

#include <cstdint>

#include "log/ModuleLog.h"

namespace ZEL {

Tile* TileLink::GetMenuLink(uint32_t menuType, const char* name) {
    LOG(LogLevel::Debug, "ZEL::TileLink::GetMenuLink", "GetMenuLink(%u, \"%s\")", menuType, name ? name : "");
    return nullptr;
}

void TileLink::OnActiveTileChanged(Tile* newActive) {
    LOG(LogLevel::Debug, "ZEL::TileLink::OnActiveTileChanged", "OnActiveTileChanged(%08X)",
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(newActive)));
}

}  // namespace ZEL
