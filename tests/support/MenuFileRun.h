#pragma once
// One start of the game simulator through the real Brevint.dll and Plavik.dll: a
// menu file written into the folder and read at start as a menu of the type, then
// console lines run after it.
#include <cstdint>
#include <string>

#include "support/GameFolder.h"

namespace MenuFileRun {
// The console lines are the `line` of each of `steps`, in order. The extra fonts
// are off: their lines would come between the tile engine's and the detach. With
// `peer` the other actor-value plugin is beside Brevint; `xskills` goes into the
// INI file's section "XSkills". A menu type of 0 reads no file at start.
template <typename Steps>
TestProcess::Result Run(const GameFolder& game, uint32_t menuType, const std::string& file, const std::string& xml,
                        const Steps& steps, bool peer = false, const std::string& xskills = "") {
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    if (peer) game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", "Data\\OBSE\\Plugins\\Ovarix.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n[XSkills]\n" + xskills);
    game.WriteFile(file, xml);
    std::string script;
    for (const auto& step : steps) script += std::string(step.line) + "\n";
    game.WriteFile("lines.txt", script);
    const std::string menu = menuType ? "--menu=" + std::to_string(menuType) + "," + file + " " : "";
    return game.RunGame(menu + "--script=lines.txt");
}
}  // namespace MenuFileRun
