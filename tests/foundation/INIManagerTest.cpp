// The INI manager's start against an existing file; one start per process, as the
// registry is the module's.
#include <gtest/gtest.h>

#include <windows.h>

#include "FontSettings.h"
#include "MenuSettings.h"
#include "SettingsRegistrations.h"
#include "XSkillSettings.h"
#include "ini/INIManager.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "util/Utilities.h"

namespace {

TEST(INIManager, ReadsAnExistingFileAndLeavesItAlone) {
    LogCapture log;
    // The directory must end in a backslash, since the plugin path is appended to it directly.
    std::string folder = Utilities::GetOblivionDirectory();
    ASSERT_FALSE(folder.empty());
    ASSERT_EQ(folder.back(), '\\');
    std::string path = folder + "Data\\OBSE\\Plugins\\Brevint.ini";
    // CreateDirectoryA makes one level at a time and returns failure, ignored here, when the
    // folder exists, so each level is created in turn.
    CreateDirectoryA((folder + "Data").c_str(), nullptr);
    CreateDirectoryA((folder + "Data\\OBSE").c_str(), nullptr);
    CreateDirectoryA((folder + "Data\\OBSE\\Plugins").c_str(), nullptr);
    // bEnabled=abc is not a number, so it reads as false; every other registered setting is absent
    // from the file and keeps its default.
    const std::string content = "[UI:General]\r\niActiveEffectLimit=12\r\n[XSkills]\r\nbEnabled=abc\r\n";
    TestFiles::Write(path, content);

    ZEL::INI::INIManager::GetSingleton()->Initialize(PluginCore::SettingsRegistrations());

    EXPECT_EQ(ZEL::Menus::Settings::iActiveEffectLimit.GetInt(), 12);
    EXPECT_FALSE(ZEL::XSkills::Settings::bEnabled.GetBool());
    EXPECT_EQ(ZEL::Menus::Settings::iMaxMessageDuration.GetInt(), 10);
    EXPECT_STREQ(ZEL::Fonts::Settings::sExtraFontDirectory.GetString(), "Data\\Fonts\\Extra");
    EXPECT_STREQ(ZEL::Menus::Settings::sFactionRankText.GetString(), "None");
    // There are fifteen registered settings, whether or not the file names them.
    EXPECT_EQ(ZEL::INI::INIManager::GetSingleton()->Settings().size(), 15u);
    // Missing keys are not written back: the file is byte for byte what the test wrote.
    EXPECT_EQ(TestFiles::Read(path), content);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "oblivion root = " + folder,
                               "Loading INI",
                               "\tINI Path: " + path,
                               "Finished loading INI.",
                           }));
    // The folder is cached and logged once.
    EXPECT_EQ(Utilities::GetOblivionDirectory(), folder);
    // No new line appears: the second call logs nothing.
    EXPECT_EQ(log.Lines().size(), 4u);
    DeleteFileA(path.c_str());
}

}  // namespace
