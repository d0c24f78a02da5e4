// The extra fonts as a player's font folder gives them: the real DLLs in the game
// simulator, one fresh game folder and one start per folder. Wine lists a folder
// in the file system's order, so every expected order is taken from the listing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

// True when part occurs anywhere in text.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The host's five fonts; their ids are 1 to 5 in this order, as the GetLoadedFonts expectations
// show, and ExpectedLog names them first under "String Literals".
const char* const kHostFonts[] = {"Kingthings_Regular", "Kingthings_Shadowed", "Tahoma_Bold_Small", "Daedric_Font",
                                  "Handwritten"};
constexpr const char* kFolder = "Data\\Fonts\\Extra";

// The ".fnt" files of a folder in the order the file system lists them.
std::vector<std::string> Listing(const std::string& folder) {
    // Only files ending in ".fnt" are listed and directories are skipped; when nothing matches,
    // the result is empty rather than an error.
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*.fnt").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return names;
}

// The lines of Game.log from the start of the loading to its end.
std::vector<std::string> FontLines(const GameFolder& game) {
    // The end marker is searched for only after the start line, and the range includes both; if
    // either line is missing, the result is empty so the comparison fails visibly.
    std::vector<std::string> lines = TestFiles::ReadLines(game.File("Data\\OBSE\\Plugins\\Brevint\\Game.log"));
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind("Loading Fonts in ", 0) == 0; });
    auto last = std::find(first, lines.end(), "Finished loading fonts.");
    if (first == lines.end() || last == lines.end()) return {};
    return std::vector<std::string>(first, last + 1);
}

std::string Font(const std::string& texture) { return "FONT\n" + texture + "\n"; }

// What a font file in the folder is meant to do.
enum class Outcome { Loads, Fails, HostName };
struct FontFile {
    std::string name;
    std::string content;
    Outcome outcome;
    bool takenName = false;  // "&name;" already means something else
};

// The log a folder gives, its files taken in listing order.
std::vector<std::string> ExpectedLog(const std::string& folderLine, const std::vector<std::string>& listing,
                                     const std::vector<FontFile>& files, std::vector<std::string>* loadedInIdOrder) {
    // Loaded fonts take ids from 7 up to 31 in listing order; a failed file or one named like a
    // host font takes no id. Once 31 is used, the next loadable file gets "No more room". Example:
    // 26 loadable files use ids 7 to 31 for the first 25 listed, and the 26th gets no room.
    std::vector<std::string> log = {"Loading Fonts in " + folderLine};
    std::vector<const FontFile*> loaded;
    int id = 7;
    for (const std::string& name : listing) {
        auto file = std::find_if(files.begin(), files.end(), [&](const FontFile& f) { return f.name == name; });
        EXPECT_NE(file, files.end()) << name;
        if (file == files.end()) continue;
        if (file->outcome == Outcome::HostName) {
            log.push_back("\tFound default font " + name);
        } else if (file->outcome == Outcome::Fails) {
            log.push_back("\tFont " + name + " failed to load");
        } else if (id > 31) {
            log.push_back("\tNo more room for font " + name);
        } else {
            log.push_back("\tFont \"" + name + "\" loaded successfully, ID is " + std::to_string(id++));
            loaded.push_back(&*file);
        }
    }
    log.push_back("\tString Literals...");
    for (const char* host : kHostFonts) log.push_back(std::string("\t\t&") + host + ";");
    for (const FontFile* file : loaded) {
        // Drops the last four characters, the ".fnt" suffix, to form the "&name;" text and the
        // name reported in id order.
        const std::string text = "&" + file->name.substr(0, file->name.size() - 4) + ";";
        log.push_back("\t\t" + text);
        if (file->takenName) log.push_back("\t\tFont name '" + text + "' is already taken, not registered");
        if (loadedInIdOrder) loadedInIdOrder->push_back(file->name.substr(0, file->name.size() - 4));
    }
    log.push_back("Finished loading fonts.");
    return log;
}

// Each test works in a fresh game folder with Brevint and the Plavik submodule installed.
class ExtraFonts : public ::testing::Test {
protected:
    void SetUp() override {
        game_.InstallBrevint();
        game_.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    }
    void Write(const std::vector<FontFile>& files, const std::string& folder = kFolder) {
        game_.MakeFolder(folder);
        for (const FontFile& file : files) game_.WriteFile(folder + "\\" + file.name, file.content);
    }
    // Writes the console lines to a script file and starts the game once; every run must exit with
    // 0 and report no heap error.
    TestProcess::Result Run(const std::string& lines, const std::string& options = "") {
        game_.WriteFile("lines.txt", lines);
        TestProcess::Result run = game_.RunGame("--script=lines.txt " + options);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
        return run;
    }
    GameFolder game_;
};

// Of seven files, Big, Small and Scroll load, three fail, and handwritten.fnt matches a host font
// without regard to case, so it takes no id. Scroll still loads, but its "&Scroll;" is not
// registered.
TEST_F(ExtraFonts, GoodBrokenAndSpecialFilesInOneFolder) {
    const std::vector<FontFile> files = {
        {"Big.fnt", Font("Big.tex"), Outcome::Loads},
        {"Small.fnt", Font("Small.tex"), Outcome::Loads},
        {"Broken.fnt", "garbage\x01\x02 not a font", Outcome::Fails},
        {"Empty.fnt", "", Outcome::Fails},
        {"NoTexture.fnt", Font("Missing.tex"), Outcome::Fails},
        {"handwritten.fnt", Font("Big.tex"), Outcome::HostName},  // a host font's name in another case
        {"Scroll.fnt", Font("Big.tex"), Outcome::Loads, true},     // &Scroll; is an entity of the menus
    };
    Write(files);
    // Big.tex and Small.tex exist, even empty, so those fonts load; Missing.tex is never written.
    game_.WriteFile("Data\\Fonts\\Extra\\Big.tex", "");
    game_.WriteFile("Data\\Fonts\\Extra\\Small.tex", "");
    // A file without ".fnt" appears neither in the listing nor in the expected log.
    game_.WriteFile("Data\\Fonts\\Extra\\notes.txt", "not a font");
    game_.WriteFile("Data\\Menus\\font_menu.xml",
                    "<menu name=\"FontMenu\"><class>1030</class><text name=\"label\"><user1>&Small;</user1>"
                    "<user2>&Handwritten;</user2><user3>&Scroll;</user3></text></menu>");
    std::vector<std::string> loaded;
    const std::vector<std::string> expected = ExpectedLog(kFolder, Listing(game_.File(kFolder)), files, &loaded);
    ASSERT_EQ(loaded.size(), 3u);
    // A loaded font's id is 7 plus its position in loading order.
    auto idOf = [&](const std::string& name) {
        return 7 + static_cast<int>(std::find(loaded.begin(), loaded.end(), name) - loaded.begin());
    };
    TestProcess::Result run = Run(
        "GetFontLoaded \"big\"\nGetFontLoaded \"Big.fnt\"\nGetFontLoaded \"HANDWRITTEN\"\nGetFontLoaded \"Broken\"\n"
        "GetLoadedFonts 2\nGetLoadedFonts 1\nGetLoadedFonts\n"
        "tile_GetFloat \"label\\user1\" 1030\ntile_GetFloat \"label\\user2\" 1030\n",
        "--menu=1030,Data\\Menus\\font_menu.xml");
    EXPECT_EQ(FontLines(game_), expected);
    const std::string out = run.output;
    const std::string big = std::to_string(idOf("Big")), small = std::to_string(idOf("Small")),
                      scroll = std::to_string(idOf("Scroll"));
    // GetFontLoaded matches "big" without regard to case but not "Big.fnt", answers 5 for the
    // host's Handwritten and 0 for a failed font. One array holds the three extras with their ids,
    // one holds the host's five, and eight fonts are counted in all. A menu's "&Small;" reads as
    // Small's id.
    for (const std::string& line : std::vector<std::string>{
             "[console] GetFontLoaded >> " + big + "\n[result] GetFontLoaded >> " + big + "\n",
             "> GetFontLoaded \"Big.fnt\"\n[console] GetFontLoaded >> 0\n",
             "> GetFontLoaded \"HANDWRITTEN\"\n[console] GetFontLoaded >> 5\n",
             "> GetFontLoaded \"Broken\"\n[console] GetFontLoaded >> 0\n",
             "[console] GetLoadedFonts >> 3 loaded fonts\n[result] GetLoadedFonts >> array 1 {\"Big\": " + big +
                 ", \"Scroll\": " + scroll + ", \"Small\": " + small + "}\n",
             std::string("[console] GetLoadedFonts >> 5 loaded fonts\n[result] GetLoadedFonts >> array 2 "
                         "{\"Daedric_Font\": 4, \"Handwritten\": 5, \"Kingthings_Regular\": 1, "
                         "\"Kingthings_Shadowed\": 2, \"Tahoma_Bold_Small\": 3}\n"),
             std::string("[console] GetLoadedFonts >> 8 loaded fonts\n"),
             "> tile_GetFloat \"label\\user1\" 1030\n[result] tile_GetFloat >> " + small + "\n",
             std::string("> tile_GetFloat \"label\\user2\" 1030\n[result] tile_GetFloat >> 5\n"),
         })
        EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
}

// Folders that give no extra font: the host's five are still named, and the
// commands answer with them alone.
TEST_F(ExtraFonts, FoldersThatGiveNoFont) {
    // Missing, empty and over-long folders and an empty setting all give just the loading line,
    // the host's five literals and the end line; Daedric_Font is still found with id 4.
    struct Case {
        const char* name;
        std::string setting;  // sExtraFontDirectory; null-like "-" keeps the default
        bool makeFolder;
    } cases[] = {
        {"missing", "-", false},
        {"empty", "-", true},
        {"over-long", "Data\\Fonts\\" + std::string(300, 'a'), false},
        {"no folder named", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
        // The folder exists but holds no ".fnt" file.
        if (c.makeFolder) game.WriteFile(std::string(kFolder) + "\\readme.txt", "no fonts here");
        // "-" writes no ini file, so the default folder is used; any other setting, even an empty
        // one, is written as sExtraFontDirectory and becomes the name in the loading line.
        if (c.setting != "-")
            game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nsExtraFontDirectory=" + c.setting + "\n");
        game.WriteFile("lines.txt", "GetLoadedFonts 2\nGetLoadedFonts 0\nGetFontLoaded \"Daedric_Font\"\n");
        TestProcess::Result run = game.RunGame("--script=lines.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(FontLines(game), ExpectedLog(c.setting == "-" ? kFolder : c.setting, {}, {}, nullptr));
        EXPECT_TRUE(Contains(run.output, "[result] GetLoadedFonts >> array 1 {}\n")) << run.output;
        EXPECT_TRUE(Contains(run.output, "[console] GetLoadedFonts >> 5 loaded fonts\n")) << run.output;
        EXPECT_TRUE(Contains(run.output, "[console] GetFontLoaded >> 4\n")) << run.output;
    }
}

// With the fonts off the folder is never read: one line says so, the host's fonts
// are still found by name, no font is listed and no "&name;" is registered.
TEST_F(ExtraFonts, OffTheFolderIsNeverRead) {
    // Even with a loadable Big.fnt present, bAllowExtraFonts=0 must keep the folder unread.
    Write({{"Big.fnt", Font("Big.tex"), Outcome::Loads}});
    game_.WriteFile("Data\\Fonts\\Extra\\Big.tex", "");
    game_.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n");
    TestProcess::Result run = Run("GetFontLoaded \"big\"\nGetFontLoaded \"Handwritten\"\nGetLoadedFonts 1\nGetLoadedFonts 0\n");
    const std::vector<std::string> log = TestFiles::ReadLines(game_.File("Data\\OBSE\\Plugins\\Brevint\\Game.log"));
    // Leading tabs are ignored when matching the single "disabled" line, which must appear exactly
    // once.
    auto disabled = [](const std::string& line) {
        return line.substr(std::min(line.find_first_not_of('\t'), line.size())) == "Extra Fonts are disabled";
    };
    for (const std::string& line : log)
        for (const char* loading : {"Loading Fonts", "String Literals", "&Big;", "&Handwritten;", "loading fonts", "Font \""})
            EXPECT_FALSE(Contains(line, loading)) << line;
    EXPECT_EQ(std::count_if(log.begin(), log.end(), disabled), 1) << ::testing::PrintToString(log);
    // With the fonts off, "big" gives 0, Handwritten still gives 5, and both GetLoadedFonts calls
    // count no font and return an empty array.
    for (const std::string& line : std::vector<std::string>{
             "> GetFontLoaded \"big\"\n[console] GetFontLoaded >> 0\n",
             "> GetFontLoaded \"Handwritten\"\n[console] GetFontLoaded >> 5\n",
             "[console] GetLoadedFonts >> 0 loaded fonts\n[result] GetLoadedFonts >> array 1 {}\n",
             "[console] GetLoadedFonts >> 0 loaded fonts\n[result] GetLoadedFonts >> array 2 {}\n",
         })
        EXPECT_TRUE(Contains(run.output, line)) << line << "\n" << run.output;
}

// Names F00.fnt to F25.fnt fit the 16-byte buffer; all share one texture, so all can load, but
// only 25 ids fit, and the file listed last gets no room.
TEST_F(ExtraFonts, TwentySixFilesFillIdsSevenToThirtyOne) {
    std::vector<FontFile> files;
    for (int i = 0; i < 26; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.fnt", i);
        files.push_back({name, Font("All.tex"), Outcome::Loads});
    }
    Write(files);
    game_.WriteFile("Data\\Fonts\\Extra\\All.tex", "");
    const std::vector<std::string> listing = Listing(game_.File(kFolder));
    ASSERT_EQ(listing.size(), 26u);
    TestProcess::Result run = Run("GetLoadedFonts 2\n");
    EXPECT_EQ(FontLines(game_), ExpectedLog(kFolder, listing, files, nullptr));
    EXPECT_TRUE(Contains(run.output, "[console] GetLoadedFonts >> 25 loaded fonts\n")) << run.output;
}

// A font whose memory the host heap refuses, and one whose path is too long to
// be read whole: each fails, and the next file takes its id.
TEST_F(ExtraFonts, AFontTheHeapRefusesAndAPathTooLong) {
    const std::vector<FontFile> good = {{"Big.fnt", Font("Big.tex"), Outcome::Loads},
                                        {"Small.fnt", Font("Big.tex"), Outcome::Loads}};
    Write(good);
    game_.WriteFile("Data\\Fonts\\Extra\\Big.tex", "");
    std::vector<std::string> listing = Listing(game_.File(kFolder));
    ASSERT_EQ(listing.size(), 2u);
    // The host's five fonts take the first five blocks of a font's size.
    std::vector<FontFile> expectedFiles = good;
    // The sixth such allocation belongs to the first listed extra font, so that file fails and the
    // other takes id 7.
    for (FontFile& file : expectedFiles) file.outcome = file.name == listing[0] ? Outcome::Fails : Outcome::Loads;
    Run("GetLoadedFonts 2\n", "--fail-allocation=0x3C,6");
    EXPECT_EQ(FontLines(game_), ExpectedLog(kFolder, listing, expectedFiles, nullptr));

    // 17 + 1 + 250 characters: more than a full path may hold.
    const std::string longName = std::string(246, 'L') + ".fnt";
    const std::string folder = game_.File(kFolder);
    const std::wstring path = L"\\\\?\\" + std::wstring(folder.begin(), folder.end()) + L"\\" +
                              std::wstring(longName.begin(), longName.end());
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot make the long file";
    DWORD written = 0;
    // 13 is the length of "FONT\nBig.tex\n".
    WriteFile(file, "FONT\nBig.tex\n", 13, &written, nullptr);
    CloseHandle(file);
    listing = Listing(game_.File(kFolder));
    ASSERT_EQ(listing.size(), 3u);
    std::vector<FontFile> withLong = good;
    // The long file is expected to fail and take no id, while both short files load in listing
    // order.
    withLong.push_back({longName, "", Outcome::Fails});
    Run("GetLoadedFonts 2\n");
    EXPECT_EQ(FontLines(game_), ExpectedLog(kFolder, listing, withLong, nullptr));
}

}  // namespace
