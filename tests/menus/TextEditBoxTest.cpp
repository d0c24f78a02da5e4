// The text-edit box on the heap-checked fixture: the keys as one table, the
// display with its glyph, activation and the current boxes, the fit test, the
// boxes of open host menus, and what the host's constructor and destructor
// bodies do with the menu fixes in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fakes/UI.h"
#include "host/GameAddresses.h"
#include "menus/MenuFixFixture.h"
#include "model/TextEditBox.h"
#include "model/TextEditMenu.h"
#include "patch/HookSite.h"

namespace MenuFixTest {
namespace {

namespace Boxes = HostSim::TextEditBoxes;
namespace Flow = HostSim::MenuFlow;
using Key = TextEditBox::Key;

std::string Text(const BSStringT& s) { return s.c_str() ? s.c_str() : ""; }
std::string Shown(const char* display) {
    std::string out;
    for (const char* p = display; p && *p; ++p) out += *p == 0x7F ? std::string("^") : std::string(1, *p);
    return out;
}

class TextEditBoxes : public Fixture {
protected:
    // A box of the program's, its text and cursor set as a case says.
    TextEditBox* Box(const char* text, uint32_t cursor, int32_t limit = TextEditBox::kNoLimit) {
        auto* box = new TextEditBox();
        box->text.Set(text);
        box->cursor = cursor;
        box->limit = limit;
        boxes_.push_back(box);
        return box;
    }
    void TearDown() override {
        for (TextEditBox* box : boxes_) delete box;
        Fixture::TearDown();
    }
    std::vector<TextEditBox*> boxes_;
};

TEST_F(TextEditBoxes, Keys) {
    struct Case {
        const char* name;
        const char* text;
        uint32_t cursor;
        std::vector<uint32_t> keys;
        const char* textAfter;
        uint32_t cursorAfter;
    } cases[] = {
        {"backspace", "abc", 3, {Key::kBackspace}, "ab", 2},
        {"left, then delete", "abc", 3, {Key::kLeft, Key::kDelete}, "ab", 2},
        {"home, then end", "abc", 0, {Key::kHome, Key::kEnd}, "abc", 3},
        {"end from the start", "abc", 0, {Key::kEnd}, "abc", 3},
        {"backspace at the start", "abc", 0, {Key::kBackspace}, "abc", 0},
        {"left at the start", "abc", 0, {Key::kLeft}, "abc", 0},
        {"right at the end", "abc", 3, {Key::kRight}, "abc", 3},
        {"delete at the end", "abc", 3, {Key::kDelete}, "abc", 3},
        {"right", "abc", 1, {Key::kRight}, "abc", 2},
        {"up, down and the two unused keys", "abc", 1, {Key::kUp, Key::kDown, 0x80000009, 0x8000000A}, "abc", 1},
        {"typing inside", "abc", 1, {'x'}, "axbc", 2},
        {"typing into an empty box", "", 0, {'h', 'i'}, "hi", 2},
        {"a key's low byte is typed", "", 0, {0x12345678, 0x8000000B}, "x\x0B", 2},
        // Nothing went in, so the cursor stays: moving on would leave it past the
        // text, where every later key is dropped.
        {"a zero byte", "abc", 1, {0x00000100, 'x'}, "axbc", 2},
        {"a cursor past the end", "abc", 5, {'x'}, "abc", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditBox* box = Box(c.text, c.cursor);
        for (uint32_t key : c.keys) box->HandleKey(key);
        EXPECT_EQ(Text(box->text), c.textAfter);
        EXPECT_EQ(box->cursor, c.cursorAfter);
    }
    EXPECT_TRUE(Boxes::FitsCandidates().empty());  // no limit: nothing offered
}

TEST_F(TextEditBoxes, TheFitTestDecidesWithALimit) {
    TextEditBox* box = Box("abc", 1, 10);
    Boxes::SetFitsAnswer(false);
    box->HandleKey('x');
    EXPECT_EQ(Text(box->text), "abc");
    EXPECT_EQ(box->cursor, 1u);
    Boxes::SetFitsAnswer(true);
    box->HandleKey('x');
    EXPECT_EQ(Text(box->text), "axbc");
    TextEditBox* empty = Box("", 0, 10);
    empty->HandleKey('q');  // one character offered: the empty box is not skipped
    EXPECT_EQ(Boxes::FitsCandidates(), (std::vector<std::string>{"axbc", "axbc", "q"}));
    EXPECT_EQ(Text(empty->text), "q");
}

TEST_F(TextEditBoxes, DisplayWithTheCursorGlyph) {
    TextEditBox* box = Box("abc", 1);
    EXPECT_EQ(Shown(box->BuildDisplayText()), "abc");  // inactive: the text alone
    box->SetActive(true);
    box->cursor = 1;
    box->glyph = 0;
    EXPECT_EQ(Shown(box->BuildDisplayText()), "a^bc");
    box->glyph = 1;
    EXPECT_EQ(box->BuildDisplayText(), std::string("a|bc"));
    box->cursor = 9;  // beyond the end: no glyph
    EXPECT_EQ(box->BuildDisplayText(), std::string("abc"));
    TextEditBox* empty = Box("", 0);
    EXPECT_EQ(empty->BuildDisplayText(), nullptr);
    box->SetActive(false);
}

TEST_F(TextEditBoxes, ActivationMakesABoxCurrentForItsKind) {
    TextEditBox* first = Box("one", 0);
    TextEditBox* second = Box("two", 0);
    TextEditBox* tileBox = Box("tile", 0);
    tileBox->kind = TextEditBox::kTileBox;
    first->SetActive(true);
    EXPECT_EQ(first->cursor, 3u);
    first->cursor = 1;
    first->SetActive(true);  // already active: the cursor stays
    EXPECT_EQ(first->cursor, 1u);
    EXPECT_EQ(TextEditBox::GetActive(), first);
    second->SetActive(true);
    EXPECT_EQ(TextEditBox::GetActive(), second);
    first->SetActive(false);  // not current any more: leaves the static alone
    EXPECT_EQ(TextEditBox::GetActive(), second);
    tileBox->SetActive(true);
    EXPECT_EQ(TextEditBox::GetActive(), tileBox);  // a tile box first
    tileBox->HandleKey(Key::kDone);
    EXPECT_FALSE(tileBox->active);
    EXPECT_EQ(TextEditBox::GetActive(), second);
    second->Forget();
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
    second->SetActive(false);
}

TEST_F(TextEditBoxes, TheActiveTextAndTheLastShown) {
    EXPECT_STREQ(TextEditBox::GetActiveText(), "");
    EXPECT_FALSE(TextEditBox::SetActiveText("x"));
    auto* box = new TextEditBox();
    box->SetActive(true);
    EXPECT_TRUE(TextEditBox::SetActiveText("typed"));
    EXPECT_EQ(Text(box->text), "typed");
    EXPECT_EQ(box->cursor, 5u);
    EXPECT_EQ(Shown(box->display.c_str()), "typed^");  // rebuilt through the host's entry
    EXPECT_STREQ(TextEditBox::GetActiveText(), "typed");
    delete box;  // the destructor hook forgets it
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
    EXPECT_STREQ(TextEditBox::GetActiveText(), "typed");  // the last text shown
}

TEST_F(TextEditBoxes, StringsOfATileBoxAndOfAMenuBox) {
    Tile* tile = Make(nullptr, "field");
    HostSim::Tiles::SetValue(tile, TileTrait::String, "shown");
    TextEditBox* tileBox = Box("abc", 0);
    tileBox->kind = TextEditBox::kTileBox;
    tileBox->tile = tile;
    tileBox->display.Set("ab|c");
    EXPECT_STREQ(tileBox->GetString(0), "abc");
    EXPECT_STREQ(tileBox->GetString(1), "ab|c");
    EXPECT_STREQ(tileBox->GetString(2), "shown");  // no user0: the string trait
    EXPECT_STREQ(tileBox->GetString(3), "");
    HostSim::Tiles::SetValue(tile, TileTrait::User0, "zero");
    HostSim::Tiles::SetValue(tile, TileTrait::User0 + 1, "one");
    EXPECT_STREQ(tileBox->GetString(2), "zero");
    EXPECT_STREQ(tileBox->GetString(3), "one");
    EXPECT_STREQ(tileBox->GetString(4), "");
    EXPECT_EQ(tileBox->GetTile(), tile);
    TextEditBox* menuBox = Box("", 0);
    EXPECT_STREQ(menuBox->GetString(0), "");
    EXPECT_STREQ(menuBox->GetString(2), "");
    EXPECT_EQ(menuBox->GetTile(), nullptr);  // no menu with a box is open
}

TEST_F(TextEditBoxes, TheBoxesOfOpenHostMenusInTheirOrder) {
    TextEditBox* box = nullptr;
    Tile* tile = nullptr;
    EXPECT_FALSE(TextEditBox::FindInOpenMenu(&box, &tile));
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(tile, nullptr);
    // The text-edit menu comes last: the spell-making menu, opened too, is found first.
    for (uint32_t type : {1051u, 1041u}) Flow::Show(type);
    void* spellMaking = Flow::MenuOf(1041);
    EXPECT_TRUE(TextEditBox::FindInOpenMenu(&box, &tile));
    EXPECT_EQ(static_cast<void*>(box), Boxes::BoxOf(spellMaking));
    EXPECT_EQ(static_cast<void*>(tile), Boxes::TextTileOf(spellMaking));
    EXPECT_TRUE(TextEditBox::FindInOpenMenu(nullptr, &tile));
    Flow::CloseTop();
    void* textEdit = Flow::MenuOf(1051);
    EXPECT_TRUE(TextEditBox::FindInOpenMenu(&box, nullptr));
    EXPECT_EQ(static_cast<void*>(box), static_cast<uint8_t*>(textEdit) + 0x34);  // embedded
    TextEditBox probe;
    EXPECT_EQ(static_cast<void*>(probe.GetTile()), Boxes::TextTileOf(textEdit));
}

// An open menu whose box pointer is still null gives no box rather than a read
// through null; nor do the text commands' statics.
TEST_F(TextEditBoxes, AMenuWithoutItsBoxYet) {
    void* menu = Flow::MenuOf(1040);
    Boxes::Layout::Box* own = Boxes::BoxOf(menu);
    reinterpret_cast<TextEditBox*>(own)->SetActive(false);  // no longer current
    std::memset(static_cast<uint8_t*>(menu) + 0xA0, 0, 4);
    Flow::Show(1040);
    TextEditBox* box = reinterpret_cast<TextEditBox*>(1);
    Tile* tile = nullptr;
    EXPECT_FALSE(TextEditBox::FindInOpenMenu(&box, &tile));
    EXPECT_EQ(box, nullptr);
    EXPECT_NE(tile, nullptr);
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
    EXPECT_FALSE(TextEditBox::SetActiveText("x"));
    EXPECT_STREQ(TextEditBox::GetActiveText(), "");
    std::memcpy(static_cast<uint8_t*>(menu) + 0xA0, &own, 4);
}

TEST_F(TextEditBoxes, AnOpenMenusActiveBoxIsTheActiveOne) {
    Flow::Show(1048);
    auto* box = reinterpret_cast<TextEditBox*>(Boxes::BoxOf(Flow::MenuOf(1048)));
    EXPECT_EQ(TextEditBox::GetActive(), box);  // current since its menu activated it
    box->Forget();
    EXPECT_EQ(TextEditBox::GetActive(), box);  // found in its open menu, active
    box->active = 0;
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
}

// The host's bodies with the fixes in: the whole limit word is stored (no limit),
// and a box destroyed is no longer current.
TEST_F(TextEditBoxes, TheHostsBodies) {
    Boxes::Layout::Box* host = Boxes::MakeBox();
    EXPECT_EQ(host->limit, -1);
    EXPECT_EQ(host->active, 0);
    EXPECT_EQ(host->kind, 0);
    auto* box = reinterpret_cast<TextEditBox*>(host);
    box->SetActive(true);
    box->SetText("gone");
    EXPECT_EQ(TextEditBox::GetActive(), box);
    Boxes::DestroyBox(host);
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);
}

// The host's entries of the box and the text-edit rows entered as the host enters
// them: thiscall entries popping their argument, the display in EAX, the
// destructor's stores done after the box is forgotten, the menu's epilogue.
TEST_F(TextEditBoxes, TheRowsAtTheirSites) {
    using HostSim::Harness::Entry;
    using HostSim::Harness::Exit;
    using HostSim::Harness::RunSite;
    auto word = [](const void* p) { return reinterpret_cast<uint32_t>(p); };
    TextEditBox* box = Box("abc", 1);

    Exit out = CallHost(Host::TextEditBox::SetActive.address, {.ecx = word(box), .esi = 0x5151}, {1});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.EspDelta(), 4);
    EXPECT_EQ(box->active, 1);
    EXPECT_EQ(box->cursor, 3u);
    EXPECT_EQ(out.regs.esi, 0x5151u);
    EXPECT_EQ(TextEditBox::GetActive(), box);

    out = CallHost(Host::TextEditBox::HandleKey.address, {.ecx = word(box)}, {'d'});
    EXPECT_EQ(out.EspDelta(), 4);
    EXPECT_EQ(Text(box->text), "abcd");

    out = CallHost(Host::TextEditBox::RefreshDisplayText.address, {.ecx = word(box)}, {});
    EXPECT_EQ(out.EspDelta(), 0);
    EXPECT_EQ(out.regs.eax, word(box->display.c_str()));
    EXPECT_EQ(Shown(box->display.c_str()), "abcd^");

    // The destructor's site: the box in ESI forgotten, then its text's three stores of EDI.
    Boxes::Layout::Box* host = Boxes::MakeBox();
    auto* hostBox = reinterpret_cast<TextEditBox*>(host);
    hostBox->SetActive(true);
    ASSERT_EQ(TextEditBox::GetActive(), hostBox);  // the current menu box now
    Entry entry;
    entry.regs = {.eax = 0xA0A0, .ecx = 0xC0C0, .ebx = 0xB0B0, .esi = word(host), .edi = 0};
    std::memset(&host->text, 0x77, sizeof host->text);
    out = RunSite(Host::TextEditBox::Destroyed, entry, {Host::TextEditBox::DestroyedGoOn});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(TextEditBox::GetActive(), nullptr);  // no longer current, and the first box was replaced
    const std::vector<uint8_t> cleared(8, 0);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&host->text), reinterpret_cast<uint8_t*>(&host->text) + 8),
              cleared);
    EXPECT_EQ(out.regs.eax, 0xA0A0u);
    EXPECT_EQ(out.regs.ecx, 0xC0C0u);
    EXPECT_EQ(out.regs.ebx, 0xB0B0u);
    EXPECT_EQ(out.EspDelta(), 0);
    Boxes::DestroyBox(host);

    // The text-edit menu: its result string cleared at 0x587A0D; at 0x587AA8 the
    // remembered string forgotten and the host function left through its epilogue.
    BSStringT mine;
    mine.Set("old");
    TextEditMenu::ShowWithResult("Name", "", &mine);
    entry = Entry{};
    entry.regs = {.eax = 0xA0A0, .esi = 0x5151};
    out = RunSite(Host::TextEditMenu::ClearResult, entry, {Host::TextEditMenu::ClearResultGoOn});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_TRUE(mine.IsEmpty());
    EXPECT_EQ(out.regs.esi, 0x5151u);
    const uint32_t caller = kScratch + 0x100;
    ZEL::Patch::WriteNops(caller, 1);
    entry.stack = {0xEC, 0xE5, 1, 2, 3, 4, caller};  // ecx, esi, 16 bytes of locals, the return
    out = RunSite(Host::TextEditMenu::DoneEpilogue, entry, {caller});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ecx, 0xECu);
    EXPECT_EQ(out.regs.esi, 0xE5u);
    EXPECT_EQ(out.EspDelta(), 28);
    EXPECT_EQ(static_cast<void*>(TextEditMenu::GetResultString()), HostSim::UI::TextEditResultString());
    TextEditMenu::Close();  // the host's menu opened
}

// The host's key input of a menu with a box: its key handling, then its display.
TEST_F(TextEditBoxes, TheHostsKeyInputRunsTheProgramsBox) {
    Flow::Show(1036);
    void* menu = Flow::MenuOf(1036);
    for (uint32_t key : {uint32_t{'a'}, uint32_t{'c'}, uint32_t{Key::kLeft}, uint32_t{'b'}})
        Slots::CallSlot(menu, 12, key);
    EXPECT_EQ(Boxes::Describe(Boxes::BoxOf(menu)), "text \"abc\", cursor 2, display \"ab\\x7Fc\"");
    EXPECT_EQ(HostSim::Tiles::TextOf(Boxes::TextTileOf(menu), TileTrait::String), "ab\x7F" "c");
}

}  // namespace
}  // namespace MenuFixTest
