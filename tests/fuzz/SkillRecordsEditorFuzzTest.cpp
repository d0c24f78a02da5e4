// The extra skills' inputs of the editor fuzzed through the real Brevint.dll and
// Edvorn.dll in the editor simulator, with the simulator's Ovarix_CS.dll beside them:
// plugin files whose skill records carry mutated "XRID"/"XRDT" subrecords, loaded
// into the active file and saved again, and the Skill dialog read back with mutated
// editor IDs, selections, actor-value choices and use values. Each case is followed
// by the heaps' check; a case may change only what its input names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.h"
#include "fuzz/SkillFuzzText.h"
#include "support/Mutator.h"

namespace {

using FuzzRun::Case;
using FuzzRun::Contains;
using FuzzRun::Trees;
using namespace SkillFuzzText;

// Smithing is the other plugin's token 000800 of Extra Values.esp, Fishing a token of
// the data set's own file; a book and a trainer of built-in skills.
constexpr const char* kFileLines =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing\n";
constexpr const char* kTeacherLines =
    "book Skills.esp 000A00 04\n"
    "npc Skills.esp 000A01 05 40\n";

void PrepareEditor(const GameFolder& folder) { InstallPeer(folder, true); }

// Every case's file is written before the start: each has a name of its own.
std::string FileName(const char* kind, Fuzz::Mutator& m) {
    return std::string(kind) + "-" + std::to_string(m.Seed() % 1000000007u) + ".txt";
}

// --- "XRID" and "XRDT" loaded into the active file and saved ----------------------

Case MakeSubrecordCase(Fuzz::Mutator& m) {
    Case c;
    c.input = SubrecordLines(m);
    // Now and then a teacher marked deleted (0x20) or a file other than the active one.
    std::string teachers = kTeacherLines;
    if (m.OneIn(4)) teachers = "book Skills.esp 000A00 04 20\nnpc Skills.esp 000A01 05 40\n";
    // Forms of a file other than the active one are not altered by the records.
    const char* active = m.OneIn(5) ? "Extra Values.esp" : "Skills.esp";
    c.steps = std::to_string(ParsedSubrecords(c.input).size()) + " subrecords, active file " + active;
    const std::string file = FileName("Skills", m);
    c.files.push_back({file, std::string(kFileLines) +
                                     "skill Skills.esp 000900 SmithingSkill 01000800\n"
                                     "skill Skills.esp 000901 FishingSkill 02000850\n" +
                                     teachers + c.input});
    c.lines = "cleardata\nactivefile \"" + std::string(active) + "\"\nloaddata " + file +
              "\nteachers\nsavefile \"Saved-" + file + "\"\nteachers\n";
    return c;
}

struct Teacher {
    const char* shown;  // as the teachers line shows it
    const char* saved;  // as the saved record's line shows it
    const char* id;     // the form id's bytes as a subrecord holds them
    uint32_t local;
    const char* kept;
};
const Teacher kTeachers[] = {{"book 02000A00", "saved book 02000A00", "00 0A 00 02", 0xA00, "04"},
                             {"NPC 02000A01", "saved NPC 02000A01", "01 0A 00 02", 0xA01, "05"}};

bool Dynamic(const std::string& code) {
    const unsigned long byte = std::strtoul(code.c_str(), nullptr, 16);
    return byte >= 0x60 && byte <= 0xFE;
}

// A teacher keeps its code unless an "XRID" could name it and its file is the active
// one; the save hides a dynamic code from the teacher's own record and gives it back
// after; a teacher is named by at most one skill's saved record, and only while it
// holds a dynamic code.
std::string CheckSubrecords(const Case& c, const Trees&, const Trees&, const std::string& out) {
    bool named[2] = {false, false};
    for (const SubrecordLine& line : ParsedSubrecords(c.input))
        for (int t = 0; t < 2; ++t)
            named[t] = named[t] || (line.xrid && (line.length < 4 || (line.id & 0xFFFFFF) == kTeachers[t].local));
    for (int t = 0; t < 2; ++t) {
        const Teacher& teacher = kTeachers[t];
        const std::vector<std::string> codes = CodesShown(out, teacher.shown);
        if (codes.size() != 2) return std::string("the teachers lines did not show ") + teacher.shown;
        if (!named[t] && codes[0] != teacher.kept)
            return std::string(teacher.shown) + " took code " + codes[0] + ", though no record names it";
        if (codes[1] != codes[0]) return std::string(teacher.shown) + " came back from the save with another code";
        if (!Contains(c.lines, "activefile \"Skills.esp\"")) {
            if (codes[0] != teacher.kept)
                return std::string(teacher.shown) + " of a file not active took code " + codes[0];
            continue;
        }
        const std::string own = LineWith(out, "[host] " + std::string(teacher.saved), "");
        if (own.empty()) return std::string("no saved record of ") + teacher.shown;
        // The book's DATA and the trainer's AIDT carry its skill byte: never a dynamic code.
        const size_t at = own.find(t == 0 ? " DATA " : " AIDT ");
        if (at == std::string::npos) return "the saved record of " + std::string(teacher.shown) + " has no data";
        const std::string byte = own.substr(at + 6 + (t == 0 ? 0 : 8 * 3), 2);
        if (Dynamic(byte)) return "the saved record of " + std::string(teacher.shown) + " holds code " + byte;
        size_t namers = 0;
        for (const char* skill : {"saved skill 02000900", "saved skill 02000901"})
            namers += Contains(LineWith(out, "[host] " + std::string(skill), ""), "XRID " + std::string(teacher.id));
        if (namers > 1) return std::string(teacher.shown) + " is named by two saved skill records";
        if (namers == 1 && !Dynamic(codes[0]))
            return std::string(teacher.shown) + " is named by a saved skill record though it holds code " + codes[0];
    }
    return "";
}

TEST(SkillRecordsEditorFuzz, SkillSubrecordsOfPluginFiles) {
    FuzzRun::Fuzz({"editor XRID/XRDT", 40, 20, {}, "", "", PrepareEditor, MakeSubrecordCase, CheckSubrecords,
                   nullptr, 240, true});
}

// --- the Skill dialog read back, with the editor IDs the host hands -------------------

// A session in the Skill dialog: the data set with the three skills' editor IDs, the
// records saved, the dialog opened, a skill selected, an actor value chosen, the use
// values typed, OK or Cancel, the skills shown and saved again.
Case DialogCase(Case c, const std::string (&ids)[3], const std::string& select, const std::string& choice,
                const std::string (&uses)[2], bool ok, const std::string& file) {
    c.input = "ids " + ids[0] + " | " + ids[1] + " | " + ids[2] + "; select " + select + "; choose " + choice +
              "; uses " + uses[0] + " " + uses[1] + (ok ? "; OK" : "; Cancel");
    c.files.push_back({file, std::string(kFileLines) + "skill Skills.esp 000900 \"" + ids[0] +
                                     "\" 01000800\nskill Skills.esp 000901 \"" + ids[1] +
                                     "\" 02000850\nskill Skills.esp 000903 \"" + ids[2] + "\" 0000000E\n" +
                                     kTeacherLines});
    c.lines = "cleardata\nactivefile \"Skills.esp\"\nloaddata " + file + "\nskills\nsavefile \"Before-" + file +
              "\"\nopendialog\nselectskill \"" + select + "\"\nchooseav \"" + choice + "\"\nusevalue 1 \"" + uses[0] +
              "\"\nusevalue 2 \"" + uses[1] + "\"\n" + (ok ? "dialogok" : "dialogcancel") +
              "\nskills\nsavefile \"After-" + file + "\"\ndialogcancel\n";
    return c;
}

Case MakeDialogCase(Fuzz::Mutator& m) {
    Case c;
    m.SetDictionary({"", " ", "%s%n%x", "<NONE>", "NONE", "Smithing", "Cooking", "Fishing", "SmithingSkill",
                     "\xFF\xFE", std::string(300, 'E'), "BladeCopy", "Blade", "\t"});
    std::string ids[3] = {"SmithingSkill", "FishingSkill", "BladeCopy"};
    const size_t mutated = m.Below(4);
    if (mutated < 3) ids[mutated] = EditorIDText(m.Mutate(ids[mutated], 2));
    c.steps = mutated < 3 ? "editor ID " + std::to_string(mutated) + " (" + m.LastSteps() + ")" : "";
    std::string select = ids[m.Below(3)];
    if (m.OneIn(4)) {
        select = EditorIDText(m.Mutate(select, 2));
        c.steps += "; selection (" + m.LastSteps() + ")";
    }
    std::string choice = m.Pick(std::vector<std::string>{"Smithing", "Cooking", "Fishing", "NONE", "Blade"});
    if (m.OneIn(4)) {
        choice = EditorIDText(m.Mutate(choice, 2));
        c.steps += "; choice (" + m.LastSteps() + ")";
    }
    // The use values as typed: a number, a text that is none or one at a limit, a long text.
    m.SetDictionary({"-", "e", "e99", "1e39", ".", ",", "nan", "inf", "0x10", " ", "%s", std::string(300, '9')});
    std::string uses[2] = {"0.5", "4"};
    for (std::string& use : uses)
        if (m.OneIn(2)) use = EditorIDText(m.OneIn(2) ? m.BadNumber() : m.Mutate(use, 2));
    return DialogCase(std::move(c), ids, select, choice, uses, !m.OneIn(3), FileName("Dialog", m));
}

// The data set's skill forms as each "skills" line showed them: before the dialog and after it.
std::vector<std::vector<std::string>> SkillLines(const std::string& out) {
    std::vector<std::vector<std::string>> shown;
    bool in = false;
    for (const std::string& line : Lines(out)) {
        if (line.rfind("[host] skill form ", 0) == 0) {
            if (!in) shown.emplace_back();
            shown.back().push_back(line);
            in = true;
        } else {
            in = false;
        }
    }
    return shown;
}

// The dialog's list finds a skill by its editor ID without regard to case.
bool SameID(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _stricmp(a.c_str(), b.c_str()) == 0;
}

// Only the skill the dialog showed may change, and only when OK was clicked; every
// other skill form, and every editor ID, stays as it was.
std::string CheckDialog(const Case& c, const Trees&, const Trees&, const std::string& out) {
    const std::vector<std::vector<std::string>> shown = SkillLines(out);
    if (shown.size() != 2 || shown[0].size() != shown[1].size() || shown[0].size() < 3)
        return "the skill forms were not shown before and after the dialog";
    const bool ok = Contains(c.input, "; OK");
    const std::string showing = LineWith(out, "[host] Skill dialog shows ", "");
    const bool shows = !showing.empty();
    const std::string selected = shows ? showing.substr(26) : "";
    for (size_t i = 0; i < shown[0].size(); ++i) {
        if (shown[0][i] == shown[1][i]) continue;
        // The line's editor ID stands between the form id and ": actor-value field".
        const std::string& line = shown[0][i];
        const size_t from = 27, to = line.rfind(": actor-value field ");
        const std::string id = to == std::string::npos || to < from ? "" : line.substr(from, to - from);
        if (!ok) return "the dialog's Cancel changed " + line + " into " + shown[1][i];
        if (!shows || !SameID(id, selected)) return "a skill the dialog did not show changed: " + shown[1][i];
        const size_t keep = line.rfind(": actor-value field ");
        if (shown[1][i].compare(0, keep, line, 0, keep) != 0) return "the editor ID changed: " + shown[1][i];
    }
    // The records the editor saves, before and after: each skill but the shown one as it was.
    std::vector<std::string> saved[2];
    for (const std::string& line : Lines(out))
        if (line.rfind("[host] saved skill ", 0) == 0) saved[saved[0].size() < shown[0].size() ? 0 : 1].push_back(line);
    if (saved[0].size() != shown[0].size() || saved[1].size() != saved[0].size())
        return "the skill records were not saved before and after the dialog";
    for (size_t i = 0; i < saved[0].size(); ++i) {
        if (saved[0][i] == saved[1][i]) continue;
        // "[host] saved skill FORMID EDITORID: subrecords"
        const std::string form = saved[0][i].substr(19, 8);
        const bool theShown = shows && saved[0][i].size() > 28 + selected.size() &&
                              saved[0][i][28 + selected.size()] == ':' &&
                              SameID(saved[0][i].substr(28, selected.size()), selected);
        if (!ok) return "the dialog's Cancel changed the saved record of " + form;
        if (!theShown) return "the saved record of " + form + ", not the shown skill, changed";
    }
    return "";
}

const FuzzRun::Reader kDialogReader{"Skill dialog", 40, 20, {}, "", "", PrepareEditor, MakeDialogCase, CheckDialog,
                                    nullptr, 240, true};

TEST(SkillRecordsEditorFuzz, SkillDialogReadBack) { FuzzRun::Fuzz(kDialogReader); }

// --- inputs that once found a fault, kept ---------------------------------------------

TEST(SkillRecordsEditorFuzz, KeptInputs) {
    // A 0x1A in an editor ID ended the simulator's reading of the data set there (read
    // as text): the skill forms after it never came in.
    Case c;
    c.steps = "kept";
    const std::string ids[3] = {"Smithing\x1ASkill", "FishingSkill", "BladeCopy"}, uses[2] = {"0.5", "4"};
    c = DialogCase(std::move(c), ids, "FishingSkill", "Cooking", uses, true, "Kept-1A.txt");
    FuzzRun::RunCases(kDialogReader, {c}, 0);
}

}  // namespace
