// The simulated host's menu classes: a table at each class's address in the
// image's read-only part, whose event slots are the class's own host code, and
// the simulator's menus built on them.
#include <gtest/gtest.h>

#include <set>

#include "fakes/MenuTables.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "image/HostImage.h"
#include "support/HeapCheckedTest.h"

namespace {

namespace Tables = HostSim::MenuTables;

class MenuTables : public HeapCheckedTest {};

TEST_F(MenuTables, EachClassHasItsTableAtItsAddress) {
    const auto classes = Tables::Classes();
    ASSERT_EQ(classes.size(), 47u);
    EXPECT_EQ(Tables::EventEntryCount(), 282u);
    std::set<uint32_t> functions;
    for (const Tables::Class* cls : classes) {
        SCOPED_TRACE(cls->name);
        EXPECT_GE(cls->vtable, HostImage::CodeEnd());
        EXPECT_LT(cls->vtable + Tables::kTableSlots * 4, HostImage::ReadOnlyEnd());
        for (uint32_t slot : Tables::kEventSlots) {
            const uint32_t entry = Tables::TableEntry(*cls, slot);
            EXPECT_EQ(entry, Tables::OriginalEntry(*cls, slot));
            EXPECT_LT(entry, HostImage::CodeEnd());  // host code
            functions.insert(entry);
        }
    }
    EXPECT_EQ(functions.size(), 282u);  // every class its own
    EXPECT_TRUE(Tables::ChangedEntries().empty());

    const Tables::Class* inventory = Tables::FindClass(1002);
    ASSERT_NE(inventory, nullptr);
    EXPECT_STREQ(inventory->name, "InventoryMenu");
    EXPECT_EQ(inventory->vtable, 0xA6C18Cu);
    EXPECT_EQ(Tables::FindClass(1029), nullptr);
}

TEST_F(MenuTables, MenusTakeTheirClassTableOrThePlainOne) {
    struct Case {
        uint32_t type;
        uint32_t table;  // 0: the plain one
    } cases[] = {{1002, 0xA6C18C}, {1021, 0xA69FF4}, {1018, 0xA6A09C}, {1029, 0}, {1050, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* menu = HostSim::UI::MakeMenu<HostSim::UI::Layout::Menu>(c.type, nullptr);
        const uint32_t table = reinterpret_cast<uint32_t>(menu->vtable);
        EXPECT_EQ(table, c.table ? c.table : reinterpret_cast<uint32_t>(HostSim::UI::PlainMenuTable()));
        // Slot 13 answers the type and slot 0 destroys, as the host's menus do.
        EXPECT_EQ(reinterpret_cast<uint32_t(__thiscall*)(void*)>(menu->vtable[13])(menu), c.type);
        reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(menu->vtable[0])(menu, 1);
        EXPECT_TRUE(HostSim::UI::IsDestroyed(menu));
    }
}

}  // namespace
