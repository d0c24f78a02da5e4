#pragma once
// The one registry of settings: the components register theirs, then every
// setting is read from the INI file, or all are written when the file is missing.
#include <string>
#include <vector>

#include "ini/INISetting.h"

namespace ZEL::INI {

class INIManager {
public:
    static INIManager* GetSingleton();

    void AddSetting(INISetting* setting);  // no duplicate test
    void Initialize();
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

// Each component's registration, called by the manager in this order.
namespace ZEL::Menus { void RegisterINISettings(); }
namespace ZEL::Tiles { void RegisterINISettings(); }
namespace ZEL::Fonts { void RegisterINISettings(); }
namespace ZEL::XSkills { void RegisterINISettings(); }
