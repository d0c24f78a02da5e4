#pragma once
#include <string>

namespace Utilities {
// The host executable's folder with a trailing backslash, or "" when it cannot be
// found (a later call tries again).
std::string GetOblivionDirectory();
}  // namespace Utilities
