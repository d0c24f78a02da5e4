// The game's outside inputs fuzzed through the real Brevint.dll and Plavik.dll in the
// game simulator: good inputs mutated from a seed (BREVINT_FUZZ_SEED; the case count
// BREVINT_FUZZ_CASES for a longer run by hand), each case followed by the tile trees
// it may touch and the heaps' check. A crash, a hang, a heap error, a write past a
// block, or a change outside what the input may change fails, with the seed and the
// input. Inputs that once found a fault stay below as kept cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.h"
#include "fuzz/FuzzRun.h"
#include "support/Files.h"
#include "support/Mutator.h"

namespace {

using FuzzRun::Case;
using FuzzRun::Contains;
using FuzzRun::Changes;
using FuzzRun::ConsoleText;
using FuzzRun::Fuzz;
using FuzzRun::Joined;
using FuzzRun::Reader;
using FuzzRun::ResultIn;
using FuzzRun::RunCases;
using FuzzRun::Tree;
using FuzzRun::Trees;

// --- the tile commands: texts, paths, formatted texts, numbers ---------------

const std::vector<std::string> kTileWords = {
    "info", "text", "icon", "minimap", "bars", "bar", "list", "item", "HUDMainMenu", "InventoryMenu", "Strings",
    "user0", "user1", "user9", "string", "width", "x", "visible", "child_count", "clicks", "_glow", "#0", "#1",
    "#-1", "#2", "#3", "#99999", "#-99999", "#", "...", "\\", "/", "\\\\", "@", "|", "%g", "%s", "%d", "%n", "%%",
    "%99999g", "%.9999f", "&true;", "&Scroll;", "strings()", "me()", "parent(9)", " ", "1004", "#00000D20"};

struct TileLine {
    const char* command;
    const char* text;
    const char* numbers;
    bool changes;  // may change a trait of the tile it names
};
const TileLine kTileLines[] = {
    {"tile_GetFloat", "bars\\bar#2\\width", "1004", false},
    {"tile_GetFloat", "bars\\bar#%g\\x", "2 1004", false},
    {"tile_GetString", "string", "1", false},
    {"tile_GetString", "list\\item#-1\\string", "1002", false},
    {"tile_HasTrait", "minimap\\user0", "1004", false},
    {"tile_GetInfo", "bars@bar", "1004 0", false},
    {"tile_GetInfo", "bars\\bar#2", "1004 2", false},
    {"tile_GetName", "bars\\bar#-1", "1004 1", false},
    {"tile_GetName", "\\", "2 1", false},
    {"tile_GetVar", "info\\icon", "1004", false},
    {"tile_SetFloat", "info\\text\\user1", "1004 7", true},
    {"tile_SetFloat", "info\\user9", "1004 3 1", true},
    {"tile_SetFloat", "user0", "1 5", true},
    {"tile_SetString", "info\\text\\string@new text", "1004", true},
    {"tile_SetString", "list\\item\\user5@abc", "1002 1", true},
    {"tile_FadeFloat", "bars\\bar\\user1", "1004 0 1 2 0", true},
    {"tile_FadeFloat", "bars\\bar\\user1", "1004 0 1 -2 1", true},
    {"bvGetMenuChildFloatValue", "bars#bar\\user1", "1004 1", false},
    {"bvGetMenuChildStringValue", "list#item\\string", "1002 0", false},
    {"bvGetMenuChildHasTrait", "list#item\\clicks", "1002 0 1", false},
    {"bvGetMenuChildName", "bars#bar", "1004 2", false},
    {"bvGetMenuChildCount", "bars##", "1004", false},
    {"bvGetMenuGlobalStringValue", "string", "", false},
    {"bvGetMenuActiveFloatValue", "user1", "0", false},
    {"bvSetMenuChildFloatValue", "bars#bar\\user1", "1004 1 45", true},
    {"bvSetMenuChildStringValue", "list#item\\string@new text", "1002 1", true},
    {"bvSetMenuGlobalStringValue", "user5@xyz", "", true},
    {"bvSetMenuGlobalFloatValue", "user0", "1 3", true},
    {"bvSetMenuActiveFloatValue", "user1", "0 3", true},
    {"bvSetMenuActiveStringValue", "user2@text", "0", true},
};

const std::vector<std::string> kRootCodes = {"0", "1", "2", "3", "1001", "1002", "1004", "1006", "1051", "1052",
                                             "1099", "1100", "1101", "-1", "-1004", "2147483647", "4294967295",
                                             "1e10", "nan", "abc", "#00000D20"};

Case MakeTileCase(Fuzz::Mutator& m) {
    const TileLine& good = kTileLines[m.Below(sizeof kTileLines / sizeof kTileLines[0])];
    m.SetDictionary(kTileWords);
    m.SetDelimiters("\\/@#");
    Case c;
    c.input = ConsoleText(m.Mutate(good.text));
    std::string steps = m.LastSteps();
    // The numbers: a root code or another number put out of its range, one dropped, one added.
    std::vector<std::string> numbers;
    {
        std::string n = good.numbers;
        for (size_t at = 0; at < n.size();) {
            size_t end = n.find(' ', at);
            if (end == std::string::npos) end = n.size();
            numbers.push_back(n.substr(at, end - at));
            at = end + 1;
        }
    }
    if (!numbers.empty() && m.OneIn(3)) {
        const size_t which = m.Below(static_cast<uint32_t>(numbers.size()));
        numbers[which] = m.OneIn(2) ? m.Pick(kRootCodes) : m.BadNumber();
        if (numbers[which].empty()) numbers[which] = "\"\"";
        steps += ", number " + std::to_string(which) + " := " + numbers[which];
    }
    if (m.OneIn(10)) {
        numbers.push_back(m.Pick(kRootCodes));
        steps += ", a number added";
    }
    std::string line = std::string(good.command) + " \"" + c.input + "\"";
    for (const std::string& n : numbers)
        if (!n.empty()) line += " " + n;
    c.lines = line + "\n";
    c.steps = steps;
    return c;
}

// The values a tile command may change: one trait of one tile; the read-only commands none.
std::string CheckTileCase(const Case& c, const Trees& before, const Trees& after, const std::string&) {
    const std::vector<std::string> changes = Changes(before, after);
    const std::string command = c.lines.substr(0, c.lines.find(' '));
    bool setter = false;
    for (const TileLine& l : kTileLines)
        if (command == l.command) setter = l.changes;
    if (!setter) return changes.empty() ? "" : "a reading command changed tiles: " + Joined(changes);
    if (changes.size() > 1) return "more than one tile changed: " + Joined(changes);
    if (changes.empty()) return "";
    const std::string root = changes[0].substr(0, changes[0].find(':'));
    const std::string path = changes[0].substr(root.size() + 2);
    const Tree& b = before.at(root);
    const Tree& a = after.at(root);
    if (!b.values.count(path) || !a.values.count(path)) return "a tile came or went: " + changes[0];
    const auto& bv = b.values.at(path);
    const auto& av = a.values.at(path);
    size_t differing = 0;
    for (size_t i = 1; i < std::min(bv.size(), av.size()); ++i) differing += bv[i] != av[i];
    const size_t added = av.size() > bv.size() ? av.size() - bv.size() : 0;
    if (av.size() < bv.size() || differing + added > 1) return "more than one trait changed on " + changes[0];
    return "";
}

TEST(SimulatorInputFuzz, TileCommandArguments) {
    Fuzz({"tile commands", 60, 30, {1004, 1002, 1}, "", "", nullptr, MakeTileCase, CheckTileCase});
}

// --- XML text and prefabs inserted into an open menu -------------------------

constexpr const char* kBoardMenu =
    "<template name=\"Card\"><rect name=\"card\"><width>40</width>"
    "<text name=\"caption\"><string>a card</string></text></rect></template>\n"
    "<menu name=\"Board\"><class>1030</class><user1>3.14159</user1><rect name=\"list\"><user1>2.5</user1></rect>"
    "<rect name=\"other\"><user0>1</user0></rect></menu>\n";

const std::vector<std::string> kXMLWords = {
    "<rect name='a'>", "</rect>", "<text>", "</text>", "<menu>", "</menu>", "<template name='T'>", "</template>",
    "<user0>", "</user0>", "<user9>", "<_glow>", "</_glow>", "<string>", "</string>", "<copy src='me()' trait='user1'/>",
    "<copy src='strings()' trait='string'/>", "<copy src='parent(99)' trait='x'/>", "<copy src='other' trait='user0'/>",
    "<copy src='nowhere' trait='user0'/>", "<copy src='Card' trait='width'/>", "src='Card'", "src='nowhere'",
    "dest='left'", "dest=''", "<append>", "</append>", "<tostring>%.2f</tostring>", "<tostring>%s</tostring>",
    "<tostring>%n%d</tostring>", "<tostring>%99999999999d</tostring>", "<tostring>%.1024f</tostring>",
    "<cmp>", "<incl>", "<length/>", "<add>3</add>", "<eq>2</eq>", "&true;", "&false;", "&Scroll;", "&TextEdit;",
    "&DragRect;", "&nbsp;", "&lt;", "&amp;", "&#65;", "&#999999999;", "&#x41;", "&;", "&", "&unknown;", "<", ">",
    "/>", "'", "=", "<!--", "-->", "<?xml?>", "<![CDATA[", "]]>", "\t", "\x01", "\xFF", "3.14159", "-1e38",
    "1e39", "name=", "trait='user99'", "trait=''", "<clicks>", "</clicks>", "<class>1004</class>", "<id>1</id>"};

const char* const kInsertTexts[] = {
    "<rect name='fromText'><user0>3</user0></rect>",
    "<rect name='a'/><rect name='b'><user1>2</user1></rect>",
    "<user2>5</user2>",
    "<rect name='t' src='Card'><user0>-2.5</user0></rect>",
    "<text name='n'><user0>Iron</user0><string><copy src='me()' trait='user0'/><append>&nbsp;Sword</append></string></text>",
    "<user7><copy src='me()' trait='user1'/><tostring>%05.1f</tostring></user7>",
    "<rect name='e'><clicks>&Scroll;</clicks><user3>&true;</user3></rect>",
    "<rect name='c'><x><copy src='parent(1)' trait='user1'/><add>3</add></x></rect>",
};

// Whether a changed tile only gained values, its own kept as they were: the host makes
// the value a reference reads when its source tile has none, wherever that tile is.
bool OnlyValuesAdded(const Trees& before, const Trees& after, const std::string& change) {
    const std::string root = change.substr(0, change.find(':'));
    const std::string path = change.substr(root.size() + 2);
    if (!before.count(root) || !after.count(root)) return false;
    const auto& b = before.at(root).values;
    const auto& a = after.at(root).values;
    if (!b.count(path) || !a.count(path)) return false;
    const std::vector<std::string>& kept = b.at(path);
    const std::vector<std::string>& now = a.at(path);
    if (now.size() <= kept.size()) return false;
    // The first line is the tile's counts; its values follow.
    return kept.empty() || std::equal(kept.begin() + 1, kept.end(), now.begin() + 1);
}

// Only the target's own tree may change (but for values a reference made); no
// placeholder stays unless it was asked to.
std::string CheckInsertion(const Case& c, const Trees& before, const Trees& after, const std::string& out) {
    // The extender formats the text into 16384 bytes: a text that does not leave room
    // for the path, stops at a NUL, or holds a format of the extender's own loses the
    // path, and then goes into the menu's root, as a text without a path does.
    const bool pathLost = c.input.find('\0') != std::string::npos || c.input.find('%') != std::string::npos ||
                          c.input.size() + 6 > 16383;
    const std::string target = pathLost ? "1030: Board" : "1030: Board\\list";
    std::vector<std::string> outside;
    for (const std::string& change : Changes(before, after))
        if (change.rfind(target, 0) != 0 && !(Contains(c.input, "src") && OnlyValuesAdded(before, after, change)))
            outside.push_back(change);
    if (!outside.empty()) return "tiles outside the target changed: " + Joined(outside);
    const bool skip = Contains(c.lines, " 1030 1");
    if (!skip && after.count("1030"))
        for (const std::string& path : after.at("1030").tiles)
            if (Contains(path, "_Brevint_Dummy")) return "the placeholder stayed: " + path;
    const std::string result = ResultIn(out, "InsertXML");
    if (result != "0" && result != "1" && result != "(no result)") return "InsertXML answered " + result;
    return "";
}

std::string InsertLine(Fuzz::Mutator& m, const std::string& what) {
    return "InsertXML \"" + what + "@list\" 1030" + (m.OneIn(4) ? " 1" : "") + "\n";
}

Case MakeInsertTextCase(Fuzz::Mutator& m) {
    m.SetDictionary(kXMLWords);
    m.SetDelimiters("<>/= '\"");
    Case c;
    // The separator cannot stand in the text: it ends it there.
    std::string text = ConsoleText(m.Mutate(kInsertTexts[m.Below(sizeof kInsertTexts / sizeof kInsertTexts[0])]));
    c.input = text;
    c.steps = m.LastSteps();
    c.lines = InsertLine(m, text) + "tile_GetString \"list\\user7\" 1030\n";
    if (m.OneIn(4)) c.lines += "InsertXMLTemplate \"list@Card@" + ConsoleText(m.Mutate("second", 1)) + "\" 1030\n";
    return c;
}

void PrepareBoard(const GameFolder& game) {
    game.WriteFile("Data\\Menus\\Board_Menu.xml", kBoardMenu);
    game.MakeFolder("Data\\obse\\plugins");
    game.WriteFile("Data\\Menus\\Secret.xml", "<rect name='secret'><user0>66</user0></rect>");
    game.WriteFile("Data\\Menus\\Prefabs\\Panels\\Info.xml", "<rect name='info'><user0>12</user0></rect>");
}

// The temporary file is gone after every insertion.
std::string NoTemporaryFile(const GameFolder& game, const std::vector<Case>&) {
    return TestFiles::Exists(game.File("Data\\obse\\plugins\\Brevint_Dummy.xml")) ? "Brevint_Dummy.xml was left" : "";
}

TEST(SimulatorInputFuzz, InsertedXMLTexts) {
    Fuzz({"InsertXML texts", 60, 30, {1030, 1004, 1}, "--menu=1030,Data\\Menus\\Board_Menu.xml", "", PrepareBoard,
          MakeInsertTextCase, CheckInsertion, NoTemporaryFile});
}

Case MakePrefabCase(Fuzz::Mutator& m) {
    static size_t next = 0;
    Case c;
    if (m.OneIn(3)) {
        // A mutated prefab name: a name that leaves the prefab folder must not be read.
        m.SetDictionary({"..", "..\\", "../", "\\", "/", "C:", "C:\\", "Z:\\", "Secret.xml", "Panels", "Info.xml",
                         ".xml", ".XML", "*", "?", "CON", "NUL", "\\\\?\\", "%s", " "});
        m.SetDelimiters("\\/.");
        c.input = ConsoleText(m.Mutate("Panels\\Info.xml"));
        if (m.OneIn(3)) c.input = "..\\" + c.input;
        c.steps = m.LastSteps();
        c.lines = InsertLine(m, c.input);
        return c;
    }
    m.SetDictionary(kXMLWords);
    m.SetDelimiters("<>/= '\"");
    const std::string name = "fuzz\\p" + std::to_string(next++) + ".xml";
    c.input = m.Mutate(kInsertTexts[m.Below(sizeof kInsertTexts / sizeof kInsertTexts[0])], 4);
    c.steps = m.LastSteps();
    c.files.push_back({"Data\\Menus\\Prefabs\\" + name, c.input});
    c.lines = InsertLine(m, name);
    return c;
}

// A name with a ".." component, a drive or a root reads nothing.
std::string CheckPrefab(const Case& c, const Trees& before, const Trees& after, const std::string& out) {
    const std::string found = CheckInsertion(c, before, after, out);
    if (!found.empty()) return found;
    if (after.count("1030"))
        for (const std::string& path : after.at("1030").tiles)
            if (Contains(path, "secret")) return "a file outside the prefab folder was read: " + path;
    return "";
}

TEST(SimulatorInputFuzz, PrefabFilesAndNames) {
    Fuzz({"prefab files", 45, 15, {1030, 1004, 1}, "--menu=1030,Data\\Menus\\Board_Menu.xml", "", PrepareBoard,
          MakePrefabCase, CheckPrefab, NoTemporaryFile});
}

// --- tostring's formats ----------------------------------------------------------

Case MakeFormatCase(Fuzz::Mutator& m) {
    static const char* const kPieces[] = {"%", "-", "+", " ", "0", "#", "5", "99", "1023", "1024", "99999999999",
                                          ".", ".2", ".1024", "h", "hh", "l", "ll", "L", "I64", "I32", "I", "j", "z",
                                          "q", "d", "x", "X", "D", "f", "F", "s", "n", "p", "*", "c", "e", "g", "%%",
                                          "$", "1$"};
    Case c;
    std::string format;
    const uint32_t parts = 1 + m.Below(8);
    for (uint32_t i = 0; i < parts; ++i) format += kPieces[m.Below(sizeof kPieces / sizeof kPieces[0])];
    if (m.OneIn(2)) format = "%" + format;
    if (m.OneIn(6)) format += std::string(m.LimitLength(), '9') + "d";
    format = ConsoleText(format);
    for (char& ch : format)
        if (ch == '@' || ch == '<' || ch == '&') ch = '%';
    c.input = format;
    c.steps = "format of " + std::to_string(parts) + " pieces";
    c.lines = "InsertXML \"<user7><copy src='me()' trait='user1'/><tostring>" + format + "</tostring></user7>@list\" 1030\n"
              "tile_GetString \"list\\user7\" 1030\n";
    return c;
}

std::string CheckFormat(const Case& c, const Trees& before, const Trees& after, const std::string& out) {
    const std::string found = CheckInsertion(c, before, after, out);
    if (!found.empty()) return found;
    const std::string text = ResultIn(out, "tile_GetString");
    if (text.size() > 1023 + 2) return "tostring gave " + std::to_string(text.size() - 2) + " characters";
    return "";
}

TEST(SimulatorInputFuzz, TostringFormats) {
    Fuzz({"tostring formats", 60, 30, {1030, 1004, 1}, "--menu=1030,Data\\Menus\\Board_Menu.xml", "", PrepareBoard,
          MakeFormatCase, CheckFormat, NoTemporaryFile});
}

// --- menu files in the program's dialect ----------------------------------------

std::string SampleMenu() { return TestFiles::Read(TestFiles::FromHost(std::string(SOURCE_DIR) + "/scripts/sample-menu.xml")); }

Case MakeMenuCase(Fuzz::Mutator& m) {
    static size_t next = 0;
    static const std::string sample = SampleMenu();
    m.SetDictionary(kXMLWords);
    m.SetDelimiters("<>/= '\"\n");
    Case c;
    const std::string good = m.OneIn(3) ? std::string(kBoardMenu) : sample;
    c.input = m.Mutate(good, 4);
    c.steps = m.LastSteps();
    const std::string file = "Data\\Menus\\Fuzz\\m" + std::to_string(next++) + ".xml";
    c.files.push_back({file, c.input});
    c.lines = "@heap\n@openmenu 1031 " + file + "\n@tree 1031\n@closemenu 1031\n";
    return c;
}

// Another menu's tiles stay; closing the menu gives the host heap back what it had.
// A file may close its menu tile early (every close tag ends the current tile, as the
// host's builder has it): the tiles after it are built beside the menu, under the
// menu root the host reads into, and stay there when the menu closes; a trait element
// outside every tile goes to the menu root itself. Those are the only changes a file
// may make outside its menu, and then the heap keeps them.
std::string CheckMenu(const Case&, const Trees& before, const Trees& after, const std::string& out) {
    std::vector<std::string> changes;
    bool leftBeside = false;
    for (const std::string& change : Changes(before, after)) {
        if (change.rfind("1031: ", 0) == 0) continue;  // the file's own menu, which the case shows
        // The menu root gains the tiles, and the trait elements outside every tile.
        if (change == "0: MenuRoot") {
            leftBeside = true;
            continue;
        }
        const std::string path = change.substr(change.find(": ") + 2);
        const bool existed = before.count("0") && before.at("0").values.count(path);
        if (change.rfind("0: MenuRoot\\", 0) == 0 && !existed) {
            leftBeside = true;
            continue;
        }
        changes.push_back(change);
    }
    if (!changes.empty()) return "tiles outside the file's menu changed: " + Joined(changes);
    const size_t opened = out.find("[host] heap: ");
    const size_t closed = out.rfind("[host] heap: ");
    if (leftBeside || opened == std::string::npos || closed == opened) return "";
    auto blocks = [&](size_t at) { return std::stoul(out.substr(at + 13)); };
    if (blocks(opened) != blocks(closed))
        return "the host heap held " + std::to_string(blocks(opened)) + " blocks before the menu opened and " +
               std::to_string(blocks(closed)) + " after it closed";
    return "";
}

TEST(SimulatorInputFuzz, MenuFiles) {
    Fuzz({"menu files", 60, 20, {0, 1}, "", "", nullptr, MakeMenuCase, CheckMenu});
}

// --- extra string files and their names --------------------------------------------

constexpr const char* kStringsFile =
    "<rect name='Strings'><user1>Extra</user1><_label>a label</_label><string>&lt;more&gt;</string></rect>\n";
constexpr const char* kSectionFile =
    "<rect name='MyMod'><user0>4</user0><rect name='inner'><user1>2</user1></rect></rect>\n";

Case MakeStringsCase(Fuzz::Mutator& m) {
    m.SetDictionary(kXMLWords);
    m.SetDelimiters("<>/= '\"");
    Case c;
    c.input = m.Mutate(m.OneIn(2) ? kStringsFile : kSectionFile, 4);
    c.steps = m.LastSteps();
    std::string name = "s.xml";
    if (m.OneIn(2)) {
        // The file's name near the limits of a path, or odd.
        static const char* const kNames[] = {"strings.XML", "a.xml.bak", "a.xmlx", ".xml", "a b;c.xml", "%s%n.xml",
                                             "\xE9t\xE9.xml", "a..xml", "CON.xml"};
        name = m.OneIn(2) ? std::string(kNames[m.Below(sizeof kNames / sizeof kNames[0])])
                          : std::string(150 + m.Below(100), 'n') + ".xml";
        c.steps += ", named " + Fuzz::Shown(name, 40);
    }
    c.files.push_back({"Data\\Menus\\Strings\\" + name, c.input});
    c.lines = "@reloadstrings\n";
    return c;
}

// The strings tile keeps the host's own strings (a trait element outside every tile
// goes to the tile the host reads into, the strings tile itself, and may give one of
// them another value, but none goes); the menus stay as they were.
std::string CheckStrings(const Case&, const Trees& before, const Trees& after, const std::string&) {
    std::vector<std::string> changes;
    for (const std::string& change : Changes(before, after))
        if (change.rfind("1: ", 0) != 0) changes.push_back(change);
    if (!changes.empty()) return "menus changed: " + Joined(changes);
    if (!after.count("1") || after.at("1").tiles.empty()) return "no strings tile";
    const Tree& strings = after.at("1");
    const auto& values = strings.values.at(strings.tiles[0]);
    bool user0 = false, text = false;
    for (const std::string& v : values) {
        user0 = user0 || v.rfind("4014 = ", 0) == 0;
        text = text || v.rfind("4062 = ", 0) == 0;
    }
    return user0 && text ? "" : "the host's own strings are gone";
}

TEST(SimulatorInputFuzz, ExtraStringFiles) {
    // The folder is read whole at each set-up: a start for each file.
    Fuzz({"string files", 16, 1, {1004, 1002, 1}, "", "", nullptr, MakeStringsCase, CheckStrings});
}

// --- form arguments: ids of nothing and of the wrong kind -------------------------

// Forms of every kind the simulator's game has, and ids that resolve to nothing.
const std::vector<std::string> kForms = {
    "#00000D04", "#00000D06", "#00000D03", "#00000A01", "#00000A02", "#00000A11", "#00000B02", "#00000B12",
    "#00000B14", "#00000D20", "#00000D21", "#00000D22", "#00000C01", "#00000C03", "#00000D60", "#01000800",
    "#00000007", "#00000014", "#00FFFFFF", "#00000000", "#FFFFFFFF", "#7F000000", "#02000A01", "#00000001"};

struct FormLine {
    const char* command;
    const char* before;  // arguments before the form
    bool reads;          // leaves the quests as they were
};
const FormLine kFormLines[] = {
    {"bvGetQuestCompleted", "", true},  {"bvSetActiveQuest", "", false},  {"bvUncompleteQuest", "", false},
    {"GetTrainerSkill", "", true},      {"GetBookSkillTaught", "", true}, {"SetBookSkillTaught", "14 ", false},
    {"GetWorldMapDoor", "0 ", true},    {"GetSkillCode", "", true},       {"GetTrainerSkill", "", true},
};

// The quests as the commands read them, after every case.
constexpr const char* kQuestProbe = "bvGetCurrentQuests 0\nbvGetCompletedQuests\nbvGetActiveQuest\n";

Case MakeFormCase(Fuzz::Mutator& m) {
    const FormLine& good = kFormLines[m.Below(sizeof kFormLines / sizeof kFormLines[0])];
    Case c;
    std::string form = m.Pick(kForms);
    if (m.OneIn(5)) form = "#" + m.BadNumber();
    std::string before = good.before;
    if (!before.empty() && m.OneIn(3)) before = m.BadNumber() + " ";
    c.input = before + form;
    c.steps = "form " + form;
    c.lines = kQuestProbe + std::string(good.command) + " " + c.input + "\n" + kQuestProbe;
    return c;
}

// What the quest probe printed in a case's output, before the command or after it.
std::string QuestAnswers(const std::string& out, bool after) {
    std::string answers;
    for (const char* command : {"bvGetCurrentQuests", "bvGetCompletedQuests", "bvGetActiveQuest"}) {
        const std::string mark = "[result] " + std::string(command) + " >> ";
        const size_t first = out.find(mark);
        std::string answer = ResultIn(after && first != std::string::npos ? out.substr(first + 1) : out, command);
        // Each call makes a new array: its id is no part of the answer.
        if (answer.rfind("array ", 0) == 0) answer = answer.substr(answer.find(' ', 6) + 1);
        answers += answer + "\n";
    }
    return answers;
}

TEST(SimulatorInputFuzz, FormArguments) {
    Fuzz({"form arguments", 60, 30, {1004, 1}, "", "", nullptr, MakeFormCase,
          [](const Case& c, const Trees& before, const Trees& after, const std::string& out) -> std::string {
              const std::vector<std::string> changes = Changes(before, after);
              if (!changes.empty()) return "tiles changed: " + Joined(changes);
              bool reads = false;
              for (const FormLine& l : kFormLines)
                  if (Contains(c.lines, "\n" + std::string(l.command) + " ")) reads = l.reads;
              const std::string was = QuestAnswers(out, false), is = QuestAnswers(out, true);
              return reads && was != is ? "a reading command changed the quests:\n" + was + "became\n" + is : "";
          }});
}

// --- the extra-font folder and its files ----------------------------------------------

constexpr const char* kEntityMenu =
    "<menu name=\"C\"><class>1030</class><rect name=\"r\"><user1>&true;</user1><user2>&false;</user2>"
    "<user3>&Handwritten;</user3><clicks>&Scroll;</clicks></rect></menu>\n";

Case MakeFontCase(Fuzz::Mutator& m) {
    static const char* const kNames[] = {"Big", "true", "false", "Scroll", "Handwritten", "Daedric_Font", "a b",
                                         "%s%n", "..", "\xE9", "Big.fnt", "x;y", "&amp"};
    Case c;
    std::string folder = "Data\\Fonts\\Extra";
    if (m.OneIn(3)) {
        m.SetDictionary({"..", "\\", "/", "C:\\", "*", "?", "%s", " ", "Data", "Fonts", "Extra"});
        m.SetDelimiters("\\/");
        folder = m.Mutate(folder);
        for (char& ch : folder)
            if (ch == '\n' || ch == '\r' || ch == 0) ch = '_';
        c.steps = "folder " + Fuzz::Shown(folder, 60) + "; ";
    }
    c.files.push_back({"Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\r\nbAllowExtraFonts=1\r\nsExtraFontDirectory=" +
                                                                    folder + "\r\n"});
    const uint32_t count = 1 + m.Below(4);
    m.SetDictionary({"FONT", "Big.tex", "Missing.tex", "\n", "\r\n", "\x01", "..\\Big.tex", "C:\\x.tex", "%s"});
    m.SetDelimiters("\n");
    for (uint32_t i = 0; i < count; ++i) {
        std::string name = m.OneIn(2) ? std::string(kNames[m.Below(sizeof kNames / sizeof kNames[0])])
                                      : std::string(1 + m.Below(3) * 100, static_cast<char>('a' + i));
        const std::string content = m.OneIn(2) ? std::string("FONT\nBig.tex\n") : m.Mutate("FONT\nBig.tex\n");
        c.steps += "font " + Fuzz::Shown(name, 40) + " (" + m.LastSteps() + "); ";
        c.input += name + ".fnt: " + content + "\n";
        c.files.push_back({folder + "\\" + name + ".fnt", content});
    }
    c.files.push_back({folder + "\\Big.tex", ""});
    c.lines = "GetLoadedFonts 2\n@openmenu 1030 Data\\Menus\\Check.xml\n@tree 1030\n";
    for (const char* name : kNames) c.lines += "GetFontLoaded \"" + std::string(name) + "\"\n";
    return c;
}

// A font's name never takes over an entity or a host font's name the menus read.
std::string CheckFonts(const Case&, const Trees&, const Trees& after, const std::string&) {
    if (!after.count("1030")) return "the menu did not open";
    const Tree& menu = after.at("1030");
    const std::string path = "C\\r";
    if (!menu.values.count(path)) return "the menu has no tile r";
    const std::vector<std::string>& values = menu.values.at(path);
    for (const char* expected : {"4015 = 2", "4016 = 1", "4017 = 5"})
        if (std::find(values.begin(), values.end(), expected) == values.end())
            return std::string("the menu's entities read otherwise: no ") + expected;
    return "";
}

TEST(SimulatorInputFuzz, ExtraFontFolderAndFiles) {
    // The fonts are read at start: a start for each folder.
    Fuzz({"font files", 12, 1, {}, "", "",
          [](const GameFolder& game) { game.WriteFile("Data\\Menus\\Check.xml", kEntityMenu); }, MakeFontCase,
          CheckFonts});
}

// --- Brevint.ini ----------------------------------------------------------------------

struct Setting {
    const char* section;
    const char* key;
    const char* value;
    const char* probe;  // the probe whose answer follows it ("" none here)
};
const Setting kSettings[] = {
    {"UI:General", "bFixMessageDuration", "1", "@message"},
    {"UI:General", "iDefaultMessageDuration", "3", "@message"},
    {"UI:General", "iMaxMessageDuration", "10", "@message"},
    {"UI:General", "iActiveEffectLimit", "8", "@effects"},
    {"UI:General", "bFixTextureCaseSensitivity", "1", "@texture"},
    {"UI:Stats", "bFixFactionRankText", "1", "@ranks"},
    {"UI:Stats", "sFactionRankText", "None", "@ranks"},
    {"UI:Controls", "bExtendKeyConfig", "1", "@controls"},
    {"UI:Fonts", "bAllowExtraFonts", "1", "@fonts"},
    {"UI:Fonts", "sExtraFontDirectory", "Data\\Fonts\\Extra", "@fonts"},
    {"XSkills", "bEnabled", "1", ""},
    {"XSkills", "bUseSerialization", "1", ""},
    {"XSkills", "bTryPatchUI", "1", ""},
    {"XSkills", "bOverrideCommands", "1", ""},
    {"XSkills", "bUseEditorIDs", "0", ""},
};
constexpr size_t kSettingCount = sizeof kSettings / sizeof kSettings[0];

// Each probe's lines: what the settings it follows show.
const std::pair<const char*, const char*> kProbes[] = {
    {"@message", "@message 0\n@message 25\n"},
    {"@effects", "@effects 9\n@effects 20\n"},
    {"@texture", "@texture Textures\\Menus\\Icons\\sword.DDS\n"},
    {"@ranks", "@ranks\n"},
    {"@controls", "@controls\n"},
};

std::string IniText(size_t mutated, const std::string& value) {
    std::string text, section;
    for (size_t i = 0; i < kSettingCount; ++i) {
        if (section != kSettings[i].section) {
            section = kSettings[i].section;
            text += "[" + section + "]\r\n";
        }
        text += std::string(kSettings[i].key) + "=" + (i == mutated ? value : kSettings[i].value) + "\r\n";
    }
    return text;
}

std::string ProbeLines() {
    std::string lines;
    for (const auto& [name, probe] : kProbes) lines += std::string("@heap\n") + probe;
    return lines;
}

Case MakeIniCase(Fuzz::Mutator& m) {
    Case c;
    const size_t which = m.Below(kSettingCount);
    const std::string good = kSettings[which].value;
    std::string value;
    switch (m.Below(4)) {
        case 0: value = m.BadNumber(); c.steps = "not a number"; break;
        case 1: value = std::string(m.LimitLength(), good.empty() ? 'x' : good[0]); c.steps = "long"; break;
        case 2:
            m.SetDictionary({"..", "\\", "/", "C:\\", "*", "?", "%s", "%n", ";", "=", "[", "]", " ", "\t", "\x01"});
            value = m.Mutate(good);
            c.steps = m.LastSteps();
            break;
        default: value = m.BadNumber() + good; c.steps = "a prefix"; break;
    }
    for (char& ch : value)
        if (ch == '\n' || ch == '\r' || ch == 0) ch = ' ';
    c.input = std::string(kSettings[which].key) + "=" + value;
    c.files.push_back({"Data\\OBSE\\Plugins\\Brevint.ini", IniText(which, value)});
    c.lines = ProbeLines();
    return c;
}

// What each probe answered in a start's output, by probe.
std::map<std::string, std::string> ProbeAnswers(const std::string& out) {
    std::map<std::string, std::string> answers;
    const char* current = nullptr;
    size_t index = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line == "> @heap") {
            current = index < sizeof kProbes / sizeof kProbes[0] ? kProbes[index++].first : nullptr;
            continue;
        }
        if (current && line.rfind("[host] heap:", 0) != 0) answers[current] += line + "\n";
    }
    return answers;
}

TEST(SimulatorInputFuzz, IniValues) {
    // The good file's answers, then each mutated value against them: only the probes of
    // the mutated setting may answer otherwise, and the file stays as it was written.
    std::map<std::string, std::string> good;
    {
        GameFolder game;
        game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", IniText(kSettingCount, ""));
        FuzzRun::Start start = FuzzRun::RunStart(game, {Case{ProbeLines()}}, {}, "", "", 240);
        std::string why;
        ASSERT_TRUE(FuzzRun::EndedWell(start, 1, why)) << why << start.result.output;
        good = ProbeAnswers(start.segments[0]);
        ASSERT_EQ(good.size(), sizeof kProbes / sizeof kProbes[0]) << start.segments[0];
    }
    Fuzz({"INI values", 14, 1, {}, "", "", nullptr, MakeIniCase,
          [&](const Case& c, const Trees&, const Trees&, const std::string& out) -> std::string {
              const std::string key = c.input.substr(0, c.input.find('='));
              std::string probe;
              for (const Setting& s : kSettings)
                  if (key == s.key) probe = s.probe;
              const std::map<std::string, std::string> answers = ProbeAnswers(out);
              for (const auto& [name, answer] : good) {
                  if (name == probe) continue;
                  auto it = answers.find(name);
                  if (it == answers.end() || it->second != answer)
                      return "the probe " + name + " of another setting answered otherwise:\n" +
                             (it == answers.end() ? "(nothing)" : it->second) + "instead of\n" + answer;
              }
              return "";
          },
          // An existing file is read, never written again.
          [](const GameFolder& game, const std::vector<Case>& batch) -> std::string {
              const std::string now = TestFiles::Read(game.File("Data\\OBSE\\Plugins\\Brevint.ini"));
              return now == batch[0].files[0].second ? "" : "Brevint.ini was written again:\n" + Fuzz::Shown(now, 2000);
          }});
}

// --- inputs that once found a fault, kept ------------------------------------------

Case Kept(const std::string& lines, const std::string& input,
          std::vector<std::pair<std::string, std::string>> files = {}) {
    Case c;
    c.lines = lines;
    c.input = input;
    c.steps = "kept";
    c.files = std::move(files);
    return c;
}

TEST(SimulatorInputFuzz, KeptInputs) {
    // A 0x1A in a console line ended the simulator's script there (read as text):
    // the cases after it never ran, and a start looked as if it had stopped short.
    const std::string stop = "<rect name='z'>\x1A</rect>";
    RunCases({"kept InsertXML texts", 0, 8, {1030, 1004, 1}, "--menu=1030,Data\\Menus\\Board_Menu.xml", "",
              PrepareBoard, nullptr, CheckInsertion, NoTemporaryFile},
             {Kept("InsertXML \"" + stop + "@list\" 1030\n", stop),
              Kept("InsertXML \"PaneEs\xFFInfo...C:x\x1Al@list\" 1030\n", "PaneEs\xFFInfo...C:x\x1Al"),
              // A close tag the text never opened stays inside the target.
              Kept("InsertXML \"<rect name='c'><x><add>3</'/><add>3</'/></x></rect></rect></menu>@list\" 1030\n",
                   "</'/>"),
              // A reference with an empty trait: the host makes the value it reads on the source.
              Kept("InsertXML \"<rect name='c'><x><copy src='parent(1)' trait=''/><add>3</add></x></rect>@list\" 1030\n",
                   "<copy src='parent(1)' trait=''/>")},
             0);
}

}  // namespace
