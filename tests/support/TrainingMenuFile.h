#pragma once
// A training menu's file (Data\Menus\Training_Menu.xml) with every component the
// host's training menu looks up by name, for tests that open it in the simulator.

namespace TrainingMenuFile {
constexpr const char* kText =
    "<menu name=\"TrainingMenu\"><class>1028</class>\n"
    "  <text name=\"skill_name\"/><image name=\"skill_icon\"/><text name=\"skill_description\"/>\n"
    "  <text name=\"trainer_skill\"/><text name=\"player_skill\"/><text name=\"times_trained\"/>\n"
    "  <text name=\"cost\"/><text name=\"refusal\"><visible>1</visible></text><image name=\"train_button\"/>\n"
    "</menu>\n";
}  // namespace TrainingMenuFile
