#pragma once
#include "ini/INISetting.h"

namespace ZEL::XSkills::Settings {
extern ZEL::INI::INISetting bEnabled;
extern ZEL::INI::INISetting bUseSerialization;
extern ZEL::INI::INISetting bTryPatchUI;
extern ZEL::INI::INISetting bOverrideCommands;
extern ZEL::INI::INISetting bUseEditorIDs;
}  // namespace ZEL::XSkills::Settings

namespace ZEL::XSkills {
// Adds the component's settings to the INI manager, in the file's order.
void RegisterINISettings();
}  // namespace ZEL::XSkills
