#pragma once
// The simulated editor's windows: the list-view class its dialogs use, and its
// main window (0xA0AF20), the parent of its dialogs. Made once per process, when
// the editor starts (a display, or Wine's null graphics driver, is needed).
#include <string>

namespace HostSim::Editor {
// False, with the reason, when the main window could not be made.
bool StartWindows(std::string& why);
}  // namespace HostSim::Editor
