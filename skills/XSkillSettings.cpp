#include "XSkillSettings.h"

#include "ini/INIManager.h"

namespace ZEL::XSkills {
namespace Settings {
using ZEL::INI::INISetting;
INISetting bEnabled("XSkills", "bEnabled", true,
                    "Enable the creating and loading of extra skills and all (hooked) processes around them.");
INISetting bUseSerialization("XSkills", "bUseSerialization", true,
                             "Use OBSE's serialization to save & load the player's experience for extra skills.");
INISetting bTryPatchUI("XSkills", "bTryPatchUI", true,
                       "Tries to patch the UI if it does not fully support more than 21 skills in the stats menu.");
INISetting bOverrideCommands("XSkills", "bOverrideCommands", true,
                             "Override several OBSE commands to allow their use with extra skills.");
INISetting bUseEditorIDs("XSkills", "bUseEditorIDs", false,
                         "Enable skill editorIDs, either using 'Idrasil' or Brevint's own code. Mainly for debugging.");
}  // namespace Settings

void RegisterINISettings() {
    auto* manager = ZEL::INI::INIManager::GetSingleton();
    for (ZEL::INI::INISetting* setting : {&Settings::bEnabled, &Settings::bUseSerialization, &Settings::bTryPatchUI,
                                          &Settings::bOverrideCommands, &Settings::bUseEditorIDs})
        manager->AddSetting(setting);
}

}  // namespace ZEL::XSkills
