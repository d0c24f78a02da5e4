/*
 * Hands out the four components' INI registration functions in their fixed order, as a span over a
 * static array.
 */
#include "SettingsRegistrations.h"

#include "FontSettings.h"
#include "MenuSettings.h"
#include "TileSettings.h"
#include "XSkillSettings.h"

namespace PluginCore {
namespace {
constexpr ZEL::INI::SettingsRegistration kSettingsRegistrations[] = {
    ZEL::Menus::RegisterINISettings,
    ZEL::Tiles::RegisterINISettings,
    ZEL::Fonts::RegisterINISettings,
    ZEL::XSkills::RegisterINISettings,
};
}  // namespace

std::span<const ZEL::INI::SettingsRegistration> SettingsRegistrations() { return kSettingsRegistrations; }

}  // namespace PluginCore
