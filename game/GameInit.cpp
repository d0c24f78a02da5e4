// The game submodule's init sequence. Settings exist before anything reads them,
// and the commands are registered before the extra skills replace execute
// functions of existing ones.
#include "FontsInit.h"
#include "MenusInit.h"
#include "SettingsRegistrations.h"
#include "TilesInit.h"
#include "XMLInsert.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "ports/XMLInsertion.h"

void PluginCore::Initialize() {
    ZEL::INI::INIManager::GetSingleton()->Initialize(SettingsRegistrations());
    Ports::SetInsertXML(Utilities::InsertXML);  // the stats menu patches its layout with it
    Commands::BindExecuteFunctions();
    Commands::Initialize();
    ZEL::XSkills::Initialize();
    if (IsEditor()) return;
    ZEL::Fonts::Initialize();
    ZEL::Menus::Initialize();
    ZEL::Tiles::Initialize();
}
