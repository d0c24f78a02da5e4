#pragma once
#include "ini/INISetting.h"

namespace ZEL::Fonts::Settings {
extern ZEL::INI::INISetting bAllowExtraFonts;
extern ZEL::INI::INISetting sExtraFontDirectory;
}  // namespace ZEL::Fonts::Settings
