/*
 * Handles @genericmenu. With no argument it only prints the state. With a file it has the host
 * show a generic menu from it, and with "-" it reopens the kept closed one. Every form except a
 * wrong word count ends by printing the current menu's address and whether it is open.
 */
#include "console/GenericMenuLines.h"

#include <cstdio>

#include "fakes/GenericMenu.h"

extern "C" bool __cdecl HostFake_GenericMenu_Show(const char* path, int, int, int, int);

namespace HostSim::GenericMenuLines {
namespace {

void ShowState() {
    void* menu = GenericMenu::Current();
    if (!menu)
        std::printf("[host] no generic menu\n");
    else
        std::printf("[host] generic menu at %p %s\n", menu, GenericMenu::IsOpen() ? "open" : "closed");
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    if (words[0] != "@genericmenu") return false;
    if (words.size() > 2) {
        std::printf("[console error] @genericmenu [FILE | -]\n");
    } else if (words.size() == 2 && words[1] == "-") {
        if (!GenericMenu::Reopen()) std::printf("[console error] @genericmenu -: no closed generic menu kept\n");
        ShowState();
    } else if (words.size() == 2) {
        // A failed show is reported, and the state is still printed below.
        const bool opened = HostFake_GenericMenu_Show(words[1].c_str(), 0, 0, 0, 3);
        if (!opened) std::printf("[host] GenericMenu::Show(%s) failed\n", words[1].c_str());
        ShowState();
    } else {
        ShowState();
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::GenericMenuLines
