#include "FontSettings.h"

#include "ini/INIManager.h"

namespace ZEL::Fonts {
namespace Settings {
ZEL::INI::INISetting bAllowExtraFonts("UI:Fonts", "bAllowExtraFonts", true, "Allow the loading of extra fonts.");
ZEL::INI::INISetting sExtraFontDirectory("UI:Fonts", "sExtraFontDirectory", "Data\\Fonts\\Extra",
                                         "Directory for the extra fonts.");
}  // namespace Settings

void RegisterINISettings() {
    auto* manager = ZEL::INI::INIManager::GetSingleton();
    manager->AddSetting(&Settings::bAllowExtraFonts);
    manager->AddSetting(&Settings::sExtraFontDirectory);
}

}  // namespace ZEL::Fonts
