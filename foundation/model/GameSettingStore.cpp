/*
 * Reaches the host's global settings store and looks a setting up by name in its map.
 */
#include "model/GameSettingStore.h"

#include "host/GameAddresses.h"

GameSettingStore* GameSettingStore::GetSingleton() { return Host::GameSettingStore::Instance.get(); }

GameSetting* GameSettingStore::GetSetting(const char* name) {
    GameSetting* setting = nullptr;
    return settings.Lookup(name, &setting) ? setting : nullptr;
}
