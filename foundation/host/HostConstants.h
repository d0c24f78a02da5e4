#pragma once
// The host's numbers that the program, the simulator and the tests share: trait
// ids, tile types, operator codes, menu types, and the program's bits in a tile's
// flag byte. Layouts are not shared: the program and the simulator each keep
// their own view of the host's objects.
#include <cstdint>

// Trait ids of tile values.
namespace TileTrait {
constexpr uint32_t Visible = 4001;  // exactly 1.0 hides the tile and its subtree
constexpr uint32_t Locus = 4006;    // 2.0: the tile takes part in locus sums and receives locus values
constexpr uint32_t ClickID = 4008;  // a tile's click id: a click reaches the host's menu only on a tile with it; its entity makes a tile system
constexpr uint32_t Depth = 4011;
constexpr uint32_t Y = 4012;
constexpr uint32_t X = 4013;
constexpr uint32_t User0 = 4014;      // user0..user8: 4014..4022
constexpr uint32_t Target = 4041;   // "target" in the host's XML; exactly 1.0 fails PassesTrait4041
constexpr uint32_t Height = 4042;
constexpr uint32_t Width = 4043;
constexpr uint32_t String = 4062;    // the text of a text tile
constexpr uint32_t FileName = 4070;  // the file of an image tile
constexpr uint32_t Focus = 4098;     // 2.0: the tile holds the focus
constexpr uint32_t FocusSize = 4099;
constexpr uint32_t Rotation = 4101;
constexpr uint32_t RotationX = 4102;  // added to the pivot's x
constexpr uint32_t RotationY = 4103;  // added to the pivot's z
constexpr uint32_t RotationP = 4104;  // the pivot 1..9, laid out as a numeric keypad
constexpr uint32_t LocusX = 4105;
constexpr uint32_t LocusY = 4106;
constexpr uint32_t LocusDepth = 4107;
constexpr uint32_t LocusRotation = 4108;
constexpr uint32_t Ratio = 4109;
constexpr uint32_t AnimTime = 4110;
constexpr uint32_t TopMenuType = 6001;  // on the manager's menu root: the type of the top menu
constexpr uint32_t MenuClosing = 6002;  // 2.0 on a menu's root tile tells the menu to close
}  // namespace TileTrait

// Tile types, as the tile's slot 3 answers them. The XML parser creates First..Last.
namespace TileType {
constexpr uint32_t First = 901;
constexpr uint32_t Image = 902;
constexpr uint32_t Text = 903;
constexpr uint32_t Animated = 904;
constexpr uint32_t Menu = 905;
constexpr uint32_t Link = 906;
constexpr uint32_t Last = 907;
}  // namespace TileType

// Operator codes of a tile value's operator chain.
namespace TileOperator {
constexpr uint16_t Copy = 2001;  // the value becomes its operand
constexpr uint16_t Add = 2002;
constexpr uint16_t Subtract = 2003;
}  // namespace TileOperator

// Bits of a tile's change word (+0x2C).
namespace TileChange {
constexpr uint32_t RotationPending = 0x400;  // the rotation is applied at the tile's next update
}  // namespace TileChange

// The bits of a tile's flag byte +0x07, which belongs to the program.
namespace TileFlag {
constexpr uint8_t HasTileID = 0x01;      // the tile holds an id of the tile-id registry
constexpr uint8_t HasBehaviours = 0x02;  // tile systems are attached
}  // namespace TileFlag

// Menu types, as a menu's slot 13 answers them.
namespace MenuType {
constexpr uint32_t First = 1001;
constexpr uint32_t Last = 1051;
}  // namespace MenuType
