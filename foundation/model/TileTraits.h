#pragma once
// The host's trait ids that the tile model's own functions read or write.
#include <cstdint>

namespace TileTrait {
constexpr uint32_t Visible = 4001;  // exactly 1.0 hides the tile and its subtree
constexpr uint32_t Locus = 4006;    // 2.0: the tile takes part in locus sums and receives locus values
constexpr uint32_t Depth = 4011;
constexpr uint32_t Y = 4012;
constexpr uint32_t X = 4013;
constexpr uint32_t User0 = 4014;  // user0..user8: 4014..4022
constexpr uint32_t Trait4041 = 4041;  // exactly 1.0 fails PassesTrait4041
constexpr uint32_t Focus = 4098;      // 2.0: the tile holds the focus
constexpr uint32_t Rotation = 4101;
constexpr uint32_t LocusX = 4105;
constexpr uint32_t LocusY = 4106;
constexpr uint32_t LocusDepth = 4107;
constexpr uint32_t LocusRotation = 4108;
constexpr uint32_t String = 4062;       // the text of a text tile
constexpr uint32_t FileName = 4070;     // the file of an image tile
constexpr uint32_t TopMenuType = 6001;  // on the manager's menu root: the type of the top menu
constexpr uint32_t MenuClosing = 6002;  // 2.0 on a menu's root tile tells the menu to close
}  // namespace TileTrait
