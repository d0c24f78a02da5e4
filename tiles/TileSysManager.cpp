#include "TileSysManager.h"

#include <cstdint>

#include "log/ModuleLog.h"

namespace ZEL::TileSysManager {
namespace {
// Tiles are logged by address, the same in every C run time.
uint32_t Address(const Tile* tile) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tile)); }
}  // namespace

bool CreateSys(Tile* tile, uint32_t kind) {
    LOG(LogLevel::Debug, "ZEL::TileSysManager::CreateSys", "CreateSys(%08X, %u)", Address(tile), kind);
    return false;
}

bool AddValueSys(Tile* tile, uint32_t kind, uint32_t trait) {
    LOG(LogLevel::Debug, "ZEL::TileSysManager::AddValueSys", "AddValueSys(%08X, %u, %u)", Address(tile), kind, trait);
    return false;
}

void ProcessPendingSystems() {
    LOG(LogLevel::Debug, "ZEL::TileSysManager::ProcessPendingSystems", "ProcessPendingSystems()");
}

void RemoveTile(Tile* tile) {
    LOG(LogLevel::Debug, "ZEL::TileSysManager::RemoveTile", "RemoveTile(%08X)", Address(tile));
}

bool HandleEvent(Menus::MenuEventType, Menus::MenuInfo*, const uint32_t*) { return false; }

}  // namespace ZEL::TileSysManager
