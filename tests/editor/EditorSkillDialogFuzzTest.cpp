// The Skill dialog read back with its use-value edits holding mutated texts and its
// combos any selection, none and past the end among them, then OK: nothing faults,
// the shown skill takes only what its controls chose, a combo with nothing chosen
// keeps its field, and every other skill stays as it was.
// BREVINT_FUZZ_SEED runs one seed again, BREVINT_FUZZ_CASES runs longer.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Submodule.h"
#include "editor/EditorData.h"
#include "editor/EditorSkillFixture.h"
#include "editor/EditorSkillTable.h"
#include "editor/SkillDialogDriving.h"
#include "host/EditorAddresses.h"
#include "support/FuzzSeed.h"
#include "support/Mutator.h"

namespace {

namespace Forms = HostSim::Editor::Forms;
namespace Control = HostSim::Editor::Control;
using EditorSkillTest::Fixture;
namespace Layout = HostSim::Editor::Layout;

const char kDataSet[] =
        "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
        "skill Skills.esp 000900 SmithingSkill 01000800\n"
        "skilluse SmithingSkill 2 2.5 0.125\n";

uint64_t RunSeed() { return Fuzz::PrintedRunSeed("skill dialog fuzzing"); }

class DialogFuzz : public Fixture {
protected:
    void TearDown() override {
        g_moduleHandle = Resources();
        Fixture::TearDown();
    }
    static HWND Open() {
        reinterpret_cast<void(__cdecl*)()>(EditorHost::SkillDialogOpening)();
        return *EditorHost::SkillDialogHandle;
    }
    static void Show(HWND dialog, const void* form) { EXPECT_TRUE(SkillDialogDriving::SelectInList(dialog, form)); }
    // Any selection of a combo: an item, none, or one past its end (which selects none).
    // The data of what stands selected then, or nullopt-like -2 for none.
    static int64_t Select(Fuzz::Mutator& mutator, HWND combo) {
        if (!combo) return -2;
        const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
        const LRESULT choices[] = {-1, 0, count - 1, count, count + 7, static_cast<LRESULT>(mutator.Below(count + 1))};
        SendMessageA(combo, CB_SETCURSEL, choices[mutator.Below(6)], 0);
        const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        return at < 0 ? -2 : static_cast<int64_t>(static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, at, 0)));
    }
};

// The bytes of a skill form that a read-back of another form must leave alone; its
// perk texts' strings are the editor's to keep and compare by text.
// The description and icon path (+0x14, +0x18) are the editor's generic fields, which
// its own read-back may set anew.
std::vector<uint8_t> Image(const Layout::Skill& skill) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&skill);
    std::vector<uint8_t> image(bytes, bytes + offsetof(Layout::Skill, perks));
    std::fill(image.begin() + offsetof(Layout::Skill, description), image.begin() + offsetof(Layout::Skill, bytes1C), 0);
    return image;
}
// The first skill is shown as the dialog opens and read back when another is chosen,
// its use values through the editor's own text of them (four decimals; what an
// earlier case typed, an infinity among them, need not come back): left out here.
std::vector<uint8_t> FirstShownImage(const Layout::Skill& skill) {
    std::vector<uint8_t> image = Image(skill);
    std::fill_n(image.begin() + offsetof(Layout::Skill, useValues), sizeof skill.useValues, 0);
    return image;
}

TEST_F(DialogFuzz, UseValueTextsAndComboSelectionsReadBack) {
    Load(kDataSet);
    Layout::Skill* smithing = Skill("SmithingSkill");
    ASSERT_NE(smithing, nullptr);
    std::vector<Layout::Skill*> skills;
    for (Layout::Skill& skill : Forms::Handler().skills) skills.push_back(&skill);
    skills.push_back(smithing);
    const std::vector<std::string> words = {"", "-", "1e39", "-1e39", "nan", "inf", "0x10", "1,5", "  7",
                                            "99999999999999999999", std::string(300, '9'), "\xFF", "%s%n"};
    const size_t cases = Fuzz::CasesFromEnvironment(60);
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < cases; ++i) {
        const uint64_t caseSeed = Fuzz::CaseSeed(RunSeed(), "skill dialog", i);
        Fuzz::Mutator mutator(caseSeed);
        mutator.SetDictionary(words);
        Layout::Skill* shown = mutator.OneIn(3) ? smithing : skills[mutator.Below(21)];
        std::vector<std::vector<uint8_t>> before;
        for (Layout::Skill* skill : skills) before.push_back(skill == skills[0] ? FirstShownImage(*skill) : Image(*skill));
        HWND dialog = Open();
        ASSERT_TRUE(dialog);
        Show(dialog, shown);
        std::string texts[2];
        for (int use = 0; use < 2; ++use) {
            texts[use] = mutator.OneIn(4) ? mutator.BadNumber() : mutator.Mutate("2.5000", 3);
            // Wine's edit control takes minutes over tens of thousands of characters; a
            // use value is typed by hand, so a few hundred are long enough.
            if (texts[use].size() > 600) texts[use].resize(600);
            SetDlgItemTextA(dialog, 1047 + use, texts[use].c_str());
        }
        const bool extra = shown == smithing;
        const int64_t actorValue = Select(mutator, GetDlgItem(dialog, Control::ActorValue));
        const int64_t attribute = Select(mutator, GetDlgItem(dialog, Control::Attribute));
        const int64_t specialization = Select(mutator, GetDlgItem(dialog, Control::Specialization));
        const Layout::Skill old = *shown;
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        std::string wrong;
        for (size_t s = 0; s < skills.size(); ++s)
            if (skills[s] != shown && (s == 0 ? FirstShownImage(*skills[s]) : Image(*skills[s])) != before[s]) {
                const std::vector<uint8_t> now = s == 0 ? FirstShownImage(*skills[s]) : Image(*skills[s]);
                size_t at = 0;
                while (now[at] == before[s][at]) ++at;
                wrong += "skill " + std::to_string(s) + " changed at +" + std::to_string(at) + "; ";
            }
        if (!extra && shown->actorValue != old.actorValue) wrong += "a built-in skill's actor value changed; ";
        if (extra && actorValue == -2 && shown->actorValue != old.actorValue) wrong += "none chosen changed the actor value; ";
        if (extra && actorValue != -2 && shown->actorValue != static_cast<uint32_t>(actorValue))
            wrong += "the actor value is not the one chosen; ";
        if (attribute == -2 && shown->attribute != old.attribute) wrong += "none chosen changed the attribute; ";
        if (specialization == -2 && shown->specialization != old.specialization)
            wrong += "none chosen changed the specialization; ";
        if (specialization != -2 && shown->specialization != static_cast<uint32_t>(specialization))
            wrong += "the specialization is not the one chosen; ";
        if (!wrong.empty()) {
            ADD_FAILURE() << wrong << "BREVINT_FUZZ_SEED=" << RunSeed() << " case seed " << caseSeed << " skill "
                          << (std::find(skills.begin(), skills.end(), shown) - skills.begin()) << " texts " << Fuzz::Shown(texts[0], 80) << " | "
                          << Fuzz::Shown(texts[1], 80) << " selections " << actorValue << " " << attribute << " "
                          << specialization;
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("skill dialog: %zu read-backs in %.2f s, %.0f a second\n", cases, seconds, cases / seconds);
}

// Kept: with nothing chosen in the attribute and specialization combos, OK once stored
// the combos' error answer (0xFFFFFFFF) in both fields.
TEST_F(DialogFuzz, NothingChosenKeepsTheAttributeAndTheSpecialization) {
    Load(kDataSet);
    Layout::Skill* smithing = Skill("SmithingSkill");
    ASSERT_NE(smithing, nullptr);
    Layout::Skill& blade = Forms::Handler().skills[2];
    for (Layout::Skill* skill : {&blade, smithing}) {
        SCOPED_TRACE(skill == smithing ? "an extra skill" : "a built-in skill");
        HWND dialog = Open();
        ASSERT_TRUE(dialog);
        Show(dialog, skill);
        const uint32_t attribute = skill->attribute, specialization = skill->specialization;
        SendMessageA(GetDlgItem(dialog, Control::Attribute), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SendMessageA(GetDlgItem(dialog, Control::Specialization), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        EXPECT_EQ(skill->attribute, attribute);
        EXPECT_EQ(skill->specialization, specialization);
    }
}

}  // namespace
