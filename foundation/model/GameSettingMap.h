#pragma once
// The host's hash map of game settings by name. It hashes and compares names
// through its own table, so the program finds a setting exactly as the host does.
#include <cstddef>
#include <cstdint>

struct GameSetting;

class GameSettingMap {
public:
    struct Node {
        Node* next;            // +0x00
        const char* key;       // +0x04
        GameSetting* setting;  // +0x08
    };
    struct Vtable {
        void* slot0;
        uint32_t(__thiscall* hash)(GameSettingMap* self, const char* name);                 // 1: bucket index
        bool(__thiscall* equals)(GameSettingMap* self, const char* name, const char* key);  // 2
    };

    // The setting of that name into out; false when the map has none (or no buckets).
    bool Lookup(const char* name, GameSetting** out);

    const Vtable* vtable;  // +0x00
    uint32_t unk04;
    Node** buckets;        // +0x08 null while the map is empty
};
static_assert(offsetof(GameSettingMap::Node, key) == 0x04);
static_assert(offsetof(GameSettingMap::Node, setting) == 0x08);
static_assert(offsetof(GameSettingMap::Vtable, hash) == 1 * 4);
static_assert(offsetof(GameSettingMap::Vtable, equals) == 2 * 4);
static_assert(offsetof(GameSettingMap, buckets) == 0x08);
