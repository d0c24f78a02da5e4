/*
 * Defines the menu component's INI settings, each with its section, key, default and description.
 * All of them join one group, which RegisterINISettings hands to the INI manager.
 */
#include "MenuSettings.h"

#include "ini/SettingsGroup.h"

namespace ZEL::Menus {
namespace Settings {
// Each setting below joins this group as it is built: the file's order.
constinit ZEL::INI::SettingsGroup g_settings;
using ZEL::INI::INISetting;
INISetting bFixMessageDuration(g_settings, "UI:General", "bFixMessageDuration", true,
                               "Fix bug with a UI message to actually use variable durations.");
INISetting iDefaultMessageDuration(g_settings, "UI:General", "iDefaultMessageDuration", 3,
                                   "Default UI message duration when one is not provided.");
// PatchUIMessageDuration reads both durations only when bFixMessageDuration is set.
INISetting iMaxMessageDuration(g_settings, "UI:General", "iMaxMessageDuration", 10, "Maximum duration for UI messages.");
// PatchHUDActiveEffectLimit ignores values below 1 or above 255, and the host's own limit then
// stays.
INISetting iActiveEffectLimit(g_settings, "UI:General", "iActiveEffectLimit", 8,
                              "Maximum number of active effects that will be displayed on the UI.");
INISetting bFixTextureCaseSensitivity(g_settings, "UI:General", "bFixTextureCaseSensitivity", true,
                                      "Fixes the case sensitivity for texture paths in menus.");
INISetting bFixFactionRankText(g_settings, "UI:Stats", "bFixFactionRankText", true,
                               "Fix the text that is displayed when a rank has no name or when there is no next rank.");
// PatchFactionRankText keeps at most 510 characters of this text and appends 0x7F.
INISetting sFactionRankText(g_settings, "UI:Stats", "sFactionRankText", "None", "The text to display instead of DUMMY.");
INISetting bExtendKeyConfig(g_settings, "UI:Controls", "bExtendKeyConfig", true,
                            "Extends the key configuration to include the 8 quickkeys.");
}  // namespace Settings

void RegisterINISettings() { Settings::g_settings.Register(); }

}  // namespace ZEL::Menus
