// Entity values that ask for tile systems, as the host applies a template's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityValues.h"
#include "tiles/XMLTestSupport.h"

namespace {

using XMLTest::XMLFixture;

struct EntityValueCase {
    uint32_t kind;
    uint32_t trait;
    float value;
    const char* text;
    std::string call;  // "" for none; "%p" stands for the tile's address
    float valueAfter;
};

class ApplyEntityValue : public XMLFixture {};

TEST_F(ApplyEntityValue, SystemEntitiesBecomeSystemsOrRequestsAndTheTraitMinusOne) {
    const EntityValueCase cases[] = {
        {50, 4008, 251, "&TextEdit;", "CreateSys(%p, 3)", -1},
        {50, 4008, 249, "&Scroll;", "CreateSys(%p, 1)", -1},
        {50, 4008, 254, "&DragVertical;", "CreateSys(%p, 6)", -1},
        {50, 4020, 251, "&TextEdit;", "AddValueSys(%p, 3, 4020)", -1},
        {50, 4014, 250, "&FocusBox;", "AddValueSys(%p, 2, 4014)", -1},
        {50, 4039, 252, "&DragRect;", "AddValueSys(%p, 4, 4039)", -1},
        {50, 4001, 251, "&TextEdit;", "", -1},  // only the value changes
        {50, 4040, 253, "&DragHorizontal;", "", -1},
        // other codes, other kinds, no text: nothing at all
        {50, 4008, 248, "odd", "", 248},
        {50, 4008, 255, "odd", "", 255},
        {55, 4008, 251, "&TextEdit;", "", 251},
        {50, 4008, 251, "", "", 251},
    };
    Tile* tile = Make(nullptr, "t");
    for (const EntityValueCase& c : cases) {
        log_.Clear();
        TemplateItem* item = TemplateItem::Create(c.kind, c.value, c.text, c.trait, 0);
        ZEL::Tiles::Hooks::ApplyEntityValue(tile, item);
        std::vector<std::string> expected;
        if (!c.call.empty()) {
            std::string call = c.call;
            call.replace(call.find("%p"), 2, XMLTest::AddressText(tile));
            expected.push_back(call);
        }
        EXPECT_EQ(log_.Lines(), expected) << c.text << " on " << c.trait;
        EXPECT_EQ(item->value, c.valueAfter) << c.text << " on " << c.trait;
        TemplateItem::Destroy(item);
    }
    ZEL::Tiles::Hooks::ApplyEntityValue(tile, nullptr);
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
