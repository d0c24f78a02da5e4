// The game submodule's init sequence. The features meet through their ports
// before any of them runs, settings exist before anything reads them, and the
// commands are registered before the extra skills replace execute functions of
// existing ones.
#include "FontsInit.h"
#include "MenusInit.h"
#include "PortWiring.h"
#include "SettingsRegistrations.h"
#include "TilesInit.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "core/Submodule.h"

void PluginCore::Initialize() {
    WirePorts();
    ZEL::INI::INIManager::GetSingleton()->Initialize(SettingsRegistrations());
    Commands::BindExecuteFunctions();
    Commands::Initialize();
    ZEL::XSkills::Initialize();
    if (IsEditor()) return;
    ZEL::Fonts::Initialize();
    ZEL::Menus::Initialize();
    ZEL::Tiles::Initialize();
}
