// Names, not numbers: Host::Tile::Destroyed rather than 0x58DA77.
#include <cstdint>
constexpr uint32_t kTrait = 0x0FA1, kSize = 0x3C;  // 0x58DA7C
