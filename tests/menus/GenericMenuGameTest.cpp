// The generic menu as a modder meets it: the real Brevint.dll and Plavik.dll in the
// game simulator, a menu file on disk, ShowGenericMenu with a closing button,
// clicks through the host's caller of the menu's click slot, and two references
// polling GetGenericButtonPressed.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFolder.h"

namespace {

// Plain substring test on the game's output.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A menu file with three buttons, each carrying a clicks value from 1 to 3; the scenarios click
// them as button#1 to button#3 on menu type 1011.
constexpr const char* kButtons =
    "<menu name=\"GenericMenu\">\n"
    "  <rect name=\"button\"><clicks>1</clicks></rect>\n"
    "  <rect name=\"button\"><clicks>2</clicks></rect>\n"
    "  <rect name=\"button\"><clicks>3</clicks></rect>\n"
    "</menu>\n";

// Each expected fragment is searched for after the previous match, so the order of the lines is
// checked, not just that they appear.
struct Scenario {
    const char* what;
    const char* lines;
    std::vector<const char*> expected;  // each in the output, in this order
};

// Lines that poll as the chest (a book form) and as the guard (an NPC).
#define AS_CHEST "@ref #00000A01\nGetGenericButtonPressed\n"
// Makes the guard's reference the calling one, then polls.
#define AS_GUARD "@ref #00000B01\nGetGenericButtonPressed\n"
// The result line that one poll prints, with the value read.
#define POLLED(value) "[result] GetGenericButtonPressed >> " value "\n"

// In the first scenario each reference reads a click once and then -1, and only button 3, the
// closing id, closes the menu and reaches the host with its own id.
const Scenario kScenarios[] = {
    {"closing id 3: button 1 stays open, each reference reads it once; button 3 closes",
     "ShowGenericMenu \"Menus\\buttons.xml\" 3\n"
     "@click 1011 button#1 1\n" AS_CHEST AS_CHEST AS_GUARD AS_GUARD
     "@genericmenu\n"
     "@click 1011 button#3 3\n" AS_CHEST AS_GUARD AS_GUARD
     "@genericmenu\n",
     {"[result] ShowGenericMenu >> 1\n",
      "> @click 1011 button#1 1\n[host] GenericMenu click got (-1, button#1)\n",
      POLLED("1"), POLLED("-1"), POLLED("1"), POLLED("-1"), " open\n",
      "> @click 1011 button#3 3\n[host] GenericMenu closed by button 3\n[host] GenericMenu click got (3, button#3)\n",
      POLLED("3"), POLLED("3"), POLLED("-1"), " closed\n"}},
    {"without a closing id the first button reaches the host",
     "ShowGenericMenu \"Menus\\buttons.xml\"\n@click 1011 button#2 2\n" AS_CHEST "@genericmenu\n",
     {"[result] ShowGenericMenu >> 1\n", "[host] GenericMenu closed by button 2\n",
      "[host] GenericMenu click got (2, button#2)\n", POLLED("2"), " closed\n"}},
    {"a poll without a reference consumes the click and reads -1",
     "ShowGenericMenu \"Menus\\buttons.xml\" 3\n@click 1011 button#2 2\n@ref -\nGetGenericButtonPressed\n" AS_CHEST
     AS_CHEST,
     {"[host] GenericMenu click got (-1, button#2)\n", "> GetGenericButtonPressed\n" POLLED("-1"), POLLED("2"),
      POLLED("-1")}},
    {"a missing file writes no result and keeps the menu and its closing id",
     "ShowGenericMenu \"Menus\\buttons.xml\" 3\nShowGenericMenu \"Menus\\missing.xml\" 2\n@genericmenu\n"
     "@click 1011 button#2 2\n@click 1011 button#3 3\n",
     {"[result] ShowGenericMenu >> 1\n", "> ShowGenericMenu \"Menus\\missing.xml\" 2\n[result] ShowGenericMenu >> 0\n",
      " open\n", "[host] GenericMenu click got (-1, button#2)\n", "[host] GenericMenu click got (3, button#3)\n"}},
    {"the host's own generic menu at the script's address takes no closing id",
     "ShowGenericMenu \"Menus\\buttons.xml\" 3\n@click 1011 button#3 3\n@genericmenu -\n@click 1011 button#1 1\n",
     {"[host] GenericMenu click got (3, button#3)\n", " open\n", "[host] GenericMenu closed by button 1\n",
      "[host] GenericMenu click got (1, button#1)\n"}},
    {"the host's own generic menu from another file takes no closing id",
     "ShowGenericMenu \"Menus\\buttons.xml\" 3\n@genericmenu Menus\\buttons.xml\n@click 1011 button#1 1\n",
     {"[result] ShowGenericMenu >> 1\n", " open\n", "[host] GenericMenu click got (1, button#1)\n"}},
};

// Each scenario gets a fresh game folder, so no menu or poll state carries over from the one
// before.
TEST(GenericMenuInTheGame, ScriptsOpenItAndPollItsButtons) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.what);
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
        game.WriteFile("Menus\\buttons.xml", kButtons);
        game.WriteFile("lines.txt", s.lines);
        // The game runs the lines of lines.txt as its script; a nonzero exit fails the scenario,
        // and the whole output is printed.
        TestProcess::Result run = game.RunGame("--script=lines.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string& out = run.output;
        // Search position in the output; each fragment must be found at or after it.
        size_t at = 0;
        for (const char* expected : s.expected) {
            const size_t found = out.find(expected, at);
            EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << expected << "\n" << out;
            // The search goes on from one past the start of the match, so two identical fragments,
            // such as two POLLED("-1") lines, must be two separate occurrences.
            if (found != std::string::npos) at = found + 1;
        }
        // Beyond the ordered fragments, the run must report no heap error and no console error.
        EXPECT_FALSE(Contains(out, "heap error")) << out;
        EXPECT_FALSE(Contains(out, "[console error]")) << out;
    }
}

}  // namespace
