#pragma once
#include "ini/INISetting.h"

namespace ZEL::Fonts::Settings {
extern ZEL::INI::INISetting bAllowExtraFonts;
extern ZEL::INI::INISetting sExtraFontDirectory;
}  // namespace ZEL::Fonts::Settings

namespace ZEL::Fonts {
// Adds the component's settings to the INI manager, in the file's order.
void RegisterINISettings();
}  // namespace ZEL::Fonts
