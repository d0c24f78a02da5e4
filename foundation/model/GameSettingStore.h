#pragma once
// The host's store of game settings, a global object of its own (not a pointer
// to one), and the program's lookup of a setting by name.
#include <cstddef>
#include <cstdint>

#include "model/GameSettingMap.h"

struct GameSetting;

class GameSettingStore {
public:
    // The store at its host address.
    static GameSettingStore* GetSingleton();
    // The setting of that name, or null.
    GameSetting* GetSetting(const char* name);

    uint8_t unk000[0x10C];
    GameSettingMap settings;  // +0x10C
};
static_assert(offsetof(GameSettingStore, settings) == 0x10C);
