#pragma once
// A component's settings as one array: each setting defined with the group joins
// it as it is built, so the order of the definitions is the order they are
// registered in (the file's), and a setting cannot be defined and left out.
#include <cstddef>
#include <span>

#include "ini/INISetting.h"

namespace ZEL::INI {

class SettingsGroup {
public:
    // The most settings one component has room for. The array is the group's own,
    // not the heap's: the settings join it while the module's statics are built.
    static constexpr size_t kCapacity = 16;

    constexpr SettingsGroup() = default;
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

    // Called by the setting's constructor. A setting past the room stops the
    // module as it loads, so that it cannot go unregistered unseen.
    void Add(INISetting* setting);
    // Adds every setting to the INI manager, in the order they were defined.
    void Register() const;
    std::span<INISetting* const> Settings() const { return {settings, count}; }

private:
    INISetting* settings[kCapacity] = {};  // not owned
    size_t count = 0;
};

}  // namespace ZEL::INI
