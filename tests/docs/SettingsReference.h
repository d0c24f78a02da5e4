#pragma once
// docs/Settings.md as the components' registered settings give it.
#include <string>

namespace Docs {
std::string SettingsReference();
}  // namespace Docs
