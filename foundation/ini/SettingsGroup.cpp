/*
 * Collects a component's settings in a fixed array as they are constructed, then hands them to the
 * INI manager in that same order.
 */
#include "ini/SettingsGroup.h"

#include <cstdlib>

#include "ini/INIManager.h"

namespace ZEL::INI {

void SettingsGroup::Add(INISetting* setting) {
    if (count == kCapacity) std::abort();
    settings[count++] = setting;
}

void SettingsGroup::Register() const {
    INIManager* manager = INIManager::GetSingleton();
    for (INISetting* setting : Settings()) manager->AddSetting(setting);
}

}  // namespace ZEL::INI
