// The test EXEs link the foundation without a submodule's own files: these are
// the game submodule's pieces they need, as no-ops where the test has no use for them.
#include "commands/Registration.h"

namespace PluginCore::Commands {
void BindExecuteFunctions() {}
}  // namespace PluginCore::Commands

namespace PluginCore {
void Initialize() {}
}  // namespace PluginCore
