// Menu-event handlers as a modder meets them: the real Brevint.dll and Plavik.dll
// in the game simulator, a function script defined and menus clicked with the
// simulator's own console lines.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MenuEventsInTheGame, AClickHandlerOnTheInventory) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("lines.txt",
                   "@script #01001000 int string int\n"
                   "  GetMenuEventType\n"
                   "@end\n"
                   "SetMenuEventHandler \"OnClick\" #01001000 1002\n"
                   "GetMenuEventType\n"
                   "@click 1002 list\\item#1 1\n"
                   "@click 1002 list\\item#2 2\n"
                   "RemoveMenuEventHandler \"OnClick\" #01001000 1002\n"
                   "@click 1002 list\\item#2 2\n"
                   "@click 1003 list\\item 1\n"
                   "@click 1002 list\\nothing 1\n"
                   "@click 1002 list\\item#1\n"
                   "SetMenuEventHandler \"" + std::string(0xFFFF, 'x') + "\" #01001000 1002\n"
                   "GetMenuEventType\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    // Start-up hooks the generic menu's six event slots, and no other menu's.
    EXPECT_TRUE(Contains(out, "[host] menu event slots changed by start-up: 6 of 282 (GenericMenu slot 3, "
                              "GenericMenu slot 4, GenericMenu slot 8, GenericMenu slot 10, GenericMenu slot 11, "
                              "GenericMenu slot 12)\n"))
        << out;
    for (const char* expected :
         {"> SetMenuEventHandler \"OnClick\" #01001000 1002\n[result] SetMenuEventHandler >> 1\n"
          "> GetMenuEventType\n[result] GetMenuEventType >> \"\"\n",
          "> @click 1002 list\\item#1 1\n[script] #01001000 (1002, \"list\\item\", 1)\n> GetMenuEventType\n"
          "[result] GetMenuEventType >> \"OnClick\"\n[host] InventoryMenu click got (1, list\\item#1)\n",
          "> @click 1002 list\\item#2 2\n[script] #01001000 (1002, \"list\\item\", 2)\n> GetMenuEventType\n"
          "[result] GetMenuEventType >> \"OnClick\"\n[host] InventoryMenu click: the host's slot was not reached\n",
          "[result] RemoveMenuEventHandler >> 1\n> @click 1002 list\\item#2 2\n"
          "[host] InventoryMenu click: the host's slot was not reached\n",
          "> @click 1003 list\\item 1\n[console error] @click: no open menu of type 1003\n",
          "> @click 1002 list\\nothing 1\n[console error] @click: no tile list\\nothing below menu 1002\n",
          // Without an id on the line the click passes the tile's own (trait 4008), as the host's input does.
          "> @click 1002 list\\item#1\n[host] InventoryMenu click got (1, list\\item#1)\n",
          // An event name as long as a script line's text names no event, and the run goes on.
          "xxx\" #01001000 1002\n[result] SetMenuEventHandler >> 0\n> GetMenuEventType\n"})
        EXPECT_TRUE(Contains(out, expected)) << expected << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
}

// A menu the host opens from a file mid-run goes through Menu::Activate, so its
// open is tracked: the OnOpen handler hears it, and a file that builds no menu
// opens nothing.
TEST(MenuEventsInTheGame, AMenuOpenedFromAFileMidRun) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("Data\\Menus\\Late_Menu.xml", "<menu name=\"LateMenu\"><rect name=\"panel\"/></menu>\n");
    game.WriteFile("Data\\Menus\\Empty.xml", "<rect name=\"alone\"/>\n");
    game.WriteFile("lines.txt",
                   "@script #01001000 int\n"
                   "  GetMenuEventType\n"
                   "@end\n"
                   "SetMenuEventHandler \"OnOpen\" #01001000 1030\n"
                   "@openmenu 1030 Data\\Menus\\Late_Menu.xml\n"
                   "tile_GetName \"panel\" 1030 0\n"
                   "@openmenu 1031 Data\\Menus\\Empty.xml\n"
                   "@openmenu 1031\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const char* expected :
         {"> @openmenu 1030 Data\\Menus\\Late_Menu.xml\n[script] #01001000 (1030)\n> GetMenuEventType\n"
          "[result] GetMenuEventType >> \"OnOpen\"\n",
          "[host] menu 1030 opened from Data\\Menus\\Late_Menu.xml: LateMenu\n",
          "[result] tile_GetName >> \"panel\"\n",
          "[host] menu 1031 from Data\\Menus\\Empty.xml: no menu read\n",
          "> @openmenu 1031\n[console error] @openmenu TYPE FILE\n"})
        EXPECT_TRUE(Contains(out, expected)) << expected << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
}

}  // namespace
