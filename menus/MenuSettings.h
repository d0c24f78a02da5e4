#pragma once
#include "ini/INISetting.h"

namespace ZEL::Menus::Settings {
extern ZEL::INI::INISetting bFixMessageDuration;
extern ZEL::INI::INISetting iDefaultMessageDuration;
extern ZEL::INI::INISetting iMaxMessageDuration;
extern ZEL::INI::INISetting iActiveEffectLimit;
extern ZEL::INI::INISetting bFixTextureCaseSensitivity;
extern ZEL::INI::INISetting bFixFactionRankText;
extern ZEL::INI::INISetting sFactionRankText;
extern ZEL::INI::INISetting bExtendKeyConfig;
}  // namespace ZEL::Menus::Settings

namespace ZEL::Menus {
// Adds the component's settings to the INI manager, in the file's order.
void RegisterINISettings();
}  // namespace ZEL::Menus
