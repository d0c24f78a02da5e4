// The one INI file's composition: a section and key that two settings share would
// be written twice and read into both, so each may stand only once.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "SettingsRegistrations.h"
#include "ini/INIManager.h"

namespace {

TEST(SettingsComposition, RegistersEachSectionAndKeyOnce) {
    ZEL::INI::INIManager* manager = ZEL::INI::INIManager::GetSingleton();
    manager->Initialize(PluginCore::SettingsRegistrations());
    ASSERT_FALSE(manager->Settings().empty());
    std::map<std::pair<std::string, std::string>, int> registered;
    for (const ZEL::INI::INISetting* setting : manager->Settings()) ++registered[{setting->Section(), setting->Key()}];
    for (const auto& [name, count] : registered)
        EXPECT_EQ(count, 1) << "[" << name.first << "] " << name.second << " is registered " << count << " times";
    DeleteFileA(manager->Path().c_str());
}

}  // namespace
