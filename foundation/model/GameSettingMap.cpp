/*
 * Finds a game setting by name exactly as the host does, through the map's own hash and compare
 * slots.
 */
#include "model/GameSettingMap.h"

bool GameSettingMap::Lookup(const char* name, GameSetting** out) {
    if (!buckets) return false;
    const uint32_t index = vtable->hash(this, name);
    for (Node* node = buckets[index]; node; node = node->next) {
        if (!vtable->equals(this, name, node->key)) continue;
        *out = node->setting;
        return true;
    }
    return false;
}
