// The editor's Skill dialog on real controls, unpatched: its opening through the
// editor's menu code, the editor's dialog procedure over a selection, OK and
// Cancel, the skill form's dialog slots, the skill combos of NPCs and books, the
// skill list's fill, and the editor's helpers the program calls.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "editor/EditorDialogProc.h"
#include "editor/EditorSimFixture.h"
#include "editor/EditorSkillTable.h"
#include "host/EditorAddresses.h"
#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

namespace Layout = HostSim::Editor::Layout;
namespace Forms = HostSim::Editor::Forms;
namespace Control = HostSim::Editor::Control;
using HostSim::Harness::Registers;

// Distinct values go in at entry so that ExpectKept can tell, at the exit, whether the code under
// test gave back each register it was handed.
const Registers kRegs{0xA1, 0, 0, 0xB2, 0xB3, 0xB4, 0xB5};

// Each test starts with the simulator set up and its windows started. TearDown destroys any Skill
// dialog still open and every control Child made before the simulator's own teardown, so no window
// outlives its test.
class EditorDialogs : public EditorSim {
protected:
    void SetUp() override {
        EditorSim::SetUp();
        StartWindows();
    }
    void TearDown() override {
        // The dialog is found through the editor's own global, so a test that stops before OK or
        // Cancel still leaves no dialog for the next test.
        if (HWND open = *EditorHost::SkillDialogHandle) DestroyWindow(open);
        for (HWND child : children_) DestroyWindow(child);
        EditorSim::TearDown();
    }

    // The Skill dialog as the editor's menu command opens it.
    HWND Open() {
        // Runs the editor's menu code from its entry with no stack arguments and returns whatever
        // the global then holds. That is null if the run failed, which is why callers assert on
        // the handle.
        HostSim::Harness::Exit exit = Enter(EditorHost::SkillDialogOpening, kRegs, {});
        EXPECT_TRUE(exit.caught) << exit.Describe();
        return *EditorHost::SkillDialogHandle;
    }
    HWND Child(const char* cls, DWORD style) {
        // The controls are children of the editor's main window and have no WS_VISIBLE, since the
        // tests only read their contents.
        HWND child = CreateWindowExA(0, cls, "", WS_CHILD | style, 0, 0, 200, 200, *EditorHost::MainWindowHandle,
                                     nullptr, nullptr, nullptr);
        children_.push_back(child);
        return child;
    }
    // The buffer starts zeroed, so a missing control or one with no text reads as an empty string;
    // longer texts are cut to 255 characters.
    static std::string Text(HWND dialog, int id) {
        char text[256] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    static void Select(HWND list, int index) {
        LVITEMA item{};
        // Selecting and focusing an item makes the list view notify its parent. That notification
        // is how the dialog's procedure sees the selection move in the OK/Cancel test.
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    }
    // Returns pairs of text and item data in the combo's display order, so a sorted combo returns
    // them sorted. Texts are cut at 63 characters.
    static std::vector<std::pair<std::string, uint32_t>> Items(HWND combo) {
        std::vector<std::pair<std::string, uint32_t>> items;
        for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
            char text[64] = {};
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.emplace_back(text, static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
        }
        return items;
    }
    static uint32_t SelectedData(HWND combo) {
        const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        // With no selection, CB_GETCURSEL answers CB_ERR (-1). This maps it to 0xFFFFFFFF, the
        // same data the " NONE " item carries.
        return selected < 0 ? 0xFFFFFFFF : static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, selected, 0));
    }

    std::vector<HWND> children_;
};

TEST_F(EditorDialogs, TheMenuCodeOpensTheEditorsOwnDialogOnceAndActivatesItAfter) {
    ASSERT_EQ(*EditorHost::SkillDialogHandle, nullptr);
    // The first run stops at the opening code's end marker, where registers and stack can be
    // checked before anything returns.
    HostSim::Harness::Exit atEnd = Enter(EditorHost::SkillDialogOpening, kRegs, {}, {EditorHost::SkillDialogOpeningEnd});
    ASSERT_TRUE(atEnd.caught) << atEnd.Describe();
    ExpectKept(atEnd, kRegs);
    EXPECT_EQ(atEnd.EspDelta(), 0) << "the 37 bytes leave the stack as they found it";
    HWND dialog = *EditorHost::SkillDialogHandle;
    ASSERT_TRUE(dialog);
    // The template comes from the test process's own module, that is the editor's. The submodule's
    // template in the next test is the one that has an actor-value control.
    EXPECT_EQ(reinterpret_cast<HMODULE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), GetModuleHandleA(nullptr))
            << "the editor's own template";
    EXPECT_EQ(GetDlgItem(dialog, Control::ActorValue), nullptr) << "no actor-value choice";
    EXPECT_EQ(GetParent(dialog), *EditorHost::MainWindowHandle);
    // A second entry while the global is set finds the open dialog. The handle stays the same, and
    // the call counts below cover both entries: one opening and one activation in all.
    HostSim::Harness::Exit again = Enter(EditorHost::SkillDialogOpening, kRegs, {});
    ASSERT_TRUE(again.caught) << again.Describe();
    EXPECT_EQ(again.EspDelta(), 4);
    EXPECT_EQ(*EditorHost::SkillDialogHandle, dialog) << "no second dialog";
    EXPECT_EQ(CallsOf("ActivateDialog"), 1u);
    EXPECT_EQ(CallsOf("OpenFormDialog"), 1u);
    // Cancel destroys the dialog, and the editor's code then clears the global; the OK path checks
    // the same in the next test.
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(*EditorHost::SkillDialogHandle, nullptr) << "a closed dialog clears the global";
}

// The submodule's template under the editor's procedure, as the program will open
// it: the procedure takes only a skill form's record.
TEST_F(EditorDialogs, TheSubmodulesTemplateRunsUnderTheEditorsProcedure) {
    // The module is loaded as a data file, so only its resources are used: template 161 comes from
    // it, while the dialog procedure is the editor's own at FormDialogProc.
    HMODULE edvorn = LoadLibraryExA(TestFiles::FromHost(Built::Edvorn()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(edvorn);
    using HostSim::Editor::DialogProc::FormDialogRecord;
    struct Case {
        FormDialogRecord record;
        int listed;
        size_t problems;
    };
    // A record of form type 11 whose last field is 0 lists the 21 built-in skills with no problem.
    // A record of type 12, or of type 11 with its last field 1, lists nothing and records exactly
    // one problem.
    for (const Case& c : {Case{{11, {}, 0}, 21, 0}, Case{{12, {}, 0}, 0, 1}, Case{{11, {}, 1}, 0, 1}}) {
        HWND dialog = CreateDialogParamA(
                edvorn, MAKEINTRESOURCEA(161), *EditorHost::MainWindowHandle,
                reinterpret_cast<DLGPROC>(static_cast<uintptr_t>(EditorHost::FormDialogProc.address)),
                reinterpret_cast<LPARAM>(&c.record));
        ASSERT_TRUE(dialog) << GetLastError();
        EXPECT_TRUE(GetDlgItem(dialog, Control::ActorValue)) << "the submodule's actor-value choice";
        EXPECT_EQ(SendMessageA(GetDlgItem(dialog, Control::SkillList), LVM_GETITEMCOUNT, 0, 0), c.listed);
        EXPECT_EQ(HostSim::GameData::Problems().size(), c.problems) << int(c.record.formType);
        // Problems are cleared after each case so that the next case counts only its own.
        HostSim::GameData::ClearProblems();
        DestroyWindow(dialog);
    }
    FreeLibrary(edvorn);
}

TEST_F(EditorDialogs, TheProcedureShowsTheSelectedSkillAndOKReadsItBack) {
    struct Case {
        int button;
        float athleticsUse;
        uint32_t athleticsAttribute;
    };
    // OK writes the edited use value and the attribute combo's index-3 item back to Athletics.
    // Cancel leaves the values that were set just before opening.
    for (const Case& c : {Case{IDOK, 0.5f, 3}, Case{IDCANCEL, 0.075f, 4}}) {
        SCOPED_TRACE(c.button == IDOK ? "OK" : "Cancel");
        // Athletics is reset at the start of each case, so the Cancel case starts from the same
        // 0.075 and 4 and does not inherit what OK wrote.
        Layout::Skill& armorer = Forms::Handler().skills[0];
        Layout::Skill& athletics = Forms::Handler().skills[1];
        athletics.useValues[0] = 0.075f;
        athletics.attribute = 4;
        HWND dialog = Open();
        ASSERT_TRUE(dialog);
        HWND list = GetDlgItem(dialog, Control::SkillList);
        EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 21);
        // On opening, the first row (Armorer) is selected and shown. Armorer has no second use, so
        // its second label is empty and that value's edit is disabled.
        EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
        EXPECT_EQ(Text(dialog, 1045), "Successful Repair");
        EXPECT_EQ(Text(dialog, 1047), "1.0000");
        EXPECT_EQ(Text(dialog, 1046), "");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1048))) << "Armorer has no second use";
        EXPECT_EQ(SelectedData(GetDlgItem(dialog, Control::Attribute)), armorer.attribute);

        // Calls are cleared so that the counts below cover only the change of selection. Moving to
        // row 1 first reads the dialog back into the old form, Armorer, then fills it from
        // Athletics.
        HostSim::GameData::ClearCalls();
        Select(list, 1);
        ASSERT_EQ(CallsOf("TESSkill::GetFromDialog"), 1u);
        EXPECT_EQ(HostSim::GameData::CallsOf("TESSkill::GetFromDialog")[0].object, &armorer) << "the old one read back";
        ASSERT_EQ(CallsOf("TESSkill::SetInDialog"), 1u);
        EXPECT_EQ(HostSim::GameData::CallsOf("TESSkill::SetInDialog")[0].object, &athletics);
        EXPECT_EQ(Text(dialog, 1045), "Running");
        EXPECT_EQ(Text(dialog, 1048), "0.0750");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1048)));

        SetDlgItemTextA(dialog, 1047, "0.5");
        SendMessageA(GetDlgItem(dialog, Control::Attribute), CB_SETCURSEL, 3, 0);
        // Whichever button is pressed, the dialog closes and the global is cleared, as the last
        // check of each case shows.
        SendMessageA(dialog, WM_COMMAND, c.button, 0);
        EXPECT_EQ(athletics.useValues[0], c.athleticsUse);
        EXPECT_EQ(athletics.attribute, c.athleticsAttribute);
        EXPECT_EQ(*EditorHost::SkillDialogHandle, nullptr);
    }
}

// A skill from another file whose actor value is a token has no row of labels, so both labels are
// empty and both value edits disabled. For every skill, a value edit is enabled exactly when its
// label has text.
TEST_F(EditorDialogs, ASkillsDialogSlotsShowItsUseValuesByItsRowOfLabels) {
    HWND dialog = Open();
    ASSERT_TRUE(dialog);
    // The extra skill's actor value is a token, which keeps it off the built-in rows.
    Layout::Skill* extra = Forms::NewSkill("Extra Values.esp", 0x960, "Smithing", false);
    extra->actorValue = 0x01000800;
    extra->useValues[0] = 3.0f;
    struct Case {
        const char* what;
        Layout::Skill* skill;
        const char* labels[2];
        const char* values[2];
    };
    const Case cases[] = {
            {"both uses", &Forms::Handler().skills[19], {"Sneak Step", "Sneak Attack"}, {"0.2500", "2.0000"}},
            {"one use", &Forms::Handler().skills[2], {"Successful Attack", ""}, {"0.6000", ""}},
            {"no row", extra, {"", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The skill form goes in the second register slot and the dialog is the one stack
        // argument. That argument is why EspDelta is 8: the return address plus the argument the
        // callee removes.
        const Registers regs{0, Word(c.skill), 0, 0xB2, 0xB3, 0xB4, 0xB5};
        HostSim::Harness::Exit filled = Enter(EditorHost::TESSkill_SetInDialog, regs, {Word(dialog)});
        ASSERT_TRUE(filled.caught) << filled.Describe();
        EXPECT_EQ(filled.EspDelta(), 8) << "removes the dialog argument";
        ExpectKept(filled, regs);
        for (int use = 0; use < 2; ++use) {
            EXPECT_EQ(Text(dialog, 1045 + use), c.labels[use]);
            EXPECT_EQ(Text(dialog, 1047 + use), c.values[use]);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 1047 + use)) != 0, *c.labels[use] != 0);
        }
        EXPECT_EQ(Text(dialog, Control::Description), c.skill->description ? c.skill->description : "");
        // Read back unchanged: a disabled use value keeps what it held.
        const float before[2] = {c.skill->useValues[0], c.skill->useValues[1]};
        HostSim::Harness::Exit read = Enter(EditorHost::TESSkill_GetFromDialog, regs, {Word(dialog)});
        ASSERT_TRUE(read.caught) << read.Describe();
        EXPECT_EQ(read.EspDelta(), 8);
        EXPECT_EQ(c.skill->useValues[0], before[0]);
        EXPECT_EQ(c.skill->useValues[1], before[1]);
    }
}

TEST_F(EditorDialogs, TheSkillCombosOfNPCsAndBooksHoldWhatTheEditorsFlagsAskFor) {
    Layout::NPC* trainer = Forms::NewNPC("Oblivion.esm", 0xB60, "Trainer", 2, 40);
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA60, "Book", 3);
    struct Case {
        const char* what;
        uint32_t entry, site, object, flags;
        size_t items;
        uint32_t selected;
    };
    // Flags 1 (the NPC's) add a " NONE " item with data 0xFFFFFFFF, giving 22 items where the book
    // has 21. The selected data, 14 and 15, are twelve above the 2 and 3 the forms were made with,
    // and the built-in skills' actor values start at 12, as GetSkillIndex shows below.
    const Case cases[] = {
            {"an NPC's trainer skill", 0x48CCE0, EditorHost::NPCSkillComboFill, Word(&trainer->ai), 1, 22, 14},
            {"a book's taught skill", 0x517220, EditorHost::BookSkillComboFill, Word(book), 0, 21, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND combo = Child("COMBOBOX", CBS_DROPDOWNLIST);
        const Registers regs{0, c.object, 0, 0xB2, 0xB3, 0xB4, 0xB5};
        // The first run stops at the fill's call site, so the two words the entry pushed can be
        // read off the stack top before the callee pops them.
        HostSim::Harness::Exit atCall = Enter(c.entry, regs, {Word(combo)}, {c.site});
        ASSERT_TRUE(atCall.caught && atCall.where == c.site) << atCall.Describe();
        EXPECT_EQ(std::vector<uint32_t>(atCall.stack.begin(), atCall.stack.begin() + 2),
                  (std::vector<uint32_t>{Word(combo), c.flags})) << "the combo and the flags pushed for the call";
        // The second run has no stop, so it runs the whole entry; its EspDelta of 8 shows the
        // combo argument removed as well as the return address.
        HostSim::Harness::Exit end = Enter(c.entry, regs, {Word(combo)});
        ASSERT_TRUE(end.caught) << end.Describe();
        EXPECT_EQ(end.EspDelta(), 8);
        ExpectKept(end, regs);
        const auto items = Items(combo);
        ASSERT_EQ(items.size(), c.items);
        if (c.flags & 1) {
            EXPECT_EQ(items[0], (std::pair<std::string, uint32_t>{" NONE ", 0xFFFFFFFF}));
        }
        EXPECT_EQ(items.back(), (std::pair<std::string, uint32_t>{"Speechcraft", 32}));
        EXPECT_EQ(SelectedData(combo), c.selected);
    }
}

TEST_F(EditorDialogs, TheSkillListIsFilledWithTheBuiltinSkillsFromItsSite) {
    HWND list = Child(WC_LISTVIEWA, LVS_REPORT);
    const Registers regs{0, 0, 0, 0xB2, 0xB3, 0xB4, 0xB5};
    // The run stops at the fill site to check the list view's handle in EBP, then runs again to
    // the end.
    HostSim::Harness::Exit atSite = Enter(0x445DE0, regs, {Word(list)}, {EditorHost::SkillListFill});
    ASSERT_TRUE(atSite.caught) << atSite.Describe();
    EXPECT_EQ(atSite.regs.ebp, Word(list)) << "the list view in EBP";
    HostSim::Harness::Exit end = Enter(0x445DE0, regs, {Word(list)});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4) << "a plain return: the caller removes the list view";
    ExpectKept(end, regs);
    // One row per built-in skill. Checking the first and last rows (0 and 20) against the
    // handler's skill array shows the rows in array order.
    ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 21);
    for (int i : {0, 20}) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(item.lParam, reinterpret_cast<LPARAM>(&Forms::Handler().skills[i])) << "the form as the item's data";
    }
}

TEST_F(EditorDialogs, TheEditorsHelpersMakeTheChoicesTheProgramMeets) {
    HWND dialog = Open();
    ASSERT_TRUE(dialog);
    // Numbers in edit controls, with the decimals asked for; a text that is no number reads 0.
    EditorHost::SetDlgItemFloat(dialog, 1047, 0.075f, 4);
    EXPECT_EQ(Text(dialog, 1047), "0.0750");
    for (const auto& [text, value] : {std::pair{"2.5", 2.5f}, std::pair{"", 0.0f}, std::pair{"x", 0.0f}}) {
        SetDlgItemTextA(dialog, 1047, text);
        EXPECT_EQ(EditorHost::GetDlgItemFloat(dialog, 1047), value) << text;
    }
    // A sorted combo: each item keeps its data; no selection answers -1.
    HWND combo = Child("COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT);
    EditorHost::ComboAddItem(combo, "b", 2, 1);
    EditorHost::ComboAddItem(combo, "a", 1, 1);
    EXPECT_EQ(Items(combo), (std::vector<std::pair<std::string, uint32_t>>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(EditorHost::ComboGetSelectedData(combo), 0xFFFFFFFFu);
    EditorHost::ComboSelectData(combo, 2);
    EXPECT_EQ(EditorHost::ComboGetSelectedData(combo), 2u);
    // Asking for data that no item holds drops the earlier selection instead of keeping it.
    EditorHost::ComboSelectData(combo, 7);
    EXPECT_EQ(EditorHost::ComboGetSelectedData(combo), 0xFFFFFFFFu) << "no item holds 7";
    // The built-in skills' rows, none off 12..32.
    EXPECT_EQ(EditorHost::GetSkillIndex(2, 12), 0);
    EXPECT_EQ(EditorHost::GetSkillIndex(2, 32), 20);
    EXPECT_EQ(EditorHost::GetSkillIndex(2, 33), -1);
    EXPECT_EQ(EditorHost::GetSkillIndex(2, 0x01000800), -1);
    EXPECT_STREQ(EditorHost::GetActorValueName(0x01000800), "Smithing") << "a token's name";
    EXPECT_STREQ(EditorHost::GetActorValueName(14), "Blade");
}

// Each case makes one call with an argument the editor does not expect and must record exactly one
// problem: ComboAddItem with 0 as its last argument, a list item made from zeroed memory, a member
// called on something that is no form, and GetSkillIndex asked for kind 1.
TEST_F(EditorDialogs, ACallThatGetsTheEditorsArgumentsWrongIsAProblem) {
    HWND combo = Child("COMBOBOX", CBS_DROPDOWNLIST);
    HWND list = Child(WC_LISTVIEWA, LVS_REPORT);
    uint8_t notAForm[0x20] = {};
    struct Case {
        const char* what;
        void (*call)(HWND combo, HWND list, void* notAForm);
    };
    const Case cases[] = {
            {"a combo item's last argument", [](HWND c, HWND, void*) { EditorHost::ComboAddItem(c, "a", 1, 0); }},
            {"a list item of no form", [](HWND, HWND l, void* f) {
                 EditorHost::ListViewInsertItem(l, static_cast<TESForm*>(f), 0, 0);
             }},
            {"a member without its form", [](HWND, HWND, void* f) {
                 EditorHost::TESForm_FinishSave(static_cast<TESForm*>(f));
             }},
            {"a skill row of another kind", [](HWND, HWND, void*) { EditorHost::GetSkillIndex(1, 12); }},
    };
    for (const Case& c : cases) {
        c.call(combo, list, notAForm);
        EXPECT_EQ(HostSim::GameData::Problems().size(), 1u) << c.what;
        HostSim::GameData::ClearProblems();
    }
}

}  // namespace
