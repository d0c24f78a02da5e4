#pragma once
// The one INI file both submodules read: which components register settings in
// it, and in which order (the order of its sections and keys).
#include <span>

#include "ini/INIManager.h"

namespace PluginCore {
std::span<const ZEL::INI::SettingsRegistration> SettingsRegistrations();
}  // namespace PluginCore
