/*
 * Tests INISetting's parsing of text into bool, int and string values and its formatting of values
 * back to text. It also checks the round trip through a private-profile file written and read with
 * the Windows profile API. File tests use TempIni, which gives a path in a scratch folder shared
 * by the whole process and deletes any file already at that path.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ini/INISetting.h"
#include "support/Files.h"

namespace {

using ZEL::INI::INISetting;

// In a temporary folder of this process alone, gone when the process ends.
std::string TempIni(const char* name) {
    // The folder is static, so it is made once and shared by every test in the process.
    static const TestFiles::ScratchFolder folder("brevint-ini");
    std::string path = folder.File(name);
    DeleteFileA(path.c_str());
    return path;
}

TEST(INISetting, ReadsValuesByType) {
    struct Case {
        const char* text;
        bool asBool;
        int asInt;
    } cases[] = {{"0", false, 0},   {"1", true, 1},    {"2", true, 2},     {"abc", false, 0}, {"true", false, 0},
                 {"  -1", true, -1}, {"+7x", true, 7}, {"", false, 0},     {"12", true, 12}};
    // Parsing takes a leading integer: spaces and a sign are accepted and trailing text is
    // ignored, while "abc", "true" and "" give 0. A bool is true for any nonzero value, so "2" and
    // "-1" are both true.
    for (const Case& c : cases) {
        // Fresh settings with nonzero defaults are used for each case, so a 0 result shows that
        // the parse wrote 0 rather than kept the default.
        INISetting flag("S", "bFlag", true, "");
        INISetting number("S", "iNumber", 5, "");
        flag.ValueFromString(c.text);
        number.ValueFromString(c.text);
        EXPECT_EQ(flag.GetBool(), c.asBool) << c.text;
        EXPECT_EQ(number.GetInt(), c.asInt) << c.text;
    }
    INISetting text("S", "sText", "default", "");
    text.ValueFromString("  a whole text  ");
    EXPECT_STREQ(text.GetString(), "  a whole text  ");
    text.SetStringValue(nullptr);
    EXPECT_STREQ(text.GetString(), "");
    INISetting fromNull("S", "sNull", static_cast<const char*>(nullptr), "");
    EXPECT_STREQ(fromNull.GetString(), "");
}

TEST(INISetting, WritesTextForms) {
    char buffer[512];
    INISetting on("S", "b", true, ""), off("S", "b", false, ""), number("S", "i", -12, "");
    INISetting text("S", "s", "Data\\Fonts\\Extra", "");
    on.ValueToString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "1");
    off.ValueToString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "0");
    number.ValueToString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "-12");
    text.ValueToString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Data\\Fonts\\Extra");
}

TEST(INISetting, WriteThenReadThroughTheProfileFile) {
    std::string path = TempIni("setting.ini");
    INISetting limit("UI:General", "iActiveEffectLimit", 8, "Maximum number of active effects that will be displayed on the UI.");
    INISetting plain("UI:General", "iPlain", 3, "");
    limit.Write(path.c_str());
    plain.Write(path.c_str());
    std::string content = TestFiles::Read(path);
    // Write puts the description on a "; " comment line above the key, with CRLF line ends.
    EXPECT_NE(content.find("[UI:General]\r\n; Maximum number of active effects that will be displayed on the UI.\r\n"
                           "iActiveEffectLimit=8\r\n"),
              std::string::npos)
        << content;
    EXPECT_NE(content.find("iPlain=3"), std::string::npos) << content;
    EXPECT_EQ(content.find("; \r\niPlain"), std::string::npos) << "no comment for an empty description";

    WritePrivateProfileStringA("UI:General", "iActiveEffectLimit", "12", path.c_str());
    EXPECT_TRUE(limit.Read(path.c_str()));
    EXPECT_EQ(limit.GetInt(), 12);
    INISetting absent("UI:General", "iMissing", 4, "");
    EXPECT_TRUE(absent.Read(path.c_str()));  // a missing key keeps the value
    EXPECT_EQ(absent.GetInt(), 4);
    INISetting longText("UI:General", "sLong", "", "");
    // The 600 characters read back as 511: the read cuts longer values.
    WritePrivateProfileStringA("UI:General", "sLong", std::string(600, 'x').c_str(), path.c_str());
    longText.Read(path.c_str());
    EXPECT_EQ(std::string(longText.GetString()), std::string(511, 'x'));
    DeleteFileA(path.c_str());
}

}  // namespace
