// Entity values that ask for tile systems, as the host applies a template's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityValues.h"
#include "TileSysManager.h"
#include "tiles/XMLTestSupport.h"

namespace {

using XMLTest::XMLFixture;

// One template item to apply, with what the tile should have afterwards.
struct EntityValueCase {
    uint32_t kind;
    uint32_t trait;
    float value;
    const char* text;
    std::string made;  // what the manager holds afterwards: "" for nothing
    // The item's value after the call: -1 where the entity was taken up, otherwise unchanged.
    float valueAfter;
};

class ApplyEntityValue : public XMLFixture {};

TEST_F(ApplyEntityValue, SystemEntitiesBecomeSystemsOrRequestsAndTheTraitMinusOne) {
    // Only kind 50 with a code from 249 to 254 and a non-empty text is taken up. Trait 4008 makes
    // a system, traits 4020, 4014 and 4039 make requests, and other traits only set -1.
    const EntityValueCase cases[] = {
        {50, 4008, 251, "&TextEdit;", "", -1},  // a text field only on a text tile
        {50, 4008, 249, "&Scroll;", "system 1", -1},
        {50, 4008, 254, "&DragVertical;", "system 4 axis 2", -1},
        {50, 4020, 251, "&TextEdit;", "request 3 for 4020", -1},
        {50, 4014, 250, "&FocusBox;", "request 2 for 4014", -1},
        {50, 4039, 252, "&DragRect;", "request 4 for 4039", -1},
        {50, 4001, 251, "&TextEdit;", "", -1},  // only the value changes
        {50, 4040, 253, "&DragHorizontal;", "", -1},
        // other codes, other kinds, no text: nothing at all
        {50, 4008, 248, "odd", "", 248},
        {50, 4008, 255, "odd", "", 255},
        {55, 4008, 251, "&TextEdit;", "", 251},
        {50, 4008, 251, "", "", 251},
    };
    namespace Systems = ZEL::TileSysManager;
    // Describes what the manager holds for the tile, e.g. "system 4 axis 2" for a vertical drag,
    // or "request 2 for 4014" for a pending one.
    auto made = [](Tile* tile) {
        std::string text;
        for (const Systems::TileSys* sys : Systems::Systems())
            if (sys->tile == tile)
                text += "system " + std::to_string(sys->kind) +
                        (sys->kind == Systems::Drag
                             ? " axis " + std::to_string(static_cast<const Systems::DragSys*>(sys)->axis)
                             : "");
        for (const Systems::TileSys* sys : Systems::Pending())
            if (sys->tile == tile) {
                auto* request = static_cast<const Systems::ValueSys*>(sys);
                text += "request " + std::to_string(request->requestedKind) + " for " + std::to_string(request->trait);
            }
        return text;
    };
    // One tile serves every case; clearing it after each case keeps the cases apart.
    Tile* tile = Make(nullptr, "t");
    for (const EntityValueCase& c : cases) {
        TemplateItem* item = TemplateItem::Create(c.kind, c.value, c.text, c.trait, 0);
        ZEL::Tiles::Hooks::ApplyEntityValue(tile, item);
        EXPECT_EQ(made(tile), c.made) << c.text << " on " << c.trait;
        EXPECT_EQ(item->value, c.valueAfter) << c.text << " on " << c.trait;
        TemplateItem::Destroy(item);
        // Drops the tile's systems and requests so the next case's made() sees only its own.
        Systems::RemoveTile(tile);
    }
    // A null item must be ignored, leaving no system or request.
    ZEL::Tiles::Hooks::ApplyEntityValue(tile, nullptr);
    EXPECT_EQ(made(tile), "");
    EXPECT_TRUE(log_.Lines().empty()) << "nothing logs";
}

}  // namespace
