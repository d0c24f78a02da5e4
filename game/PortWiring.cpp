/*
 * Hands each port one feature's function, so features call each other only through ports; the
 * game's init calls WirePorts before settings, commands or any feature starts.
 */
#include "PortWiring.h"

#include "ExtraSkills.h"
#include "MenuEventHooks.h"
#include "TileSysManager.h"
#include "XMLInsert.h"
#include "ports/MenuEvents.h"
#include "ports/SkillForms.h"
#include "ports/XMLInsertion.h"

namespace PluginCore {

void WirePorts() {
    Ports::SetMenuEventListener(ZEL::TileSysManager::HandleEvent);
    Ports::SetMenuHookInstaller(ZEL::Menus::Hooks::InstallEventHookForMenu);
    Ports::SetSkillFormLookup(ZEL::XSkills::GetSkillForm);
    Ports::SetInsertXML(Utilities::InsertXML);
}

}  // namespace PluginCore
