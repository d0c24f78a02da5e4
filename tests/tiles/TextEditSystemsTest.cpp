// Text fields: a box of the host heap per field, editing started, switched and
// ended by clicks and the ending key, the text written back to the tile, a
// menu's slots hooked only as a field needs them, and a field that dies while it
// is edited or cannot get its box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MenuHooks.h"
#include "model/TextEditBox.h"
#include "model/TileValue.h"
#include "tiles/TileSystemsFixture.h"

namespace TileSystemsTest {
namespace {

constexpr uint32_t kEdited = 4014, kEmptyText = 4015, kSetting = 4051;
using Key = TextEditBox::Key;

class TextFields : public TileSystems {
protected:
    void SetUp() override {
        TileSystems::SetUp();
        // The box's destructor hook forgets a dying current box, as in the game.
        static const bool patched = (ZEL::Menus::Hooks::PatchTextEdit(), true);
        (void)patched;
        // The last text shown lives for the process once a box shows one: made here, not counted as a leak.
        const size_t was = HostSim::Heap::LiveBlocks();
        EmptyRecentText();
        liveBefore_ += HostSim::Heap::LiveBlocks() - was;
    }
    void TearDown() override {
        EmptyRecentText();
        TileSystems::TearDown();
    }
    static void EmptyRecentText() {
        TextEditBox empty;
        empty.BuildDisplayText();
    }
    Tile* Field(Tile* parent, const char* name, const char* text) {
        Tile* tile = Make(parent, name, TileType::Text);
        Sim::SetValue(tile, kEdited, text);
        Sim::SetValue(tile, TileTrait::String, text);
        return tile;
    }
    Systems::TextEditSys* SystemOf(Tile* tile) {
        for (Systems::TileSys* sys : Systems::Systems())
            if (sys->tile == tile && sys->kind == Systems::TextEdit) return static_cast<Systems::TextEditSys*>(sys);
        return nullptr;
    }
    bool Press(uint32_t key) {
        const uint32_t params[1] = {key};
        return Systems::HandleEvent(ZEL::Menus::OnInput, info_, params);
    }
};

std::string Shown(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == TextEditBox::kBlockGlyph) c = '^';
    return out;
}

TEST_F(TextFields, TheBoxIsTheHostsOnTheHostHeap) {
    Tile* field = Field(root_, "field", "Iron");
    Sim::SetValue(field, kSetting, -7.9f);
    ASSERT_TRUE(Systems::CreateSys(field, Systems::TextEdit));
    Systems::TextEditSys* sys = SystemOf(field);
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->active, 0);
    TextEditBox* box = sys->box;
    ASSERT_TRUE(HostSim::Heap::IsLive(box));
    EXPECT_EQ(HostSim::Heap::SizeOf(box), 44u);
    EXPECT_EQ(TileTest::At<uint8_t>(box, 0x00), 0) << "inactive";
    EXPECT_EQ(TileTest::At<uint8_t>(box, 0x01), 1) << "a tile's box";
    EXPECT_EQ(TileTest::At<int32_t>(box, 0x14), -7) << "trait 4051 toward zero";
    EXPECT_EQ(TileTest::At<Tile*>(box, 0x28), field);
    EXPECT_NE(field->ownFlags & TileFlag::HasBehaviours, 0);
}

// Each step: a click on a tile (or a key), then what each field shows and whether it is edited.
TEST_F(TextFields, ClicksAndKeysEditOneFieldAtATime) {
    Tile* a = Field(root_, "a", "Iron");
    Tile* holder = Make(root_, "holder");
    Tile* b = Field(holder, "b", "Mace");
    Sim::SetValue(b, kEmptyText, "(none)");
    Tile* plain = Make(root_, "plain");
    ASSERT_TRUE(Systems::CreateSys(a, Systems::TextEdit));
    ASSERT_TRUE(Systems::CreateSys(b, Systems::TextEdit));
    struct Step {
        const char* name;
        Tile* clicked;     // null: the key below
        uint32_t key;
        bool handled;      // what the manager answers
        const char *aShown, *bShown;
        bool aEdited, bEdited;
        const char *a4014 = nullptr, *b4014 = nullptr;  // checked when given
    } steps[] = {
        {"a click on A starts it", a, 0, false, "Iron", "Mace", true, false},
        {"a key types into A", nullptr, 's', true, "Irons^", "Mace", true, false},
        {"left, then a key before the last letter", nullptr, Key::kLeft, true, "Iron^s", "Mace", true, false},
        {"", nullptr, 'x', true, "Ironx^s", "Mace", true, false},
        {"key 0 runs the host's step and shows it", nullptr, 0, true, "Ironx^s", "Mace", true, false},
        {"a click on B's holder switches to B, A written back", holder, 0, false, "Ironxs", "Mace", false, true,
         "Ironxs"},
        {"a key types into B only", nullptr, '!', true, "Ironxs", "Mace!^", false, true},
        {"a click on B's holder again ends B", holder, 0, false, "Ironxs", "Mace!", false, false, nullptr, "Mace!"},
        {"a key with no field edited is the menu's", nullptr, 'q', false, "Ironxs", "Mace!", false, false},
        {"a click on A again starts it from its 4014", a, 0, false, "Ironxs", "Mace!", true, false},
        {"a click elsewhere ends A", plain, 0, false, "Ironxs", "Mace!", false, false},
        {"a click on nothing changes nothing", nullptr, ~0u, false, "Ironxs", "Mace!", false, false},
        {"B started again", b, 0, false, "Ironxs", "Mace!", false, true},
        {"B emptied", nullptr, Key::kHome, true, "Ironxs", "^Mace!", false, true},
        {"", nullptr, Key::kDelete, true, "Ironxs", "^ace!", false, true},
        {"", nullptr, Key::kDelete, true, "Ironxs", "^ce!", false, true},
        {"", nullptr, Key::kDelete, true, "Ironxs", "^e!", false, true},
        {"", nullptr, Key::kDelete, true, "Ironxs", "^!", false, true},
        {"", nullptr, Key::kDelete, true, "Ironxs", "^", false, true},
        {"the ending key ends B, its empty text showing 4015", nullptr, Key::kDone, true, "Ironxs", "(none)", false,
         false, nullptr, " "},  // 4014's copy of an empty text: the empty text's placeholder
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const bool handled = s.clicked || s.key == ~0u ? Event(ZEL::Menus::OnClick, s.clicked) : Press(s.key);
        EXPECT_EQ(handled, s.handled);
        EXPECT_EQ(Shown(Sim::TextOf(a, TileTrait::String)), s.aShown);
        EXPECT_EQ(Shown(Sim::TextOf(b, TileTrait::String)), s.bShown);
        EXPECT_EQ(SystemOf(a)->active != 0, s.aEdited);
        EXPECT_EQ(SystemOf(b)->active != 0, s.bEdited);
        EXPECT_EQ(SystemOf(a)->box->active != 0, s.aEdited);
        EXPECT_EQ(SystemOf(b)->box->active != 0, s.bEdited);
        TextEditBox* edited = s.aEdited ? SystemOf(a)->box : s.bEdited ? SystemOf(b)->box : nullptr;
        EXPECT_EQ(TextEditBox::GetActive(), edited) << "the current tile box";
        if (s.a4014) {
            EXPECT_EQ(Sim::TextOf(a, kEdited), s.a4014);
        }
        if (s.b4014) {
            EXPECT_EQ(Sim::TextOf(b, kEdited), s.b4014);
        }
    }
    // A written-back field's 4014 follows its string from then on.
    Sim::ClearCalls();
    a->SetString(TileTrait::String, "Steel");
    EXPECT_EQ(Sim::TextOf(a, kEdited), "Steel");
}

TEST_F(TextFields, TheUpdateIsTheFieldsWhileOneIsEdited) {
    Tile* field = Field(root_, "field", "Iron");
    ASSERT_TRUE(Systems::CreateSys(field, Systems::TextEdit));
    EXPECT_FALSE(Event(ZEL::Menus::Update)) << "no field edited: the menu's own update";
    Event(ZEL::Menus::OnClick, field);
    Sim::SetValue(field, TileTrait::String, "stale");
    EXPECT_TRUE(Event(ZEL::Menus::Update));
    EXPECT_EQ(Shown(Sim::TextOf(field, TileTrait::String)), "Iron^");
    // The box ended by itself (the host's key), the field still edited: matched, nothing shown.
    SystemOf(field)->box->SetActive(false);
    Sim::SetValue(field, TileTrait::String, "kept");
    EXPECT_TRUE(Event(ZEL::Menus::Update));
    EXPECT_EQ(Sim::TextOf(field, TileTrait::String), "kept");
    EXPECT_TRUE(Press('a')) << "keys stay the field's";
    EXPECT_EQ(Sim::TextOf(field, TileTrait::String), "kept");
}

// A menu type nothing hooked before: a field hooks the click, update and key
// slots; an image tile asking for a field hooks none and gets nothing.
TEST_F(TextFields, OnlyTheSlotsAFieldNeedsChange) {
    constexpr uint32_t kFresh = 1017;
    ZEL::Menus::MenuInfo* fresh = ZEL::Menus::FindMenuInfoByType(kFresh);
    ASSERT_NE(fresh, nullptr);
    Tile* freshRoot = Make(nullptr, "audio", TileType::Menu);
    HostSim::UI::MakeMenu(kFresh, freshRoot);
    auto slots = [&] {
        std::vector<uint32_t> words(16);
        std::memcpy(words.data(), reinterpret_cast<const void*>(fresh->hostVtable), words.size() * 4);
        return words;
    };
    const std::vector<uint32_t> before = slots();
    Tile* image = Make(freshRoot, "image", TileType::Image);
    EXPECT_FALSE(Systems::CreateSys(image, Systems::TextEdit));
    EXPECT_TRUE(Systems::Systems().empty());
    EXPECT_EQ(image->ownFlags & TileFlag::HasBehaviours, 0);
    EXPECT_EQ(slots(), before) << "an image tile hooks nothing";

    Tile* field = Field(freshRoot, "field", "");
    ASSERT_TRUE(Systems::CreateSys(field, Systems::TextEdit));
    const std::vector<uint32_t> after = slots();
    for (uint32_t slot = 0; slot < before.size(); ++slot) {
        const bool hooked = slot == 3 || slot == 11 || slot == 12;  // click, update, key
        EXPECT_EQ(after[slot] != before[slot], hooked) << "slot " << slot;
    }
    EXPECT_EQ(fresh->savedClick, before[3]);
    EXPECT_EQ(fresh->savedUpdate, before[11]);
    EXPECT_EQ(fresh->savedInput, before[12]);
}

TEST_F(TextFields, NoRoomForTheBoxMakesNoField) {
    constexpr uint32_t kFresh = 1021;  // its slots hooked by nothing before
    ZEL::Menus::MenuInfo* fresh = ZEL::Menus::FindMenuInfoByType(kFresh);
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->savedInput, 0u);
    Tile* freshRoot = Make(nullptr, "controls", TileType::Menu);
    HostSim::UI::MakeMenu(kFresh, freshRoot);
    Tile* field = Field(freshRoot, "field", "Iron");
    HostSim::Heap::FailAllocationOfSize(sizeof(TextEditBox), 1);
    EXPECT_FALSE(Systems::CreateSys(field, Systems::TextEdit));
    EXPECT_TRUE(Systems::Systems().empty());
    EXPECT_EQ(field->ownFlags & TileFlag::HasBehaviours, 0);
    EXPECT_NE(fresh->savedInput, 0u) << "the subscription stays";
    EXPECT_FALSE(Systems::HandleEvent(ZEL::Menus::OnClick, fresh, std::vector<uint32_t>{0, uint32_t(uintptr_t(field))}.data()));
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
    // The next one gets its box.
    EXPECT_TRUE(Systems::CreateSys(field, Systems::TextEdit));
}

// The box goes through the host's destructor body and its hook: no current box
// is left behind, nor a system, nor a block of the host heap.
TEST_F(TextFields, AFieldDestroyedWhileEditedLeavesNothing) {
    Tile* holder = Make(root_, "holder");
    Tile* field = Field(holder, "field", "Iron");
    ASSERT_TRUE(Systems::CreateSys(field, Systems::TextEdit));
    Event(ZEL::Menus::OnClick, field);
    ASSERT_TRUE(Press('s'));
    TextEditBox* box = SystemOf(field)->box;
    ASSERT_EQ(TextEditBox::GetActive(), box);
    Sim::DestroyTile(holder);
    EXPECT_TRUE(Systems::Systems().empty());
    EXPECT_FALSE(HostSim::Heap::IsLive(box));
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
    EXPECT_FALSE(Press('t'));
    EXPECT_FALSE(Event(ZEL::Menus::Update));
}

}  // namespace
}  // namespace TileSystemsTest
