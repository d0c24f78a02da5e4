// Linked tiles as a modder meets them: a menu file on disk whose label copies a
// trait of active() and whose row reads active(list), read by the simulated host
// through the real Brevint.dll and Plavik.dll; the console makes tiles active in
// it and in the HUD, closes the menu under its links' target and opens it again.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFolder.h"
#include "support/MenuFileRun.h"

namespace {

constexpr const char* kMenu =
    "<menu name=\"LinkMenu\"><class>1031</class>\n"
    " <rect name=\"list\">\n"
    "  <rect name=\"first\"><user0>1</user0>\n"
    "   <text name=\"button\"><user0>11</user0><string>Iron</string></text>\n"
    "  </rect>\n"
    "  <rect name=\"second\"><user0>2</user0><target>1</target>\n"
    "   <rect name=\"inner\"><user0>20</user0>\n"
    "    <text name=\"button\"><user0>22</user0><string>Steel</string></text>\n"
    "   </rect>\n"
    "  </rect>\n"
    " </rect>\n"
    " <text name=\"label\"><string><copy src=\"active()\" trait=\"string\"/></string></text>\n"
    " <rect name=\"row\"><user0><copy src=\"active(list)\" trait=\"user0\"/></user0></rect>\n"
    "</menu>\n";

struct Step {
    const char* line;
    const char* shows;  // what the console prints for it (after the echoed line); null: not looked at
};
// The row follows the highest ancestor below "list" that passes trait 4041 (the
// second row fails it, so its inner rect); the HUD is menu 1004.
const Step kSteps[] = {
    {"@activetile 1031 list\\first\\button", "[host] active tile button of menu 1031"},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \"Iron\""},
    {"tile_GetFloat \"row\\user0\" 1031", "[result] tile_GetFloat >> 1"},
    {"@activetile 1031 list\\second\\inner\\button", "[host] active tile button of menu 1031"},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \"Steel\""},
    {"tile_GetFloat \"row\\user0\" 1031", "[result] tile_GetFloat >> 20"},
    {"tile_SetString \"list\\second\\inner\\button\\string@Silver\" 1031", nullptr},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \"Silver\""},
    {"@activetile 1004 bars\\bar#2", "[host] active tile bar of menu 1004"},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \" \""},
    {"tile_GetFloat \"row\\user0\" 1031", "[result] tile_GetFloat >> 0"},
    {"@activetile 1031 list\\first\\button", "[host] active tile button of menu 1031"},
    {"@closemenu 1031", "[host] menu 1031 closed and destroyed"},
    {"@activetile 1004 bars\\bar#1", "[host] active tile bar of menu 1004"},
    {"@openmenu 1031 Data\\Menus\\Link_Menu.xml", nullptr},
    {"@activetile 1031 list\\first\\button", "[host] active tile button of menu 1031"},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \"Iron\""},
    {"tile_GetFloat \"row\\user0\" 1031", "[result] tile_GetFloat >> 1"},
    {"@activetile -", "[host] no active tile"},
    {"tile_GetString \"label\\string\" 1031", "[result] tile_GetString >> \" \""},
    {"@activetile 1099 list", "[console error] @activetile: no open menu of type 1099"},
    {"@activetile 1031 nowhere", "[console error] @activetile: no tile nowhere below menu 1031"},
    {"@activetile 1031", "[console error] @activetile TYPE PATH or @activetile -"},
    {"@closemenu 1099", "[console error] @closemenu: no open menu of type 1099"},
};

TEST(LinkedTilesInTheGame, ALabelFollowsTheActiveTile) {
    GameFolder game;
    TestProcess::Result run = MenuFileRun::Run(game, 1031, "Data\\Menus\\Link_Menu.xml", kMenu, kSteps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    // Each step's output in order, right after its own line.
    size_t at = 0;
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.line);
        const size_t echoed = out.find("> " + std::string(s.line) + "\n", at);
        ASSERT_NE(echoed, std::string::npos) << out;
        at = echoed + 3 + std::string(s.line).size();
        if (!s.shows) continue;
        EXPECT_EQ(out.compare(at, std::string(s.shows).size() + 1, std::string(s.shows) + "\n"), 0)
            << "after " << s.line << ":\n" << out.substr(at, 200);
    }
    EXPECT_EQ(out.find("heap error"), std::string::npos) << out;
    EXPECT_EQ(out.find("[console error] unknown"), std::string::npos) << out;
}

}  // namespace
