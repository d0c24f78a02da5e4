#pragma once
// One start of the game simulator through the real Brevint.dll and Plavik.dll: a
// menu file written into the folder and read at start as a menu of the type, then
// console lines run after it.
#include <cstdint>
#include <string>

#include "support/GameFolder.h"

namespace MenuFileRun {
// The console lines are the `line` of each of `steps`, in order. The extra fonts
// are off: their lines would come between the tile engine's and the detach.
template <typename Steps>
TestProcess::Result Run(const GameFolder& game, uint32_t menuType, const std::string& file, const std::string& xml,
                        const Steps& steps) {
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n");
    game.WriteFile(file, xml);
    std::string script;
    for (const auto& step : steps) script += std::string(step.line) + "\n";
    game.WriteFile("lines.txt", script);
    return game.RunGame("--menu=" + std::to_string(menuType) + "," + file + " --script=lines.txt");
}
}  // namespace MenuFileRun
