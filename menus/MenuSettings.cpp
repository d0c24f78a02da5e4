#include "MenuSettings.h"

#include "ini/INIManager.h"

namespace ZEL::Menus {
namespace Settings {
using ZEL::INI::INISetting;
INISetting bFixMessageDuration("UI:General", "bFixMessageDuration", true,
                               "Fix bug with a UI message to actually use variable durations.");
INISetting iDefaultMessageDuration("UI:General", "iDefaultMessageDuration", 3,
                                   "Default UI message duration when one is not provided.");
INISetting iMaxMessageDuration("UI:General", "iMaxMessageDuration", 10, "Maximum duration for UI messages.");
INISetting iActiveEffectLimit("UI:General", "iActiveEffectLimit", 8,
                              "Maximum number of active effects that will be displayed on the UI.");
INISetting bFixTextureCaseSensitivity("UI:General", "bFixTextureCaseSensitivity", true,
                                      "Fixes the case sensitivity for texture paths in menus.");
INISetting bFixFactionRankText("UI:Stats", "bFixFactionRankText", true,
                               "Fix the text that is displayed when a rank has no name or when there is no next rank.");
INISetting sFactionRankText("UI:Stats", "sFactionRankText", "None", "The text to display instead of DUMMY.");
INISetting bExtendKeyConfig("UI:Controls", "bExtendKeyConfig", true,
                            "Extends the key configuration to include the 8 quickkeys.");
}  // namespace Settings

void RegisterINISettings() {
    auto* manager = ZEL::INI::INIManager::GetSingleton();
    for (ZEL::INI::INISetting* setting :
         {&Settings::bFixMessageDuration, &Settings::iDefaultMessageDuration, &Settings::iMaxMessageDuration,
          &Settings::iActiveEffectLimit, &Settings::bFixTextureCaseSensitivity, &Settings::bFixFactionRankText,
          &Settings::sFactionRankText, &Settings::bExtendKeyConfig})
        manager->AddSetting(setting);
}

}  // namespace ZEL::Menus
