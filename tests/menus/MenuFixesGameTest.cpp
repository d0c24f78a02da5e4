// The menu fixes as a player and a modder meet them: the real Brevint.dll and
// Plavik.dll in the game simulator, a fresh game folder per INI variant, the same
// console lines each time (the simulator's own, which run the host's routines
// around the fixes' sites); what the host did, the bytes at the sites and the
// menu lines of Game.log.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char kLines[] =
    "@message 0\n"
    "@message 25\n"
    "@defaultduration\n"
    "@ranks\n"
    "@texture Textures\\Menus\\Icons\\sword.DDS\n"
    "@effects 9\n"
    "@controls\n"
    "@bindkey 2 21\n"
    "@bindkey 59 22\n"
    "@bytes 0x5A7E17 1\n";

// What the host says with every fix as the defaults have it.
const std::vector<std::string> kDefaults = {
    "[host] a message asking 0 s stays 3 s\n",
    "[host] a message asking 25 s stays 10 s\n",
    "[host] default message duration 3 s\n",
    "[host] a rank without a name: \"None\\x7F\"\n[host] no next rank: \"None\\x7F\"\n",
    "textures\\menus: 0 \\icons\\: 14 ",
    "[host] the HUD shows 8 of 9 active effects\n",
    "[host] configurable controls: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 22 23 24 25 26 27 28\n",
    "[host] key 2 bound to control 21\n",
    "[host] key 59 refused\n",
    "[host] 005A7E17: 08\n",
};
const std::vector<std::string> kMenuLog = {
    "Patched default faction rank text to None\x7F",
    "UIMessage duration fixed with default length of 3 seconds",
    "Patched item template names.",
    "HUD Active Effects limit set to 8",
    "GenericMenu preparement...",
    "GenericMenu Good-To-Go!",
    "Tracking the Big-Four-Giants (tm)",
};

struct Variant {
    const char* name;
    const char* ini;                      // "" for none: the first start writes the defaults
    std::vector<std::string> replaced;    // output lines of kDefaults that differ, by index
    std::vector<size_t> replacedAt;
    std::vector<std::string> log;         // the menu lines of Game.log
};

std::vector<std::string> LogWithout(std::initializer_list<size_t> dropped, std::vector<std::string> replace = {},
                                    size_t at = 0) {
    std::vector<std::string> log;
    for (size_t i = 0; i < kMenuLog.size(); ++i) {
        if (!replace.empty() && i == at) {
            log.insert(log.end(), replace.begin(), replace.end());
            continue;
        }
        bool drop = false;
        for (size_t d : dropped) drop |= d == i;
        if (!drop) log.push_back(kMenuLog[i]);
    }
    return log;
}

// The host's own behaviour, where a fix is off or refused.
const char kHostMessage0[] = "[host] a message asking 0 s stays 2 s\n";
const char kHostMessage25[] = "[host] a message asking 25 s stays 2 s\n";
const char kHostEffects[] = "[host] the HUD shows 6 of 9 active effects\n";
const char kHostLimitByte[] = "[host] 005A7E17: 06\n";

const Variant kVariants[] = {
    {"defaults", "", {}, {}, kMenuLog},
    {"message duration fix off", "[UI:General]\nbFixMessageDuration=0\n",
     {kHostMessage0, kHostMessage25, "[host] default message duration 2 s\n"}, {0, 1, 2}, LogWithout({1})},
    {"texture case fix off", "[UI:General]\nbFixTextureCaseSensitivity=0\n", {"textures\\menus: - \\icons\\: - "}, {4},
     kMenuLog},
    {"faction rank fix off", "[UI:Stats]\nbFixFactionRankText=0\n",
     {"[host] a rank without a name: \"DUMMY\"\n[host] no next rank: \"DUMMY\"\n"}, {3}, LogWithout({0})},
    {"key configuration off", "[UI:Controls]\nbExtendKeyConfig=0\n",
     {"[host] configurable controls: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20\n", "[host] key 2 refused\n"},
     {6, 7}, kMenuLog},
    {"no longest message", "[UI:General]\niMaxMessageDuration=0\n", {"[host] a message asking 25 s stays 25 s\n"}, {1},
     kMenuLog},
    {"twelve active effects", "[UI:General]\niActiveEffectLimit=12\n",
     {"[host] the HUD shows 9 of 9 active effects\n", "[host] 005A7E17: 0C\n"}, {5, 9},
     LogWithout({}, {"HUD Active Effects limit set to 12"}, 3)},
    {"an effect limit of 0", "[UI:General]\niActiveEffectLimit=0\n", {kHostEffects, kHostLimitByte}, {5, 9},
     LogWithout({3})},
    {"an effect limit of 256", "[UI:General]\niActiveEffectLimit=256\n", {kHostEffects, kHostLimitByte}, {5, 9},
     LogWithout({3})},
    {"another rank text, a limit that does not parse", "[UI:General]\niActiveEffectLimit=many\n[UI:Stats]\nsFactionRankText=Unranked\n",
     {"[host] a rank without a name: \"Unranked\\x7F\"\n", kHostEffects, kHostLimitByte}, {3, 5, 9},
     LogWithout({3}, {"Patched default faction rank text to Unranked\x7F"}, 0)},
    {"an empty rank text", "[UI:Stats]\nsFactionRankText=\n", {"[host] a rank without a name: \"\\x7F\"\n"}, {3},
     LogWithout({}, {"Patched default faction rank text to \x7F"}, 0)},
};

// The Game.log lines the menu fixes wrote, in order: after the commands and the
// extra skills' step (its first line and those indented under it), before the tiles.
std::vector<std::string> MenuLines(const std::string& log) {
    std::vector<std::string> lines;
    bool inside = false, skills = false;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line == "Registering Commands....") inside = true;
        if (Contains(line, "Super-Awesome-Tile-System")) break;
        if (line == "Checking Ovarix...") skills = true;
        else if (skills && (line.empty() || line[0] != '\t')) skills = false;
        if (inside && !skills && !Contains(line, "Registering command") && line != "Registering Commands....")
            lines.push_back(line);
    }
    return lines;
}

class MenuFixesInTheGame : public ::testing::TestWithParam<Variant> {};

TEST_P(MenuFixesInTheGame, WhatTheHostDoesWithTheSettings) {
    const Variant& variant = GetParam();
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    if (*variant.ini) game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", variant.ini);
    game.WriteFile("lines.txt", kLines);
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> expected = kDefaults;
    for (size_t i = 0; i < variant.replaced.size(); ++i) expected[variant.replacedAt[i]] = variant.replaced[i];
    for (const std::string& line : expected) EXPECT_TRUE(Contains(run.output, line)) << line << "\n" << run.output;
    EXPECT_EQ(MenuLines(TestFiles::Read(game.File("Data\\OBSE\\Plugins\\Brevint\\Game.log"))), variant.log);
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Variants, MenuFixesInTheGame, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// Script handlers called as menus open, switch tabs, close and reload; a click
// handed on through the host's code reaches an OnClick handler; an activation
// while the menu opens reports it; a menu type without a row reports nothing.
TEST(MenuTrackingInTheGame, HandlersHearMenusOpenSwitchCloseAndReload) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("lines.txt",
                   "@script #01001000 int\n"
                   "  GetMenuEventType\n"
                   "@end\n"
                   "@script #01001001 int string int\n"
                   "@end\n"
                   "SetMenuEventHandler \"OnOpen\" #01001000 1002\n"
                   "SetMenuEventHandler \"OnClose\" #01001000 1002\n"
                   "SetMenuEventHandler \"OnOpen\" #01001000 1022\n"
                   "SetMenuEventHandler \"OnReload\" #01001000 1002\n"
                   "SetMenuEventHandler \"OnClick\" #01001001 1002\n"
                   "@show 1002\n"
                   "@tab 10\n"
                   "@tab 11\n"
                   "@request 1002\n"
                   "@reload 1002\n"
                   "@activate 1002 0\n"
                   "@activate 1002 4\n"
                   "@forwardclick 1002 list\\item#1\n"
                   "@closetop\n"
                   "@show 1029\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const std::string opened = "[script] #01001000 (1002)\n> GetMenuEventType\n[result] GetMenuEventType >> \"OnOpen\"\n";
    const std::string closed = "[script] #01001000 (1002)\n> GetMenuEventType\n[result] GetMenuEventType >> \"OnClose\"\n";
    const std::string magic = "[script] #01001000 (1022)\n> GetMenuEventType\n[result] GetMenuEventType >> \"OnOpen\"\n";
    const std::string reloaded = "[script] #01001000 (1002)\n> GetMenuEventType\n[result] GetMenuEventType >> \"OnReload\"\n";
    for (const std::string& expected : {
             "> @show 1002\n" + opened + "[host] menus shown: 1002 (top 1002)\n",
             // The inventory's own tab reports nothing; the magic tab closes it and opens magic.
             std::string("> @tab 10\n[host] menus shown: 1002 (top 1002)\n> @tab 11\n") + closed + magic +
                 "[host] menus shown: 1022 (top 1022)\n",
             // Asked for while menus are shown: the top one switches.
             "> @request 1002\n" + opened + "[host] menus shown: 1002 (top 1002)\n",
             "> @reload 1002\n" + reloaded + "[host] reloaded 1002\n",
             std::string("> @activate 1002 0\n[host] menus shown: 1002 (top 1002)\n> @activate 1002 4\n") + opened,
             std::string("> @forwardclick 1002 list\\item#1\n[script] #01001001 (1002, \"list\\item\", 1)\n"
                         "[host] the menu's own click got (1, list\\item#1)\n"),
             "> @closetop\n" + closed + "[host] menus shown: none\n",
             std::string("> @show 1029\n[host] menus shown: 1029 (top 1029)\n"),
         })
        EXPECT_TRUE(Contains(out, expected)) << expected << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
}

// Typing into the host's text-edit menu runs the program's box: the cursor moves,
// a character goes in where it stands, and the text reaches the host's string.
TEST(TextEditInTheGame, TypingIntoTheTextEditMenu) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("lines.txt",
                   "@show 1051\n"
                   "@type 1051 \"Helo\"\n"
                   "@key 1051 0x80000001\n"
                   "@type 1051 \"l\"\n"
                   "@key 1051 0x80000006\n"
                   "@fits 0\n"
                   "@type 1051 \"!\"\n"
                   "@textedit-done\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* expected : {
             "[host] box of 1051: text \"Helo\", cursor 4, display \"Helo\\x7F\"\n",
             "[host] box of 1051: text \"Hello\", cursor 4, display \"Hell\\x7Fo\"\n",
             "> @type 1051 \"!\"\n[host] box of 1051: text \"Hello\", cursor 5, display \"Hello\\x7F\"\n",
             "[host] text \"Hello\" delivered into the host's result string\n[host] menus shown: none\n",
         })
        EXPECT_TRUE(Contains(run.output, expected)) << expected << "\n" << run.output;
}

}  // namespace
