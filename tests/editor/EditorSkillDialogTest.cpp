// The Skill dialog from the submodule's template under the editor's procedure,
// driven by messages to its controls as an author's clicks and typing send them:
// a built-in skill and an extra one shown and read back, " NONE ", the actor
// value kept where nothing is chosen, the skill combos by their flags, and a
// dialog that cannot be made.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "EditorXSkills.h"
#include "ExtraSkills.h"
#include "core/Submodule.h"
#include "editor/EditorData.h"
#include "editor/EditorPeer.h"
#include "editor/EditorSkillFixture.h"
#include "editor/EditorSkillTable.h"
#include "editor/SkillDialogDriving.h"
#include "host/EditorAddresses.h"

namespace {

namespace Forms = HostSim::Editor::Forms;
namespace Control = HostSim::Editor::Control;
namespace XS = ZEL::XSkills;
using EditorSkillTest::Fixture;
namespace Layout = HostSim::Editor::Layout;

// Smithing and Cooking are the two skill tokens the combos list once kDataSet is loaded. kNone is
// the data FillSkillCombo gives the " NONE " item.
constexpr uint32_t kSmithing = 0x01000800, kCooking = 0x01000801, kNone = 0xFFFFFFFF;
const char kDataSet[] =
        "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
        "skill Skills.esp 000900 SmithingSkill 01000800\n"
        "skilluse SmithingSkill 2 2.5 0.125\n";

// Drives the real dialog through window messages. Each helper reads or sets a control the way a
// click or typing would, without a message loop.
class Dialog : public Fixture {
protected:
    void TearDown() override {
        // Some tests swap g_moduleHandle for another template; it is put back here, before the
        // base teardown destroys the dialog and clears data.
        g_moduleHandle = Resources();
        Fixture::TearDown();
    }
    HWND Open() {
        // Runs the editor's own opening routine, then reads the handle where that routine stores
        // it. A null handle fails the test but is still returned.
        reinterpret_cast<void(__cdecl*)()>(EditorHost::SkillDialogOpening)();
        HWND dialog = *EditorHost::SkillDialogHandle;
        EXPECT_TRUE(dialog);
        return dialog;
    }
    // The list's item of the form selected, as a click on it does.
    static void Show(HWND dialog, const void* form) { ASSERT_TRUE(SkillDialogDriving::SelectInList(dialog, form)); }
    // Sends the BN_CLICKED notification a click would send, with the control's window as lParam.
    // For IDOK this reads the controls back into the shown form.
    static void Click(HWND dialog, int id) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    // Reads at most 255 characters; a missing control leaves the text empty.
    static std::string Text(HWND dialog, int id) {
        char text[256] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
    // A combo's items by their data, as a set (the actor-value choice sorts by text).
    static std::set<uint32_t> Data(HWND combo) {
        std::set<uint32_t> data;
        for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i)
            data.insert(static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
        return data;
    }
    static uint32_t Selected(HWND combo) {
        const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        // With nothing selected this returns kNone - 1, so "no selection" never equals the " NONE
        // " item's data.
        return at < 0 ? kNone - 1 : static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, at, 0));
    }
    // Selects each item whose data matches, and nothing when none does. CB_SETCURSEL sends no
    // selection notification, so only the read-back on OK sees the choice.
    static void Choose(HWND combo, uint32_t data) {
        for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i)
            if (static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data)
                SendMessageA(combo, CB_SETCURSEL, i, 0);
    }
    // The 21 actor values 12 through 32 that a combo lists for the built-in skills when its flags
    // keep them.
    static std::set<uint32_t> BuiltinSkills() {
        std::set<uint32_t> values;
        for (uint32_t av = 12; av <= 32; ++av) values.insert(av);
        return values;
    }
};

TEST_F(Dialog, ABuiltInSkillShowsItsOwnActorValueAndItsLabelledUseValues) {
    Load(kDataSet);
    HWND dialog = Open();
    // skills[2] is Blade in the handler's built-in table. Its actor value is 14, and its second
    // use has no action.
    Layout::Skill& blade = Forms::Handler().skills[2];
    blade.useValues[0] = 0.625f;
    blade.useValues[1] = 0.0f;
    Show(dialog, &blade);
    HWND combo = GetDlgItem(dialog, Control::ActorValue);
    std::set<uint32_t> choices = BuiltinSkills();
    // Flags 1 fill the combo with " NONE ", all built-ins and both tokens. For a built-in form the
    // combo shows its own value but is disabled.
    choices.insert({kNone, kSmithing, kCooking});
    EXPECT_EQ(Data(combo), choices) << "flags 1: \" NONE \", the built-in skills, the skill tokens";
    EXPECT_EQ(Selected(combo), 14u);
    EXPECT_FALSE(Enabled(dialog, Control::ActorValue));
    // 1045 and 1046 label the two uses, and 1047 and 1048 hold their values to four decimals:
    // 0.625 shows as "0.6250". A use with no action gets an empty label and an empty, disabled
    // box.
    EXPECT_EQ(Text(dialog, 1045), "Successful Attack");
    EXPECT_EQ(Text(dialog, 1047), "0.6250");
    EXPECT_TRUE(Enabled(dialog, 1047));
    EXPECT_EQ(Text(dialog, 1046), "") << "Blade's second use has no action";
    EXPECT_EQ(Text(dialog, 1048), "");
    EXPECT_FALSE(Enabled(dialog, 1048));
    EXPECT_EQ(Selected(GetDlgItem(dialog, Control::Attribute)), blade.attribute);
    EXPECT_EQ(Selected(GetDlgItem(dialog, Control::Specialization)), blade.specialization);

    // The typed value and the new attribute and specialization rows are set without notifications,
    // so OK must read them from the controls.
    SetDlgItemTextA(dialog, 1047, "0.75");
    SendMessageA(GetDlgItem(dialog, Control::Attribute), CB_SETCURSEL, 3, 0);
    SendMessageA(GetDlgItem(dialog, Control::Specialization), CB_SETCURSEL, 2, 0);
    // Only lines from the OK click count. A built-in form never switches actor value, so nothing
    // is logged.
    log_.Clear();
    Click(dialog, IDOK);
    EXPECT_EQ(blade.useValues[0], 0.75f);
    EXPECT_EQ(blade.useValues[1], 1.0f) << "a use without an action reads back as 1.0";
    EXPECT_EQ(blade.actorValue, 14u);
    EXPECT_EQ(blade.attribute, 3u);
    EXPECT_EQ(blade.specialization, 2u);
    EXPECT_TRUE(Lines().empty()) << "no switch";
}

TEST_F(Dialog, AnExtraSkillChoosesAmongNoneAndTheSkillTokens) {
    Load(kDataSet);
    // Looked up before opening; if the data set made no SmithingSkill, Skill fails the test and
    // returns null.
    Layout::Skill* smithing = Skill("SmithingSkill");
    HWND dialog = Open();
    Show(dialog, smithing);
    HWND combo = GetDlgItem(dialog, Control::ActorValue);
    // An extra skill's combo offers " NONE " and the two tokens but no built-ins, and it stays
    // enabled.
    EXPECT_EQ(Data(combo), (std::set<uint32_t>{kNone, kSmithing, kCooking}));
    EXPECT_EQ(Selected(combo), kSmithing);
    EXPECT_TRUE(Enabled(dialog, Control::ActorValue));
    // An extra skill's uses have no action labels, and both values are shown and editable.
    for (int id : {1045, 1046}) EXPECT_EQ(Text(dialog, id), "");
    EXPECT_EQ(Text(dialog, 1047), "2.5000");
    EXPECT_EQ(Text(dialog, 1048), "0.1250");
    EXPECT_TRUE(Enabled(dialog, 1047) && Enabled(dialog, 1048));
    EXPECT_EQ(Selected(GetDlgItem(dialog, Control::Specialization)), 2u);

    struct Case {
        uint32_t choice;
        const char* value2;
        float use2;
    };
    // The cases run in order on one form. The first switches Smithing to Cooking, so the second
    // starts from Cooking and switches it to none. The text "0" reads back as 0.
    for (const Case& c : {Case{kCooking, "3.25", 3.25f}, Case{kNone, "0", 0.0f}}) {
        SCOPED_TRACE(c.choice);
        dialog = Open();
        Show(dialog, smithing);
        // old is read right before the change, along with its ExtraSkill if any. The expected
        // Found line and pointer therefore follow from what the previous case left.
        const uint32_t old = smithing->actorValue;
        XS::ExtraSkill* oldSkill = XS::GetExtraSkill(old);
        Choose(GetDlgItem(dialog, Control::ActorValue), c.choice);
        SetDlgItemTextA(dialog, 1048, c.value2);
        log_.Clear();
        // Lines carry their level and function, as the expected strings spell them out.
        EditorSkillTest::LevelledLog log;
        Click(dialog, IDOK);
        EXPECT_EQ(smithing->actorValue, c.choice);
        EXPECT_EQ(smithing->useValues[1], c.use2);
        char switching[160], reset[96], found[96];
        std::snprintf(switching, sizeof switching,
                      "[Message] [ZEL::XSkills::TESSkillEx::GetFromDialogEx] Switching skill from %08X to %08X for "
                      "'SmithingSkill' (02000900)",
                      old, c.choice);
        std::snprintf(reset, sizeof reset, "[Debug Msg] [ZEL::XSkills::ResetExtraSkill] ResetExtraSkill %08X", old);
        std::vector<std::string> expected = {switching, reset};
        // ResetExtraSkill logs the Found line only when the old actor value still has an
        // ExtraSkill. The pointer prints as eight hex digits, which fits this 32-bit process.
        if (oldSkill) {
            std::snprintf(found, sizeof found, "[Debug Msg] [ZEL::XSkills::ResetExtraSkill] Found extra %08X, resetting data",
                          reinterpret_cast<uint32_t>(oldSkill));
            expected.push_back(found);
        }
        EXPECT_EQ(log.Lines(), expected);
        EXPECT_EQ(XS::GetExtraSkill(old), oldSkill) << "the old ExtraSkill stays until the next clear";
    }
}

// Without the choice, or with nothing chosen in it, the skill keeps its actor value.
TEST_F(Dialog, NothingChosenKeepsTheActorValue) {
    // Case 1 uses the test executable's own resources, whose template has no actor-value combo.
    // Case 2 keeps the submodule's template but puts Smithing's token at group 1.0, outside the
    // skill group, so the combo has no Smithing item to select.
    struct Case {
        const char* what;
        bool submodulesTemplate;
        float group;  // of Smithing's token when the dialog opens
    };
    for (const Case& c : {Case{"a template without the choice", false, 2.0f},
                          Case{"a token that left the skill group", true, 1.0f}}) {
        SCOPED_TRACE(c.what);
        Load(kDataSet);
        Layout::Skill* smithing = Skill("SmithingSkill");
        reinterpret_cast<Layout::Token*>(Form(kSmithing))->group = c.group;
        g_moduleHandle = c.submodulesTemplate ? Resources() : GetModuleHandleA(nullptr);
        HWND dialog = Open();
        EXPECT_EQ(GetDlgItem(dialog, Control::ActorValue) != nullptr, c.submodulesTemplate);
        Show(dialog, smithing);
        // kNone - 1 is Selected's result for no selection.
        if (c.submodulesTemplate) EXPECT_EQ(Selected(GetDlgItem(dialog, Control::ActorValue)), kNone - 1) << "none";
        log_.Clear();
        Click(dialog, IDOK);
        EXPECT_EQ(smithing->actorValue, kSmithing);
        EXPECT_TRUE(Lines().empty()) << ::testing::PrintToString(Lines());
        // Each case loads the data set again, so each clears it before the next.
        HostSim::Editor::Data::Clear();
    }
}

// A built-in form whose row lies off the label table is shown and read as an extra skill's.
TEST_F(Dialog, ABuiltInFormOffTheLabelTableShowsItsUseValuesAsAnExtraSkills) {
    // skills[0] is Armorer, given Smithing's actor value, which has no row in the label table. No
    // data set is loaded, so no ExtraSkill exists for it.
    Layout::Skill& armorer = Forms::Handler().skills[0];
    armorer.actorValue = kSmithing;
    armorer.useValues[0] = 4.0f;
    armorer.useValues[1] = 5.0f;
    // The dialog opens on the first skill of its list, so no Show is needed.
    HWND dialog = Open();  // the first skill, Armorer, shown
    for (int id : {1045, 1046}) EXPECT_EQ(Text(dialog, id), "");
    EXPECT_EQ(Text(dialog, 1047), "4.0000");
    EXPECT_EQ(Text(dialog, 1048), "5.0000");
    EXPECT_TRUE(Enabled(dialog, 1047) && Enabled(dialog, 1048));
    // The typed "6" reads back as 6.0 through the extra skill's path, while the actor value stays
    // as set.
    SetDlgItemTextA(dialog, 1048, "6");
    Click(dialog, IDOK);
    EXPECT_EQ(armorer.useValues[1], 6.0f);
    EXPECT_EQ(armorer.actorValue, kSmithing) << "a built-in form's actor value is never chosen";
}

TEST_F(Dialog, TheSkillCombosListByTheirFlags) {
    Load(kDataSet);
    // Cooking's node stays in the peer's map without a token, so FillSkillCombo skips it and only
    // Smithing follows the built-ins.
    HostSim::Editor::Peer::DropToken(kCooking);  // a node without a token: passed over
    HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 *EditorHost::MainWindowHandle, nullptr, nullptr, nullptr);
    ASSERT_TRUE(combo);
    struct Case {
        uint32_t flags;
        bool none, builtin;
    };
    // Bit 0 adds " NONE " first, and bit 1 leaves out the 21 built-ins. Flags 3 thus give " NONE "
    // and then Smithing.
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, false, false}, Case{3, true, false}}) {
        SCOPED_TRACE(c.flags);
        // A leftover item is added before each fill and must be gone afterwards, so the fill
        // empties the combo first.
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("left from before"));
        XS::FillSkillCombo(combo, c.flags);
        std::vector<uint32_t> data;
        for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i)
            data.push_back(static_cast<uint32_t>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
        std::vector<uint32_t> expected;
        if (c.none) expected.push_back(kNone);
        if (c.builtin)
            for (uint32_t av = 12; av <= 32; ++av) expected.push_back(av);
        expected.push_back(kSmithing);
        EXPECT_EQ(data, expected);
        char text[32] = {};
        // Item 0's text checks the order: " NONE " when asked for, else Armorer as the first
        // built-in, else the Smithing token.
        SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, c.none ? " NONE " : c.builtin ? "Armorer" : "Smithing");
    }
    DestroyWindow(combo);
}

TEST_F(Dialog, ADialogThatCannotBeMadeLogsTheSystemsNumberAndText) {
    struct Case {
        const char* what;
        HMODULE module;
        HWND parent;
        std::set<DWORD> errors;  // Windows says a missing template's name is not found, Wine its data
    };
    const HWND mainWindow = *EditorHost::MainWindowHandle;
    // 0x7654 is simply a value that names no window. The peer module is loaded but holds no
    // template 161.
    const Case cases[] = {
            {"a parent that is no window", Resources(), reinterpret_cast<HWND>(0x7654), {ERROR_INVALID_WINDOW_HANDLE}},
            {"a module without template 161", Peer(), mainWindow,
             {ERROR_RESOURCE_NAME_NOT_FOUND, ERROR_RESOURCE_DATA_NOT_FOUND}}};
    const std::string head = "[Fatal Error] [ZEL::XSkills::TESSkillEx::OpenDialog] Could not open Skill dialog.  "
                             "Last error is #";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the module and the main window handle are swapped. The window handle is restored
        // before any ASSERT can leave the loop; the module is restored in TearDown.
        g_moduleHandle = c.module;
        *EditorHost::MainWindowHandle = c.parent;
        std::vector<std::string> lines;
        {
            EditorSkillTest::LevelledLog log;
            // Called directly rather than through Open, because a null handle is expected here.
            reinterpret_cast<void(__cdecl*)()>(EditorHost::SkillDialogOpening)();
            lines = log.Lines();
        }
        *EditorHost::MainWindowHandle = mainWindow;
        EXPECT_EQ(*EditorHost::SkillDialogHandle, nullptr);
        ASSERT_EQ(lines.size(), 1u);
        // rfind at position 0 checks only that the line begins with head.
        ASSERT_EQ(lines[0].rfind(head, 0), 0u) << lines[0];
        // Parses the decimal number after the head, up to the first non-digit: "#1400, '...'"
        // gives 1400.
        const DWORD error = std::strtoul(lines[0].c_str() + head.size(), nullptr, 10);
        EXPECT_TRUE(c.errors.count(error)) << error;
        char* system = nullptr;
        // The system's own text for that number, allocated by FormatMessageA and freed with
        // LocalFree. Its trailing CR and LF are trimmed, because the logged text has none.
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0,
                       reinterpret_cast<char*>(&system), 0, nullptr);
        ASSERT_TRUE(system) << "the system has a text for it";
        std::string text = system;
        LocalFree(system);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        EXPECT_EQ(lines[0], head + std::to_string(error) + ", '" + text + "'.");
    }
}

}  // namespace
