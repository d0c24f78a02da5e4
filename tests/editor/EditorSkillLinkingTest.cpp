// The editor's extra skills kept in step with the other plugin's tokens, linked
// from skill forms, their references loaded, applied and saved, and cleared; the
// mends of the references beside them.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "EditorXSkills.h"
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "editor/EditorData.h"
#include "editor/EditorPeer.h"
#include "editor/EditorRecords.h"
#include "editor/EditorSave.h"
#include "editor/EditorSkillFixture.h"
#include "host/EditorAddresses.h"
#include "support/Files.h"

namespace {

namespace Forms = HostSim::Editor::Forms;
namespace Records = HostSim::Editor::Records;
namespace Peer = HostSim::Editor::Peer;
namespace XS = ZEL::XSkills;
using EditorSkillTest::Fixture;
using HostSim::Harness::Registers;
namespace Layout = HostSim::Editor::Layout;

// Smithing and Cooking are tokens that exist with kFile alone. Fishing comes from a data set's
// "token Skills.esp 000850" line, under file index 02.
constexpr uint32_t kSmithing = 0x01000800, kCooking = 0x01000801, kFishing = 0x02000850;
const Registers kRegs{0xA1, 0, 0, 0xB2, 0xB3, 0xB4, 0xB5};
// Every data set starts with this file line. Skills.esp's forms get index 02, so book 000A01
// becomes 02000A01.
const char kFile[] = "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n";

class Linking : public Fixture {
protected:
    // The component's skills beyond the built-in ones: "AV code form" for the map,
    // "displaced AV code form" after them; "-" for a skill made from a token.
    static std::vector<std::string> Skills() {
        std::vector<std::string> out;
        auto line = [](const char* head, const XS::ExtraSkill* skill) {
            char text[160];
            std::snprintf(text, sizeof text, "%s%08X %02X %s", head, skill->actorValue, skill->shortCode,
                          skill->form ? reinterpret_cast<Layout::Form*>(skill->form)->editorID : "-");
            return std::string(text);
        };
        // The map also holds the built-in actor values; only the others are listed, in key order,
        // followed by the displaced ones.
        for (const auto& [actorValue, skill] : XS::ExtraSkillMap())
            if (!XS::IsBuiltinSkill(actorValue)) out.push_back(line("", skill));
        for (const XS::ExtraSkill* skill : XS::DisplacedExtraSkills()) out.push_back(line("displaced ", skill));
        return out;
    }
    static void RunPeerRoutine() {
        std::string changed;
        // The peer's routine must run and report an empty changed text.
        ASSERT_TRUE(Peer::RunRoutine(changed));
        EXPECT_EQ(changed, "");
    }
    static Layout::Token* Token(uint32_t actorValue) { return reinterpret_cast<Layout::Token*>(Form(actorValue)); }
    // A skill record saved through the editor's code: the forms of its "XRID"s.
    static std::vector<uint32_t> SavedReferences(Layout::Skill* skill) {
        // BeginSave starts a fresh capture, so only this call's subrecords are read. The first
        // four bytes of each XRID are a form ID.
        Records::BeginSave();
        reinterpret_cast<void(__thiscall*)(Layout::Skill*)>(0x4EC270)(skill);
        std::vector<uint32_t> forms;
        for (const Records::Subrecord& subrecord : Records::Saved())
            if (subrecord.type == Records::Chunk("XRID")) {
                uint32_t id;
                std::memcpy(&id, subrecord.data.data(), 4);
                forms.push_back(id);
            }
        return forms;
    }
    static void SetBookSkill(Layout::Book* book, uint32_t value) {
        reinterpret_cast<void(__thiscall*)(Layout::Book*, uint32_t)>(EditorHost::TESObjectBOOK_SetTeachesSkill)(book,
                                                                                                              value);
    }
};

TEST_F(Linking, TheSkillsFollowTheTokensAndTheSkillForms) {
    struct Case {
        const char* what;
        std::string dataSet;
        std::function<void(Linking&)> then;
        std::vector<std::string> skills;
    };
    // Codes start at 0x60 and print in hex. Without forms, tokens take codes in ascending actor
    // value. Skill forms' skills take theirs first, so after First and Second, Cooking gets 0x62.
    const Case cases[] = {
            {"three skill tokens, no forms: codes in ascending order of their actor values",
             std::string(kFile) + "token Skills.esp 000850 Fishing\n", nullptr,
             {"01000800 60 -", "01000801 61 -", "02000850 62 -"}},
            {"a token that leaves the skill group frees its code for the next new one",
             std::string(kFile) + "token Skills.esp 000850 Fishing 1.0\n",
             [](Linking&) {
                 // Smithing leaves and frees 0x60. Fishing was loaded at group 1.0, outside the
                 // skill group; it then joins and takes the lowest free code, 0x60, while Cooking
                 // keeps 0x61.
                 Token(kSmithing)->group = 1.0f;
                 RunPeerRoutine();
                 Token(kFishing)->group = 2.0f;
                 RunPeerRoutine();
             },
             {"01000801 61 -", "02000850 60 -"}},
            {"two skill forms on one token: each its own code, the map names the second",
             std::string(kFile) + "skill Skills.esp 000900 First 01000800\nskill Skills.esp 000901 Second 01000800\n",
             nullptr, {"01000800 61 Second", "01000801 62 -", "displaced 01000800 60 First"}},
            {"both leave with their token", std::string(kFile) + "skill Skills.esp 000900 First 01000800\n"
                                            "skill Skills.esp 000901 Second 01000800\n",
             [](Linking&) {
                 // Group 0.0 also takes Smithing out of the skill group. Both forms' skills go
                 // with it, and Cooking keeps its 0x62.
                 Token(kSmithing)->group = 0.0f;
                 RunPeerRoutine();
             },
             {"01000801 62 -"}},
            {"a node without a token is passed over, its skill form's skill stays",
             std::string(kFile) + "skill Skills.esp 000900 CookingSkill 01000801\n",
             [](Linking&) {
                 // Cooking's node loses its token before the update, which passes it over, so
                 // CookingSkill's skill keeps 0x60. Smithing's form-less skill goes when its token
                 // leaves.
                 Peer::DropToken(kCooking);
                 Token(kSmithing)->group = 1.0f;
                 RunPeerRoutine();
             },
             {"01000801 60 CookingSkill"}},
            {"an actor value the map lacks counts as a null token: its skill stays",
             std::string(kFile) + "skill Skills.esp 000900 SmithingSkill 01000800\n",
             [](Linking&) {
                 // The peer's token map is emptied through its exported hook before the update. No
                 // skill is removed for actor values missing from the map.
                 reinterpret_cast<void(__cdecl*)()>(GetProcAddress(Peer(), "HostSim_ClearTokens"))();
                 RunPeerRoutine();
                 Peer::Sync();
             },
             {"01000800 60 SmithingSkill", "01000801 61 -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads, runs its step and compares. It then clears the editor data and resets
        // the peer, so the next case starts from the same tokens and groups.
        Load(c.dataSet);
        if (c.then) c.then(*this);
        EXPECT_EQ(Skills(), c.skills);
        HostSim::Editor::Data::Clear();
        Peer::Reset();
    }
}

TEST_F(Linking, TheUpdatesLinesStandAtTheirLevels) {
    Load(std::string(kFile) + "skill Skills.esp 000900 SmithingSkill 01000800\n");
    Layout::Token* smithing = Token(kSmithing);
    Layout::Token* cooking = Token(kCooking);
    // Sets the token's group, runs the update under a LevelledLog and returns only that run's
    // lines.
    auto lines = [](float group, Layout::Token* token) {
        token->group = group;
        EditorSkillTest::LevelledLog log;
        RunPeerRoutine();
        return log.Lines();
    };
    auto line = [](const char* level, const char* format, auto... values) {
        char text[160];
        std::snprintf(text, sizeof text, format, values...);
        return std::string("[") + level + "] [ZEL::XSkills::UpdateExtraSkills] " + text;
    };
    // The tokens' addresses, as the update prints them.
    const uint32_t s = Word(smithing), c = Word(cooking);
    // Group 1.0 takes Smithing out, and its references are cleared. Cooking is then found again
    // with its code 0x61.
    EXPECT_EQ(lines(1.0f, smithing),
              (std::vector<std::string>{line("Message", "UpdateExtraSkills"),
                                        line("Message", "Found shortCode %d w/ actorVal of %08X", 0x60, kSmithing),
                                        line("Message", "AVToken = %08X (Group %d)", s, 1),
                                        line("Message", "No longer a skill actor value, clear all references"),
                                        line("Message", "Found shortCode %d w/ actorVal of %08X", 0x61, kCooking),
                                        line("Message", "AVToken = %08X (Group %d)", c, 2),
                                        line("Message", "Found dynamic skill avToken %08X w/ actorVal of %08X", c, kCooking),
                                        line("Debug Msg", "shortCode = %d", 0x61)}));
    // Back at group 2.0, Smithing has no code at first (0xFF in the log). A new, form-less
    // ExtraSkill then takes the freed 0x60.
    std::vector<std::string> back = lines(2.0f, smithing);
    ASSERT_EQ(XS::ExtraSkillMap().count(kSmithing), 1u);
    EXPECT_EQ(back, (std::vector<std::string>{
                            line("Message", "UpdateExtraSkills"),
                            line("Message", "Found shortCode %d w/ actorVal of %08X", 0x61, kCooking),
                            line("Message", "AVToken = %08X (Group %d)", c, 2),
                            line("Message", "Found dynamic skill avToken %08X w/ actorVal of %08X", s, kSmithing),
                            line("Debug Msg", "shortCode = %d", 0xFF),
                            line("Message", "Created ExtraSkill %08X w/ shortCode of %d",
                                 Word(XS::ExtraSkillMap().at(kSmithing)), 0x60),
                            line("Message", "Found dynamic skill avToken %08X w/ actorVal of %08X", c, kCooking),
                            line("Debug Msg", "shortCode = %d", 0x61)}))
            << "the freed code goes to the token back in the skill group, as a skill of no form";
    EXPECT_EQ(XS::ExtraSkillMap().at(kSmithing)->form, nullptr);
}

TEST_F(Linking, TheTokenMapIsLoggedWhenItsSizeChangesANodeWithoutATokenAsFormIDZero) {
    // A first call records the current size, so the next call logs only because the size changed.
    ZEL::Ovarix::GetAVTokenMap();  // whatever size was logged before, this one is now
    Peer::DropToken(kCooking);
    // Two more tokens bring the map to four nodes, counting Cooking's node without its token.
    Load(std::string(kFile) + "token Skills.esp 000850 Fishing\ntoken Skills.esp 000851 Fishing2\n");
    const uint32_t map = reinterpret_cast<uint32_t>(Peer()) + 0x5E6F8;
    char head[64], dropped[96];
    std::snprintf(head, sizeof head, "AVTokenMap = <%08X> (size = 4)", map);
    std::snprintf(dropped, sizeof dropped, "AV = <%08X> Token <00000000> FormID = <00000000>", kCooking);
    EXPECT_TRUE(Logged(head));
    EXPECT_TRUE(Logged(dropped));
    EXPECT_EQ(XS::ExtraSkillMap().count(kCooking), 0u) << "no skill of a node without a token";
    log_.Clear();
    ZEL::Ovarix::GetAVTokenMap();
    EXPECT_TRUE(Lines().empty()) << "the same size logs nothing";
}

TEST_F(Linking, ACopyOfALinkedExtraSkillFormStartsWithoutAnActorValue) {
    Load(std::string(kFile) + "skill Skills.esp 000900 SmithingSkill 01000800\n");
    // A form outside the data set, given the linked form's actor value as a copy would carry it.
    Layout::Skill* copy = Forms::NewSkill("Skills.esp", 0x950, "Copy", false);
    copy->actorValue = kSmithing;
    // After the editor's routine runs on the copy, the copy's actor value is reset to 0xFFFFFFFF
    // and the reason is logged.
    Enter(0x481C00, {0, Word(&Forms::Handler()), 0, 0xB2, 0xB3, 0xB4, 0xB5}, {Word(copy)});
    EXPECT_EQ(copy->actorValue, 0xFFFFFFFFu);
    EXPECT_TRUE(Logged("\tDuplicated from extra skill (most likely)"));
}

TEST_F(Linking, AnNPCTrainingAnExtraSkillIsSavedWithZeroItsSkillsRecordNamingIt) {
    // The active file decides which forms a load may change and which file gets saved.
    Forms::SetActiveFile("Skills.esp");
    Load(std::string(kFile) + "skill Skills.esp 000900 SmithingSkill 01000800\nnpc Skills.esp 000B01 02 32\n");
    auto* npc = reinterpret_cast<Layout::NPC*>(Form(0x02000B01));
    // The editor's own setter stores the extra skill in the NPC as its short code, 0x60.
    reinterpret_cast<void(__thiscall*)(Layout::AIForm*, uint32_t)>(EditorHost::TESAIForm_SetTrainingSkill.address)(
            &npc->ai, kSmithing);
    ASSERT_EQ(npc->ai.trainingSkill, 0x60);
    // On save, the NPC's training value is written as 0. The skill's record gains an xrid line
    // naming the NPC, so the link survives in the file.
    ASSERT_TRUE(HostSim::Editor::Save::SaveActiveFile("EditorSkillSaved.txt"));
    const std::string saved = TestFiles::Read("EditorSkillSaved.txt");
    EXPECT_NE(saved.find("npc \"Skills.esp\" 000B01 0 32\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("xrid \"Skills.esp\" 000900 2000B01\n"), std::string::npos) << saved;
    EXPECT_EQ(npc->ai.trainingSkill, 0x60) << "in memory the NPC keeps its code";
    HostSim::Editor::Data::Clear();
    // After a clear, loading the saved file restores 0x60 from that xrid line.
    ASSERT_TRUE(HostSim::Editor::Data::Load("EditorSkillSaved.txt"));
    DeleteFileA("EditorSkillSaved.txt");
    EXPECT_EQ(reinterpret_cast<Layout::NPC*>(Form(0x02000B01))->ai.trainingSkill, 0x60) << "read back, it trains Smithing";
}

// Two forms on one token: each save names the books of every ExtraSkill on it.
TEST_F(Linking, TwoFormsOnOneTokenSaveTheReferencesOfBoth) {
    Forms::SetActiveFile("Skills.esp");
    Load(std::string(kFile) +
         "skill Skills.esp 000900 First 01000800\nskill Skills.esp 000901 Second 01000800\n"
         "book Skills.esp 000A01 03\nbook Skills.esp 000A02 03\n"
         "xrid Skills.esp 000900 02000A01\nxrid Skills.esp 000901 02000A02\n");
    Layout::Skill* first = Skill("First");
    Layout::Skill* second = Skill("Second");
    // Both forms' ExtraSkills share one token, so each save lists both books, in this order.
    const std::vector<uint32_t> both = {0x02000A02, 0x02000A01};
    EXPECT_EQ(SavedReferences(first), both);
    EXPECT_EQ(SavedReferences(second), both);
    // Setting the first book to actor value 14 drops it from both forms' references.
    SetBookSkill(reinterpret_cast<Layout::Book*>(Form(0x02000A01)), 14);
    EXPECT_EQ(SavedReferences(first), std::vector<uint32_t>{0x02000A02}) << "a book set to Blade is in neither";
    EXPECT_EQ(SavedReferences(second), std::vector<uint32_t>{0x02000A02});
}

TEST_F(Linking, ReferencesChangeOnlyTheActiveFilesForms) {
    const std::string dataSet = std::string(kFile) +
                                "skill Skills.esp 000900 SmithingSkill 01000800\nbook Skills.esp 000A01 03\n"
                                "xrid Skills.esp 000900 02000A01\n";
    struct Case {
        const char* active;
        uint8_t byte;
        bool left;  // the line that says so
    };
    // With Skills.esp active, the book's skill 3 becomes 0x60 and the book is kept as a reference.
    // With another file active, it stays 3, nothing is referenced, and the log line says why.
    for (const Case& c : {Case{"Skills.esp", 0x60, false}, Case{"Other.esp", 3, true}}) {
        SCOPED_TRACE(c.active);
        Forms::SetActiveFile(c.active);
        log_.Clear();
        Load(dataSet);
        EXPECT_EQ(reinterpret_cast<Layout::Book*>(Form(0x02000A01))->skill, c.byte);
        EXPECT_EQ(Logged("\t\t\tIt is no longer from active file and won't be altered"), c.left);
        EXPECT_EQ(XS::ExtraSkillMap().at(kSmithing)->references.Empty(), c.left);
        HostSim::Editor::Data::Clear();
    }
}

TEST_F(Linking, ReferenceRecordsAreReadAgainAfterAClearAndKeepTheFilesIDs) {
    Forms::SetActiveFile("Skills2.esp");
    // The skill record keeps Skills2.esp's own ID, 01000A01, and "-" puts an xrid into a built-in
    // form's record.
    const std::string dataSet =
            "file Skills2.esp Oblivion.esm\ntoken Skills2.esp 000850 Fishing\n"
            "skill Skills2.esp 000900 FishingSkill 01000850\nbook Skills2.esp 000A01 03\n"
            "xrid Skills2.esp 000900 01000A01\nxrid - 000102 00000A99\n";  // and one in Blade's record
    // Two loads with a clear between them check that the records are read anew each time.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        Load(dataSet);
        auto records = [](TESSkill* skill) {
            std::vector<uint32_t> ids;
            if (const XS::RefRecordList* list = XS::TESSkillEx::GetRefRecordList(skill, false))
                for (const XS::RefRecord* record : *list) ids.push_back(record->formId);
            return ids;
        };
        EXPECT_EQ(records(reinterpret_cast<TESSkill*>(Skill("FishingSkill"))), std::vector<uint32_t>{0x01000A01})
                << "the file's id, resolved for the book only";
        EXPECT_EQ(records(reinterpret_cast<TESSkill*>(&Forms::Handler().skills[2])), std::vector<uint32_t>{0x00000A99})
                << "a built-in form's record once, though the form outlives the clear";
        // The book's skill becomes Fishing's short code.
        EXPECT_EQ(reinterpret_cast<Layout::Book*>(Form(0x02000A01))->skill, XS::ExtraSkillMap().at(0x02000850)->shortCode);
        HostSim::Editor::Data::Clear();
    }
}

TEST_F(Linking, AClearLeavesEachExtraFormToItsSlotAndTheCodesStartAgain) {
    const std::string dataSet = std::string(kFile) +
                                "skill Skills.esp 000900 SmithingSkill 01000800\n"
                                "skill Skills.esp 000901 SmithingAgain 01000800\n";
    Load(dataSet);
    Layout::Skill* forms[] = {Skill("SmithingSkill"), Skill("SmithingAgain")};
    // Calls are cleared first, so only the Clear's calls to TESSkill::Clear are counted.
    HostSim::GameData::ClearCalls();
    HostSim::Editor::Data::Clear();
    const std::vector<HostSim::GameData::Call> calls = HostSim::GameData::CallsOf("TESSkill::Clear");
    ASSERT_EQ(calls.size(), 2u) << "one call per extra skill form, none for the built-in ones";
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].object, forms[i]);
        EXPECT_EQ(calls[i].args, std::vector<uint32_t>{1});
    }
    EXPECT_TRUE(XS::ExtraSkillMap().empty());
    EXPECT_TRUE(XS::DisplacedExtraSkills().empty());
    EXPECT_TRUE(XS::ExtraSkillList().Empty());
    EXPECT_TRUE(XS::TESSkillEx::RefRecordMap().empty());
    EXPECT_FALSE(XS::Linked());
    // Code 0x60's slot is free again, so the reload hands out the same codes as the first load.
    EXPECT_EQ(XS::ShortCodeTable()[0x60], 0xFFFFFFFFu);
    Load(dataSet);
    EXPECT_EQ(Skills(), (std::vector<std::string>{"01000800 61 SmithingAgain", "01000801 62 -",
                                                  "displaced 01000800 60 SmithingSkill"}));
}

TEST_F(Linking, BadInputGivesThePartsLineAndLosesNothingElse) {
    std::string full = std::string(kFile);
    // 160 token and skill-form pairs, more than the free codes, so the last ones find no code.
    for (int i = 0; i < 160; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "token Skills.esp %06X T%d\nskill Skills.esp %06X S%d 02%06X\n", 0x1000 + i, i,
                      0x2000 + i, i, 0x1000 + i);
        full += line;
    }
    struct Case {
        const char* what;
        std::string dataSet;
        std::vector<std::string> lines;  // logged, in this order
        std::function<void(Linking&)> then;
    };
    const Case cases[] = {
            {"a skill record naming no token",
             std::string(kFile) + "skill Skills.esp 000900 Lost 02000999\n",
             {"\tCould not find avtoken associated with dynamic actor value or it did not have the expected type",
              "\tInvalid actor value"}},
            {"an XRID of a missing form, one of another type",
             std::string(kFile) + "token Skills.esp 000850 Fishing\nskill Skills.esp 000900 FishingSkill 02000850\n"
                                  "xrid Skills.esp 000900 02000FFF\nxrid Skills.esp 000900 02000850\n",
             {"\tFound ref record list /w 2 records", "\t\t\tUnknown formType 27", "\tLinked"}},
            {"a deleted referencing form",
             std::string(kFile) + "skill Skills.esp 000900 SmithingSkill 01000800\nbook Skills.esp 000A01 60 20\n",
             {"\t\t\tMarked as deleted and will not be added to the record"},
             [](Linking&) {
                 // A reference to the deleted book is added by hand. The save then leaves it out,
                 // and the log says why.
                 XS::ExtraSkillMap().at(kSmithing)->AddFormReference(reinterpret_cast<TESForm*>(Form(0x02000A01)));
                 EXPECT_TRUE(SavedReferences(Skill("SmithingSkill")).empty());
             }},
            {"no free code", full, {"\tNo more room for ", "No more available short codes..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forms::SetActiveFile("Skills.esp");
        log_.Clear();
        Load(c.dataSet);
        if (c.then) c.then(*this);
        const std::vector<std::string> lines = Lines();
        // Each expected line is searched for from where the previous one was found, so the lines
        // must appear in this order. Once one is missing, every later one fails too.
        auto at = lines.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, lines.end(), line);
            EXPECT_NE(at, lines.end()) << line;
        }
        HostSim::Editor::Data::Clear();
    }
}

}  // namespace
