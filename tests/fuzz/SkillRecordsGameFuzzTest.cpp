// The extra skills' records fuzzed through the real Brevint.dll and Plavik.dll in the
// game simulator, with the simulator's Ovarix.dll beside them: co-save records put
// into a saved game and loaded through the simulator's own lines, and "XRID"/"XRDT"
// subrecords of the skill records in data sets loaded as the host loads plugin files,
// editor IDs as the host's setter hands them and as another plugin answers the
// request for them. Each case is followed by the heaps' check; a case may change only the extra skills
// its records name, never a built-in skill, and what a load took comes back whole
// from the next save.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.h"
#include "fuzz/SkillFuzzText.h"
#include "support/TwoSkillsDataSet.h"
#include "support/Files.h"
#include "support/Mutator.h"

namespace {

using FuzzRun::Case;
using FuzzRun::Contains;
using FuzzRun::Trees;
using namespace SkillFuzzText;

using namespace TwoSkillsDataSet;
constexpr const char* kSkills = kDirectives;

void PrepareGame(const GameFolder& game) {
    InstallPeer(game, false);
    game.WriteFile("Skills.txt", kSkills);
}

// --- co-save records ----------------------------------------------------------------

struct Record {
    uint32_t type = 0, version = 0;
    std::string data;
    bool claimed = false;  // a length past the data's end
    uint32_t length = 0;
};

// Records as one byte string (type, version, length, data each), the mutator's input,
// and back: a length past the end keeps what is left and claims the rest.
std::string Encode(const std::vector<Record>& records) {
    std::string out;
    for (const Record& r : records)
        out += Bytes(r.type) + Bytes(r.version) + Bytes(static_cast<uint32_t>(r.data.size())) + r.data;
    return out;
}
std::vector<Record> Decode(const std::string& in) {
    std::vector<Record> records;
    for (size_t at = 0; at + 12 <= in.size() && records.size() < 32;) {
        Record r{Word(in, at), Word(in, at + 4), {}};
        const uint32_t length = Word(in, at + 8);
        const size_t there = std::min<size_t>(length, in.size() - at - 12);
        r.data = in.substr(at + 12, there);
        r.claimed = there != length;
        r.length = length;
        records.push_back(r);
        at += 12 + there;
    }
    return records;
}

std::string Payload(uint32_t actorValue, float current, int32_t advances) {
    return Bytes(actorValue) + Bytes(Bits(current)) + Bytes(static_cast<uint32_t>(advances));
}

Case MakeCoSaveCase(Fuzz::Mutator& m) {
    // A good co-save, now and then in the byte order of version 1.
    const bool old = m.OneIn(4);
    auto type = [old](uint32_t t) { return old ? __builtin_bswap32(t) : t; };
    const uint32_t version = old ? 1 : 2;
    const std::string good = Encode({{type(kXSKL), version, ""},
                                     {type(kEXP), version, Payload(kSmithing, 7.5f, 3)},
                                     {type(kEXP), version, Payload(kFishing, 1.25f, 1)},
                                     {type(kXEND), version, ""}});
    std::vector<Fuzz::Field> fields;
    for (size_t at = 0; at + 4 <= good.size(); at += 4) fields.push_back({at, 4});
    m.SetFields(fields);
    // Ids of nothing, of a built-in skill, a dynamic code, a book, a trainer, a skill form,
    // a file past the load order, made at run time; the types both ways; odd floats.
    m.SetDictionary({Bytes(0), Bytes(0xFFFFFFFF), Bytes(0x05000800), Bytes(0x0E), Bytes(0x20), Bytes(0x60),
                     Bytes(0x61), Bytes(0x02000A00), Bytes(0x02000A01), Bytes(0x02000900), Bytes(0xFF000800),
                     Bytes(0x00000800), Bytes(kSmithing), Bytes(kFishing), Bytes(kXSKL), Bytes(kEXP), Bytes(kXEND),
                     Bytes(0x45585020), Bytes(0x58534B4C), Bytes(0x7FC00000), Bytes(0x7F800001), Bytes(0x80000000),
                     Bytes(1), Bytes(2), Bytes(3), Bytes(12), Bytes(11), Bytes(13)});
    m.SetDelimiters(std::string(1, '\0'));
    Case c;
    c.input = m.Mutate(good, 4);
    c.steps = std::string(old ? "version 1; " : "") + m.LastSteps();
    // The records go behind the program's own, written at a new game: each extra
    // skill's reset values. Then the skills are changed, so that the load shows.
    c.lines = "newgame\nsave fz\n";
    for (const Record& r : Decode(c.input)) {
        char head[64];
        std::snprintf(head, sizeof head, "@addrecord fz 0x%08X 0x%X", r.type, r.version);
        c.lines += head + (r.data.empty() ? "" : " " + Hex(r.data)) +
                   (r.claimed ? " length=" + std::to_string(r.length) : "") + "\n";
    }
    c.lines += "@cosave fz\nModPlayerSkillExpC 0x60 2.5\nSetPlayerSkillAdvancesC 0x61 4\n"
               "SetPlayerSkillAdvancesC 0x60 2\n@skill 0x0E\nload fz\n@skill 0x0E\nsave fz.again\n@cosave fz.again\n"
               // What the program saved it loads back whole.
               "ModPlayerSkillExpC 0x61 1.5\nSetPlayerSkillAdvancesC 0x60 9\nload fz.again\nsave fz.third\n"
               "@cosave fz.third\n";
    return c;
}

// An extra skill's cells as a save writes them: current experience (bits) and advances.
struct Cells {
    uint32_t current = Bits(0.0f);
    uint32_t advances = 0;
};
bool Same(const Cells& a, const Cells& b) {
    // A signalling NaN comes back quieted from the cell, as any float copy leaves it.
    auto nan = [](uint32_t bits) { return (bits & 0x7F800000) == 0x7F800000 && (bits & 0x7FFFFF); };
    return (a.current == b.current || (nan(a.current) && nan(b.current))) && a.advances == b.advances;
}

// What the load must leave in an extra skill, from every record the save held, in
// order: an "EXP " record (its type as its version writes it) whose length is at
// least 12 and whose first word names the skill; what it holds past its data stays
// as the reader preset it.
Cells Expected(const std::vector<ShownRecord>& records, uint32_t actorValue) {
    Cells cells;
    for (const ShownRecord& r : records) {
        const std::string type = r.version <= 1 ? std::string(r.type.rbegin(), r.type.rend()) : r.type;
        if (type != "EXP " || r.length < 12) continue;
        std::string data = r.data.substr(0, std::min<size_t>(12, r.length));
        std::string preset = Bytes(0xFFFFFFFF) + Bytes(0) + Bytes(0);
        data += preset.substr(data.size());
        if (Word(data, 0) != actorValue) continue;
        cells = {Word(data, 4), Word(data, 8)};
    }
    return cells;
}

std::string CheckCoSave(const Case&, const Trees&, const Trees&, const std::string& out) {
    const std::vector<ShownRecord> held = RecordsShown(out, "fz");
    if (held.size() < 4) return "the saved game does not hold the program's records and the case's";
    // The built-in skill the records may not reach, before and after the load.
    const std::vector<std::string> blade = LinesAfter(out, "> @skill 0x0E");
    if (blade.size() != 2 || blade[0] != blade[1]) return "a built-in skill changed at the load";
    const std::vector<ShownRecord> again = RecordsShown(out, "fz.again");
    if (again.size() != 4 || again[0].type != "XSKL" || again[3].type != "XEND")
        return "the save after the load does not hold XSKL, two EXP records, XEND";
    for (size_t i = 0; i < 2; ++i) {
        const uint32_t av = i == 0 ? kSmithing : kFishing;
        const ShownRecord& r = again[i + 1];
        if (r.type != "EXP " || r.data.size() != 12 || Word(r.data, 0) != av)
            return "the save after the load has no EXP record of " + Hex(Bytes(av));
        const Cells expected = Expected(held, av);
        const Cells got{Word(r.data, 4), Word(r.data, 8)};
        if (!Same(got, expected))
            return "skill " + Hex(Bytes(av)) + " holds " + Hex(r.data.substr(4)) + " after the load, not " +
                   Hex(Bytes(expected.current) + Bytes(expected.advances));
    }
    const std::vector<ShownRecord> third = RecordsShown(out, "fz.third");
    for (size_t i = 0; i < again.size(); ++i)
        if (third.size() != again.size() || third[i].type != again[i].type || third[i].data != again[i].data)
            return "a load of the program's own save did not give back what it saved";
    return "";
}

TEST(SkillRecordsGameFuzz, CoSaveRecords) {
    FuzzRun::Fuzz({"co-save records", 60, 30, {}, "", "loaddata Skills.txt\n", PrepareGame, MakeCoSaveCase,
                   CheckCoSave});
}

// --- "XRID" and "XRDT" in the skill records of a data set -----------------------------

Case MakeSubrecordCase(Fuzz::Mutator& m) {
    Case c;
    c.input = SubrecordLines(m);
    c.steps = std::to_string(ParsedSubrecords(c.input).size()) + " subrecords";
    // Every case's file is written before the start: each has a name of its own.
    const std::string file = "Skills-" + std::to_string(m.Seed() % 1000000007u) + ".txt";
    c.files.push_back({file, std::string(kSkills) + c.input});
    // The records apply as the skills link, and again at the host's reload of its forms.
    c.lines = "cleardata\nloaddata " + file + "\nteachers\nreloaddata\nteachers\nsaveskill SmithingSkill\n"
              "saveskill FishingSkill\n@skill 0x0E\n";
    return c;
}

// A book or trainer that no "XRID" (of 4 bytes or more, naming it through the file's
// own index) of an extra skill's record names keeps its code; one named takes the
// code of a skill that names it; and the records the host writes name exactly the
// teachers that hold each skill's code.
std::string CheckSubrecords(const Case& c, const Trees&, const Trees&, const std::string& out) {
    struct Teacher {
        const char* shown;
        uint32_t local;
        const char* kept;
    };
    const Teacher teachers[] = {{"book 02000A00", 0xA00, "04"}, {"NPC 02000A01", 0xA01, "05"}};
    std::vector<std::string> namers[2];  // the codes of the skills whose records name each teacher
    for (const SubrecordLine& line : ParsedSubrecords(c.input)) {
        if (!line.xrid) continue;
        // A cut "XRID" keeps what the pending record held: it may name either teacher.
        const bool builtin = line.file == "-";
        for (int t = 0; t < 2; ++t)
            if (line.length < 4 || ((builtin || line.id >> 24 >= 2) && (line.id & 0xFFFFFF) == teachers[t].local))
                namers[t].push_back(builtin ? "02" : line.local == "000900" ? "60" : "61");
    }
    for (int t = 0; t < 2; ++t) {
        const std::vector<std::string> codes = CodesShown(out, teachers[t].shown);
        if (codes.size() != 2) return std::string("the teachers lines did not show ") + teachers[t].shown;
        for (const std::string& shown : codes) {
            bool allowed = shown == teachers[t].kept;
            for (const std::string& namer : namers[t]) allowed = allowed || shown == namer;
            if (!allowed) return std::string(teachers[t].shown) + " took code " + shown + ", which no record gave it";
        }
        const std::string& code = codes.back();
        // Each extra skill's written record names the teacher exactly when it holds its code.
        for (const char* skill : {"SmithingSkill", "FishingSkill"}) {
            const std::string written = LineWith(out, "[host] skill record of ", skill);
            const bool names = Contains(written, "XRID " + std::string(teachers[t].shown).substr(
                                                                 std::string(teachers[t].shown).find(' ') + 1));
            const bool holds = code == (std::strcmp(skill, "SmithingSkill") == 0 ? "60" : "61");
            if (names != holds)
                return std::string(skill) + "'s written record " + (names ? "names " : "does not name ") +
                       teachers[t].shown + ", which holds code " + code + ": " + written;
        }
    }
    const std::vector<std::string> blade = LinesAfter(out, "> @skill 0x0E");
    if (blade.size() != 1 || !Contains(blade[0], "skill E: level")) return "the built-in skill did not show";
    return "";
}

TEST(SkillRecordsGameFuzz, SkillSubrecordsOfDataSets) {
    FuzzRun::Fuzz({"game XRID/XRDT", 40, 20, {}, "", "", PrepareGame, MakeSubrecordCase, CheckSubrecords});
}

// --- editor IDs as the host's setter hands them, and as another plugin answers ------

// The skill forms' editor IDs mutated; they reach the program as the host loads the forms.
Case MakeEditorIDCase(Fuzz::Mutator& m) {
    m.SetDictionary({"", " ", "%s%n%x", "<NONE>", "<INVALID>", "\xFF\xFE", std::string(514, 'E'),
                     std::string(515, 'F'), std::string(600, 'G'), "SmithingSkill", "FishingSkill"});
    std::string ids[2] = {"SmithingSkill", "FishingSkill"};
    for (std::string& id : ids)
        if (!m.OneIn(3)) {
            // Longer texts than a few thousand bytes add nothing here but time.
            id = EditorIDText(m.Mutate(id, 3)).substr(0, 4096);
        }
    Case c;
    c.input = ids[0] + "\n" + ids[1];
    c.steps = m.LastSteps();
    const std::string file = "EditorIDs-" + std::to_string(m.Seed() % 1000000007u) + ".txt";
    c.files.push_back({file, "file Skills.esp Oblivion.esm \"Extra Values.esp\"\ntoken Skills.esp 000850 Fishing\n"
                             "skill Skills.esp 000900 \"" + ids[0] + "\" 01000800\n"
                             "skill Skills.esp 000901 \"" + ids[1] + "\" 02000850\n"});
    c.lines = "cleardata\nloaddata " + file + "\n";
    return c;
}

constexpr const char* kEditorIDsOn = "[XSkills]\r\nbUseEditorIDs=1\r\n";
constexpr const char* kGameLog = "Data\\OBSE\\Plugins\\Brevint\\Game.log";

// The linking's log lines name each skill form by the editor ID its getter answers:
// the whole text from the program's own table, the answer cut to what its record
// holds from the other plugin.
std::function<std::string(const GameFolder&, const std::vector<Case>&)> LoggedEditorIDs(size_t limit) {
    return [limit](const GameFolder& game, const std::vector<Case>& batch) -> std::string {
        const std::string log = TestFiles::Read(game.File(kGameLog));
        for (const Case& c : batch) {
            std::istringstream ids(c.input);
            for (std::string id; std::getline(ids, id);) {
                const std::string expected = "EditorID=" + id.substr(0, limit);
                if (!Contains(log, expected + "\r\n") && !Contains(log, expected + "\n") &&
                    !Contains(log, expected + ", Skill="))
                    return "case " + std::to_string(c.index) + ": no log line names the skill form " +
                           Fuzz::Shown(expected, 200);
            }
        }
        return "";
    };
}

FuzzRun::Reader OwnTableReader() {
    FuzzRun::Reader reader{"editor IDs, own table", 30, 15, {}, "", "",
                           [](const GameFolder& game) {
                               PrepareGame(game);
                               game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", kEditorIDsOn);
                           },
                           MakeEditorIDCase, nullptr};
    reader.afterStart = LoggedEditorIDs(std::string::npos);
    return reader;
}

TEST(SkillRecordsGameFuzz, EditorIDsFromTheHostsSetter) { FuzzRun::Fuzz(OwnTableReader()); }

TEST(SkillRecordsGameFuzz, EditorIDsAnsweredByAnotherPlugin) {
    FuzzRun::Reader reader{"editor IDs, answered", 30, 15, {}, "", "",
                           [](const GameFolder& game) {
                               PrepareGame(game);
                               game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", kEditorIDsOn);
                               // The test plugin keeping editor IDs, answering with each whole.
                               game.Install(std::string(BUILD_DIR) + "/tests/ForeignEditorIDSetter.dll",
                                            "Data\\OBSE\\Plugins\\ForeignEditorIDSetter.dll");
                               game.WriteFile("ForeignEditorIDs.txt", "whole\n");
                           },
                           MakeEditorIDCase, nullptr};
    // The request's record holds 515 bytes: an answer that fills them ends one short.
    reader.afterStart = LoggedEditorIDs(514);
    FuzzRun::Fuzz(reader);
}

// --- inputs that once found a fault, kept ---------------------------------------------

TEST(SkillRecordsGameFuzz, KeptInputs) {
    // A 0x1A in an editor ID ended the simulator's reading of the data set there (read
    // as text): the skill forms after it never came in.
    Case c;
    c.input = "Smithing\x1ASkill\nFishingSkill";
    c.steps = "kept";
    c.files.push_back({"Kept-1A.txt", "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
                                      "token Skills.esp 000850 Fishing\n"
                                      "skill Skills.esp 000900 \"Smithing\x1ASkill\" 01000800\n"
                                      "skill Skills.esp 000901 FishingSkill 02000850\n"});
    c.lines = "cleardata\nloaddata Kept-1A.txt\n";
    FuzzRun::RunCases(OwnTableReader(), {c}, 0);
}

}  // namespace
