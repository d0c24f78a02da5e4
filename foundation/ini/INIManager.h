#pragma once
// The one registry of settings: the components register theirs, then every
// setting is read from the INI file, or all are written when the file is missing.
#include <span>
#include <string>
#include <vector>

#include "ini/INISetting.h"

namespace ZEL::INI {

// A component's registration of its settings with the manager.
using SettingsRegistration = void (*)();

class INIManager {
public:
    static INIManager* GetSingleton();

    void AddSetting(INISetting* setting);  // no duplicate test
    // Builds the path, runs the submodule's registrations in the order given,
    // then reads every setting, or writes them all when the file is missing.
    void Initialize(std::span<const SettingsRegistration> registrations);
    void WriteAllSettings();
    void ReadAllSettings();

    const std::vector<INISetting*>& Settings() const { return settings; }
    const std::string& Path() const { return iniPath; }

private:
    std::vector<INISetting*> settings;  // not owned, in registration order
    std::string iniPath;
    bool fileMissing = false;
};

}  // namespace ZEL::INI
