#include "FontSettings.h"

#include "ini/SettingsGroup.h"

namespace ZEL::Fonts {
namespace Settings {
// Each setting below joins this group as it is built: the file's order.
constinit ZEL::INI::SettingsGroup g_settings;
ZEL::INI::INISetting bAllowExtraFonts(g_settings, "UI:Fonts", "bAllowExtraFonts", true, "Allow the loading of extra fonts.");
ZEL::INI::INISetting sExtraFontDirectory(g_settings, "UI:Fonts", "sExtraFontDirectory", "Data\\Fonts\\Extra",
                                         "Directory for the extra fonts.");
}  // namespace Settings

void RegisterINISettings() { Settings::g_settings.Register(); }

}  // namespace ZEL::Fonts
