/*
 * Keeps a fixed table of extra names, each with a code and an optional second spelling. It
 * registers each name with the host's tile name registry and logs every row as it goes.
 * ExtraTileNames() gives read-only access to the same table.
 */
#include "ExtraTileNames.h"

#include <iterator>

#include "host/GameAddresses.h"
#include "log/ModuleLog.h"

namespace ZEL::Tiles {
namespace {
// Rows are registered in this order, not in code order (2031 comes before 2030). Every code
// appears once; a row with an alternative puts two spellings on one code.
const ExtraTileName kExtraTileNames[] = {
    {2028, "append", nullptr},
    {2029, "prepend", nullptr},
    {2031, "incl", nullptr},
    {2030, "cmp", nullptr},
    {2032, "tostring", nullptr},
    {2033, "length", nullptr},
    {5003, "active", nullptr},
    {249, "&Scroll;", nullptr},
    {251, "&TextEdit;", nullptr},
    {250, "&FocusBox;", nullptr},
    {252, "&DragRect;", nullptr},
    {253, "&DragHorizontal;", nullptr},
    {254, "&DragVertical;", nullptr},
    {4098, "focus", nullptr},
    {4099, "focussize", nullptr},
    {4101, "rotation", "rot"},
    {4102, "rotationx", "rotx"},
    {4103, "rotationy", "roty"},
    {4104, "rotationp", "rotp"},
    {4109, "ratio", nullptr},
    {4110, "animtime", nullptr},
    {4105, "locusx", nullptr},
    {4106, "locusy", nullptr},
    {4107, "locusdepth", nullptr},
    {4108, "locusrotation", nullptr},
};
// Pins the table at 25 rows, so adding or dropping a row must change this count too.
static_assert(std::size(kExtraTileNames) == 25);
}  // namespace

// The span views static storage and stays valid for the life of the process.
std::span<const ExtraTileName> ExtraTileNames() { return kExtraTileNames; }

namespace Hooks {
void LoadExtraTileTraits() {
    constexpr char kFunction[] = "ZEL::Tiles::Hooks::LoadExtraTileTraits";
    LOG(LogLevel::Message, kFunction, "Expanding tile traits....");
    g_log->Indent();
    for (const ExtraTileName& row : kExtraTileNames) {
        // The short spelling is registered first and then the full name, e.g. "rot" and then
        // "rotation", both for 4101.
        if (row.alternative) {
            Host::Tile::RegisterName(nullptr, row.alternative, row.code);
            Host::Tile::RegisterName(nullptr, row.name, row.code);
            LOG(LogLevel::Message, kFunction, "Code >> %s (%s)", row.name, row.alternative);
        } else {
            Host::Tile::RegisterName(nullptr, row.name, row.code);
            LOG(LogLevel::Message, kFunction, "Code >> %s", row.name);
        }
    }
    // Closes the Indent opened above, so each row's line appears nested under the heading.
    g_log->Outdent();
}
}  // namespace Hooks
}  // namespace ZEL::Tiles
