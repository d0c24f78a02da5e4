#pragma once
// The host's fonts as the simulator plays them. The host builds its font manager
// (host code at 0x576A40, after the plugins have loaded): five fonts from its
// own archive, ids 1..5, and a word of its own at +0x14. A font file is text:
// the line "FONT", then the name of its texture, a file that must be in the
// folder the host reads through its operand at 0x5748D2 ("Data\Fonts" for its
// own fonts). The font loads when both are found, loose or in the archive.
#include <cstdint>
#include <string>

#include "fakes/FontLayout.h"

namespace HostSim::Fonts {

constexpr uint32_t kHostFontCount = 5;
// The paths the host builds its fonts from, in id order.
extern const char* const kHostFontPaths[kHostFontCount];
// What the host's build leaves at +0x14.
constexpr uint32_t kHostWord = 0x00010203;
constexpr const char* kMagicLine = "FONT";

// The host routines: the manager made, allocated and built (no arguments, the
// manager back in EAX), and the build alone (the new block in ECX).
constexpr uint32_t kCreateManager = 0x576A40;
constexpr uint32_t kBuildManager = 0x576540;

// The manager in the host's global, or null before the build.
Layout::FontManager* Manager();
// The folder the host finds textures in, read through its operand.
std::string TextureFolder();

}  // namespace HostSim::Fonts
