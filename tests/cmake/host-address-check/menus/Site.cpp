// A feature source as a newcomer might write it. The host's 0x5A1000 in a comment is fine.
#include <cstdint>

/* So is 0x5A1001
   on a block comment's second line, 0x5A1002. */
constexpr uint32_t kSite = 0x5A1234;  // the number itself is not
constexpr uint32_t kLowest = 0x401000, kBelow = 0x400FFF, kAbove = 0xB41000;
constexpr uint32_t kOffset = 0x6E5, kWider = 0x1005A1234, kName = k0x5A1234;
const char* kText = "a quoted \" 0x5A1003 \" is code"; /* 0x5A1004 */ uint32_t kAfter = 0x00B40FFF;
const char* kComment = "// 0x5A1005 in a string is no comment";
