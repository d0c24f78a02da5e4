/*
 * Defines the component's five INI settings, all booleans in section XSkills, each with a default
 * and a comment line, and gathers them in one group.
 */
#include "XSkillSettings.h"

#include "ini/SettingsGroup.h"

namespace ZEL::XSkills {
namespace Settings {
// Each setting below joins this group as it is built: the file's order.
constinit ZEL::INI::SettingsGroup g_settings;
using ZEL::INI::INISetting;
// Initialize reads this one together with the other plugin's presence; the three serialization
// callbacks each check bUseSerialization.
INISetting bEnabled(g_settings, "XSkills", "bEnabled", true,
                    "Enable the creating and loading of extra skills and all (hooked) processes around them.");
INISetting bUseSerialization(g_settings, "XSkills", "bUseSerialization", true,
                             "Use OBSE's serialization to save & load the player's experience for extra skills.");
INISetting bTryPatchUI(g_settings, "XSkills", "bTryPatchUI", true,
                       "Tries to patch the UI if it does not fully support more than 21 skills in the stats menu.");
INISetting bOverrideCommands(g_settings, "XSkills", "bOverrideCommands", true,
                             "Override several OBSE commands to allow their use with extra skills.");
INISetting bUseEditorIDs(g_settings, "XSkills", "bUseEditorIDs", false,
                         "Enable skill editorIDs, either using 'Idrasil' or Brevint's own code. Mainly for debugging.");
}  // namespace Settings

// Registers the whole group in one call, after each setting has already joined it.
void RegisterINISettings() { Settings::g_settings.Register(); }

}  // namespace ZEL::XSkills
