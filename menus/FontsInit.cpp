#include "FontsInit.h"

namespace ZEL::Fonts {
namespace Hooks {
// Nothing yet.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Fonts
