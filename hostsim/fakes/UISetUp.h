#pragma once
// The host's set-up of its user interface, once the plugins are in: the
// manager's menu root (+0x68), under which every menu hangs, and its strings
// tile (+0x6C); then the host code at 0x581E80 runs with the manager, through
// the site where the program adds its strings. The strings are set up again
// through the host code at 0x5864F0.
namespace HostSim::UI {
void SetUp();
void ReloadStrings();
}  // namespace HostSim::UI
