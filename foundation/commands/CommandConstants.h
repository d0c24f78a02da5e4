#pragma once
// The extender's numbers that the command records, the simulator's extender and
// the tests share.
#include <cstddef>
#include <cstdint>

namespace PluginCore::Commands {

// Parameter type ids of a command's parameter table.
namespace ParamType {
constexpr uint32_t String = 0;
constexpr uint32_t Integer = 1;
constexpr uint32_t Float = 2;
constexpr uint32_t InventoryObject = 3;  // skill tokens and books
constexpr uint32_t Axis = 8;
constexpr uint32_t Cell = 9;
constexpr uint32_t Script = 11;
constexpr uint32_t Quest = 14;
constexpr uint32_t Worldspace = 27;
constexpr uint32_t NPC = 35;
}  // namespace ParamType

// Commands that take a formatted text: the format string first, then this many
// optional numbers that the extender substitutes into it.
constexpr uint32_t kFormatVariables = 20;
// The buffer the format-string commands extract their text into.
constexpr size_t kFormatBufferSize = 16384;
// The extender copies a text argument whole, and a script line's text is at most
// 0xFFFF characters: a buffer for a plain text argument holds that and its zero.
constexpr size_t kTextArgumentSize = 0x10000;

}  // namespace PluginCore::Commands
