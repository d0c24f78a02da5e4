// The Skill dialog's template as both submodules carry it: read back from each
// DLL's resources and parsed as the system reads a DIALOGEX, then compared with
// the dialog the editor expects, control by control.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

// One expected control: the 32-bit id as the template stores it, the class name (compared
// case-insensitively), the text, position and size in dialog units, and the window style.
struct Control {
    int32_t id;
    const char* cls;
    const char* text;
    int16_t x, y, w, h;
    uint32_t style;
};

// The dialog as the editor's code expects it, in creation order.
const Control kControls[] = {
    {-1, "Static", "Skills", 17, 7, 18, 8, 0x50020000},
    {-1, "Static", "Governing Attribute", 136, 18, 70, 8, 0x5000000C},
    {1156, "ComboBox", "", 135, 29, 86, 94, 0x50200002},
    {-1, "Static", "Specialization", 136, 48, 70, 8, 0x5000000C},
    {1157, "ComboBox", "", 135, 59, 86, 94, 0x50200002},
    {-1, "Static", "Actions", 227, 25, 31, 8, 0x5000000C},
    {-1, "Static", "Use Value", 312, 25, 35, 8, 0x5000000C},
    {1045, "Edit", "", 227, 36, 77, 12, 0x50800800},
    {1047, "Edit", "", 313, 36, 31, 12, 0x58010001},
    {1046, "Edit", "", 227, 52, 77, 12, 0x50800800},
    {1048, "Edit", "", 313, 52, 31, 12, 0x58010001},
    {1138, "Edit", "", 360, 28, 203, 51, 0x50A11044},
    {1, "Button", "OK", 282, 337, 50, 14, 0x50010001},
    {2, "Button", "Cancel", 371, 337, 50, 14, 0x50010000},
    {2064, "SysListView32", "", 11, 17, 111, 327, 0x5081000D},
    {-1, "Static", "Skill Description", 362, 18, 70, 8, 0x5000000C},
    {1044, "Button", "Select Texture File", 136, 118, 210, 17, 0x50010000},
    {-1, "Static", "", 136, 143, 209, 177, 0x50001004},
    {1058, "Button", "ICON", 138, 144, 206, 174, 0x58000F0B},
    {1139, "Edit", "", 360, 96, 203, 45, 0x50A11044},
    {-1, "Static", "Apprentice Perk Text", 362, 85, 70, 8, 0x5000000C},
    {1140, "Edit", "", 359, 155, 203, 45, 0x50A11044},
    {-1, "Static", "Journeyman Perk Text", 361, 146, 73, 8, 0x5000000C},
    {1141, "Edit", "", 358, 214, 203, 45, 0x50A11044},
    {-1, "Static", "Expert Perk Text", 360, 204, 70, 8, 0x5000000C},
    {1142, "Edit", "", 357, 272, 203, 45, 0x50A11044},
    {-1, "Static", "Master Perk Text", 359, 263, 70, 8, 0x5000000C},
    {-1, "Static", "Skill Image", 137, 108, 70, 8, 0x5000000C},
    {1018, "ComboBox", "", 136, 87, 86, 103, 0x50210102},
    {-1, "Static", "Actor Value", 137, 77, 38, 8, 0x50020000},
    {1023, "Button", "Auto-Calc", 233, 78, 47, 10, 0x40030003},
    {1024, "Button", "Uses", 233, 98, 32, 10, 0x40030003},
    {1025, "ComboBox", "", 265, 96, 72, 58, 0x40230102},
    {1026, "Button", "Misc", 292, 78, 31, 10, 0x40030003},
    {-1, "Button", "Extra", 228, 67, 117, 47, 0x40020207},
};

// One control as Parse reads it back; a class or text stored as an ordinal becomes a standard
// class name, or "#" plus the number.
struct ParsedControl {
    int32_t id;
    std::string cls, text;
    int16_t x, y, w, h;
    uint32_t style;
};

// The header fields the test checks; font and pointSize stay empty and zero unless the style
// carries DS_SETFONT.
struct ParsedDialog {
    uint32_t style = 0;
    int16_t cx = 0, cy = 0;
    std::string caption, font;
    uint16_t pointSize = 0;
    std::vector<ParsedControl> controls;
};

// A DIALOGEX, read field by field.
class Reader {
public:
    // start_ is kept only so AlignToDword can measure offsets from the template's start; nothing
    // checks bounds, so the caller must pass a whole template.
    explicit Reader(const uint8_t* data) : start_(data), at_(data) {}
    template <typename T>
    T Take() {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    // Reads UTF-16 units up to and including the terminating zero, narrowing each to a char, so
    // only ASCII text comes back unchanged.
    std::string Text() {
        std::string text;
        for (uint16_t c; (c = Take<uint16_t>()) != 0;) text += static_cast<char>(c);
        return text;
    }
    // A name or an ordinal: the standard control classes by their ordinals.
    std::string NameOrOrdinal() {
        // Peeks at the first unit without advancing, so a plain string is read by Text from its
        // first character.
        uint16_t first;
        std::memcpy(&first, at_, 2);
        if (first != 0xFFFF) return Text();
        at_ += 2;
        static const char* const kClasses[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
        const uint16_t ordinal = Take<uint16_t>();
        // Ordinals 0x80 to 0x85 index kClasses from 0: the pair 0xFFFF, 0x0082 gives "Static",
        // while 0xFFFF, 0x0090 gives "#144".
        return ordinal >= 0x80 && ordinal <= 0x85 ? kClasses[ordinal - 0x80] : "#" + std::to_string(ordinal);
    }
    // Rounds the offset up to a multiple of four: 37 becomes 40, and 40 stays 40.
    void AlignToDword() { at_ = start_ + ((at_ - start_ + 3) & ~3); }

private:
    const uint8_t* start_;
    const uint8_t* at_;
};

// Walks the header, then count items; it returns false only when the first two words are not 1 and
// 0xFFFF, and otherwise trusts the layout.
bool Parse(const uint8_t* data, ParsedDialog& dialog) {
    Reader r(data);
    if (r.Take<uint16_t>() != 1 || r.Take<uint16_t>() != 0xFFFF) return false;  // version, DIALOGEX signature
    r.Take<uint32_t>();                                                         // help id
    r.Take<uint32_t>();                                                         // extended style
    dialog.style = r.Take<uint32_t>();
    const uint16_t count = r.Take<uint16_t>();
    // Dialog x and y are read only to move past them.
    r.Take<int16_t>();
    r.Take<int16_t>();
    dialog.cx = r.Take<int16_t>();
    dialog.cy = r.Take<int16_t>();
    // Menu and window class are unchecked but must still be consumed, since both vary in length.
    r.NameOrOrdinal();  // menu
    r.NameOrOrdinal();  // class
    dialog.caption = r.Text();
    // Without DS_SETFONT no font block follows the caption, and the first item comes next.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = r.Take<uint16_t>();
        r.Take<uint16_t>();  // weight
        r.Take<uint8_t>();   // italic
        r.Take<uint8_t>();   // character set
        dialog.font = r.Text();
    }
    for (uint16_t i = 0; i < count; ++i) {
        // Each item starts on a four-byte boundary after the previous strings or creation data.
        r.AlignToDword();
        ParsedControl control{};
        r.Take<uint32_t>();  // help id
        r.Take<uint32_t>();  // extended style
        control.style = r.Take<uint32_t>();
        control.x = r.Take<int16_t>();
        control.y = r.Take<int16_t>();
        control.w = r.Take<int16_t>();
        control.h = r.Take<int16_t>();
        // The DIALOGEX id is 32 bits, so a stored 0xFFFFFFFF reads back as -1.
        control.id = r.Take<int32_t>();
        control.cls = r.NameOrOrdinal();
        control.text = r.NameOrOrdinal();
        // A count of creation-data bytes, skipped one by one.
        const uint16_t extra = r.Take<uint16_t>();
        for (uint16_t b = 0; b < extra; ++b) r.Take<uint8_t>();
        dialog.controls.push_back(control);
    }
    return true;
}

TEST(SkillDialogTemplate, BothSubmodulesCarryTheDialogTheEditorExpects) {
    for (const std::string& dll : {Built::Edvorn(), Built::Plavik()}) {
        SCOPED_TRACE(dll);
        // Loaded as a data file, so only the resources are mapped and none of the DLL's code runs.
        HMODULE module = LoadLibraryExA(TestFiles::FromHost(dll).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(module) << GetLastError();
        HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(161), reinterpret_cast<LPCSTR>(RT_DIALOG));
        ASSERT_TRUE(found);
        const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
        ParsedDialog dialog;
        ASSERT_TRUE(data && Parse(data, dialog)) << "not a DIALOGEX";
        EXPECT_EQ(dialog.style, 0x80C808C4u);
        EXPECT_EQ(dialog.cx, 574);
        EXPECT_EQ(dialog.cy, 357);
        EXPECT_EQ(dialog.caption, "Skill");
        EXPECT_EQ(dialog.font, "MS Sans Serif");
        EXPECT_EQ(dialog.pointSize, 8);
        // On a count mismatch the ASSERT returns from the whole test, so a later DLL goes
        // unchecked and FreeLibrary is not reached.
        ASSERT_EQ(dialog.controls.size(), std::size(kControls));
        for (size_t i = 0; i < std::size(kControls); ++i) {
            const Control& want = kControls[i];
            const ParsedControl& got = dialog.controls[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(want.id) + ")");
            EXPECT_EQ(got.id, want.id);
            // Case-insensitive: a class stored as a string may differ in case from the spelling
            // kClasses gives for an ordinal.
            EXPECT_EQ(_stricmp(got.cls.c_str(), want.cls), 0) << got.cls;
            EXPECT_EQ(got.text, want.text);
            // Compared as one vector so a failure prints all four numbers together.
            EXPECT_EQ((std::vector<int16_t>{got.x, got.y, got.w, got.h}),
                      (std::vector<int16_t>{want.x, want.y, want.w, want.h}));
            EXPECT_EQ(got.style, want.style) << std::hex << got.style;
        }
        FreeLibrary(module);
    }
}

}  // namespace
