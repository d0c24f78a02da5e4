// The extra skills' outside records mutated from a seed: co-save records through the
// simulated extender's load, "XRID" and "XRDT" subrecords through the host's loading
// of a data set, and editor IDs as the host's setter hands them and as another
// plugin answers the request. Each case must leave the host heap as it found it
// (guard bytes intact), change only what its input may change, and never crash.
// BREVINT_FUZZ_SEED runs one seed again, BREVINT_FUZZ_CASES runs longer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "SkillEditorIDs.h"
#include "XSkillSettings.h"
#include "core/Submodule.h"
#include "extender/CoSave.h"
#include "extender/Messaging.h"
#include "fakes/Heap.h"
#include "fakes/SkillData.h"
#include "fakes/SkillUse.h"
#include "skills/XSkillFixture.h"
#include "support/FuzzSeed.h"
#include "support/Mutator.h"
#include "support/TwoSkillsDataSet.h"

namespace {

using HostSim::CoSave::Record;
using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;
namespace XS = ZEL::XSkills;

using namespace TwoSkillsDataSet;
constexpr const char* kTwoSkills = kDirectives;

uint64_t RunSeed() { return Fuzz::PrintedRunSeed("skill record fuzzing"); }
size_t Cases() { return Fuzz::CasesFromEnvironment(60); }

void Put(std::string& out, uint32_t word) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(word >> (8 * i)));
}
uint32_t Word(const std::string& in, size_t at) {
    uint32_t word = 0;
    for (int i = 0; i < 4 && at + i < in.size(); ++i)
        word |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return word;
}
std::string Bytes(uint32_t word) {
    std::string out;
    Put(out, word);
    return out;
}
uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// Records as one byte string (type, version, length, data each), the mutator's input,
// and back: a length past the end takes what is left, as a cut file gives.
std::string Encode(const std::vector<Record>& records) {
    std::string out;
    for (const Record& record : records) {
        Put(out, record.type);
        Put(out, record.version);
        Put(out, static_cast<uint32_t>(record.data.size()));
        out.append(record.data.begin(), record.data.end());
    }
    return out;
}
std::vector<Record> Decode(const std::string& in) {
    std::vector<Record> records;
    size_t at = 0;
    while (at + 12 <= in.size() && records.size() < 64) {
        Record record{Word(in, at), Word(in, at + 4), {}};
        size_t length = std::min<size_t>(Word(in, at + 8), in.size() - at - 12);
        record.data.assign(in.begin() + at + 12, in.begin() + at + 12 + length);
        records.push_back(record);
        at += 12 + length;
    }
    return records;
}

struct Cells {
    uint32_t current;  // bits, so that a NaN compares
    int32_t advances;
};
Cells CellsOf(uint32_t actorValue) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(actorValue);
    return skill ? Cells{Bits(*skill->currentExp), *skill->advances} : Cells{0xFFFFFFFF, -1};
}

class RecordFuzz : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        RunSeed();
        HostSim::SkillUse::SetLinear({10.0f, 1.0f, 1.0f, 1.0f});
    }
    void Fail(const char* reader, uint64_t caseSeed, const std::string& input, const std::string& steps) {
        ADD_FAILURE() << reader << ": BREVINT_FUZZ_SEED=" << RunSeed() << " case seed " << caseSeed
                      << " steps " << steps << " input " << Fuzz::Shown(input);
    }
};

// What a load must leave in one extra skill: the last "EXP " record that names it, of at
// least 12 bytes, its type as its version writes it; else the reset values.
Cells Expected(const std::vector<Record>& records, uint32_t actorValue) {
    Cells cells{Bits(0.0f), 0};
    for (const Record& record : records) {
        uint32_t type = record.type;
        if (record.version < 2) type = __builtin_bswap32(type);
        if (type != kEXP || record.data.size() < 12) continue;
        std::string data(record.data.begin(), record.data.end());
        if (Word(data, 0) != actorValue) continue;
        cells = {Word(data, 4), static_cast<int32_t>(Word(data, 8))};
    }
    return cells;
}

TEST_F(RecordFuzz, CoSaveLoadsTakeWhatNamesALinkedSkillAndNothingElse) {
    Load(kTwoSkills);
    const std::vector<Record> good = {
        {kXSKL, 2, {}},
        {kEXP, 2, {}},
        {kEXP, 2, {}},
        {kXEND, 2, {}},
    };
    std::string goodBytes = Encode(good);
    // The two payloads, put in after encoding so that their fields sit at known offsets.
    auto payload = [](uint32_t av, float current, int32_t advances) {
        return Bytes(av) + Bytes(Bits(current)) + Bytes(static_cast<uint32_t>(advances));
    };
    goodBytes = Encode({good[0]});
    goodBytes += Bytes(kEXP) + Bytes(2) + Bytes(12) + payload(kSmithing, 7.5f, 3);
    goodBytes += Bytes(kEXP) + Bytes(2) + Bytes(12) + payload(kFishing, 1.25f, 1);
    goodBytes += Encode({good[3]});
    const std::vector<Fuzz::Field> fields = {{0, 4},  {4, 4},  {8, 4},  {12, 4}, {16, 4}, {20, 4}, {24, 4},
                                             {28, 4}, {32, 4}, {36, 4}, {40, 4}, {44, 4}, {48, 4}, {52, 4},
                                             {56, 4}, {60, 4}, {64, 4}, {68, 4}};
    // Ids that resolve to nothing, to a built-in skill, a dynamic code, a book, a token
    // without a skill; the other types in both byte orders.
    const std::vector<std::string> words = {
        Bytes(0),          Bytes(0xFFFFFFFF), Bytes(0x05000800), Bytes(14),         Bytes(0x60),
        Bytes(0x01000A00), Bytes(0x01000801), Bytes(kSmithing),  Bytes(kFishing),   Bytes(kXSKL),
        Bytes(kEXP),       Bytes(kXEND),      Bytes(0x45585020), Bytes(0x58534B4C), Bytes(0x7FC00000),
        Bytes(1),          Bytes(0x80000000)};
    const size_t cases = Cases();
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < cases; ++i) {
        const uint64_t caseSeed = Fuzz::CaseSeed(RunSeed(), "cosave", i);
        Fuzz::Mutator mutator(caseSeed);
        mutator.SetFields(fields);
        mutator.SetDictionary(words);
        mutator.SetDelimiters(std::string(1, '\0'));
        const std::string input = mutator.Mutate(goodBytes, 4);
        const std::vector<Record> records = Decode(input);
        const std::string save = "fuzzed " + std::to_string(i);
        {
            XS::Settings::bUseSerialization.ValueFromString("0");
            HostSim::CoSave::Save(save);
            XS::Settings::bUseSerialization.ValueFromString("1");
        }
        for (const Record& record : records) ASSERT_TRUE(HostSim::CoSave::AddRecord(save, g_pluginHandle, record));
        Sim::Player().experience[2] = 3.5f;
        Sim::Player().advances[2] = 4;
        const size_t liveBefore = HostSim::Heap::LiveBlocks();
        Sim::ClearCalls();
        ASSERT_TRUE(HostSim::CoSave::Load(save));
        bool bad = false;
        for (uint32_t av : {kSmithing, kFishing}) {
            const Cells got = CellsOf(av), expected = Expected(records, av);
            // A signalling NaN comes back quieted from the cell, as any float copy leaves it.
            auto nan = [](uint32_t bits) { return (bits & 0x7F800000) == 0x7F800000 && (bits & 0x7FFFFF); };
            const bool same = got.current == expected.current || (nan(got.current) && nan(expected.current));
            if (!same || got.advances != expected.advances) bad = true;
        }
        if (Sim::Player().experience[2] != 3.5f || Sim::Player().advances[2] != 4) bad = true;
        if (Sim::CallsOf("Player::UpdateSkills").size() != 1) bad = true;
        if (HostSim::Heap::LiveBlocks() != liveBefore || HostSim::Heap::CheckLiveBlocks() != 0 ||
            !HostSim::Heap::Errors().empty())
            bad = true;
        if (bad) {
            Fail("co-save", caseSeed, input, mutator.LastSteps());
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("co-save records: %zu loads in %.2f s, %.0f a second\n", cases, seconds, cases / seconds);
}

// What the other plugin writes into the request during the dispatch, set per case.
std::string g_answer;
uint8_t g_found = 1;
void __cdecl Answer(OBSE::Message* message) {
    if (message->type != XS::kEditorIDMessage) return;
    auto* request = static_cast<XS::EditorIDRequest*>(message->data);
    std::memcpy(request->editorID, g_answer.data(), std::min(g_answer.size(), sizeof request->editorID));
    request->found = g_found;
}
void ListenOnce() {
    static bool listening = false;
    if (!listening) HostSim::Messaging::Listen("Idrasil", Answer);
    listening = true;
}

// Editor IDs as the host's setter hands them come back whole from the getter, up to
// their first NUL; an answer of the other plugin comes back within its record, cut
// at its end when it brought none, and the record's neighbours keep their ids.
TEST_F(RecordFuzz, EditorIDsFromTheSetterAndFromAnotherPluginsAnswer) {
    Load(kTwoSkills);
    TESSkill* smithing = Skill("SmithingSkill");
    ASSERT_NE(smithing, nullptr);
    ListenOnce();
    const std::vector<std::string> words = {"", "<NONE>", "<INVALID>", "%s%n%x", std::string(1, '\0'),
                                            std::string(515, 'E'), std::string(514, 'F'), "\xFF\xFE"};
    const size_t cases = Cases();
    auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < cases; ++i) {
        const uint64_t caseSeed = Fuzz::CaseSeed(RunSeed(), "editor id setter", i);
        Fuzz::Mutator mutator(caseSeed);
        mutator.SetDictionary(words);
        const std::string input = mutator.Mutate("SmithingSkill", 3);
        XS::TESSkillEx::SetEditorIDEx(smithing, input.c_str());
        const std::string expected(input.c_str());
        const char* got = XS::TESSkillEx::GetEditorIDEx(smithing);
        if (!got || expected != got || HostSim::Heap::CheckLiveBlocks() != 0) {
            Fail("editor-id setter", caseSeed, input, mutator.LastSteps());
            break;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("editor IDs set: %zu in %.3f s, %.0f a second\n", cases, seconds, cases / seconds);
    XS::TESSkillEx::SetEditorIDEx(smithing, "SmithingSkill");
    liveBefore_ += 2;  // the table's string and its text stay for the life of the process

    start = std::chrono::steady_clock::now();
    const char* previous = nullptr;
    std::string previousText;
    for (size_t i = 0; i < cases; ++i) {
        const uint64_t caseSeed = Fuzz::CaseSeed(RunSeed(), "editor id answer", i);
        Fuzz::Mutator mutator(caseSeed);
        mutator.SetDictionary(words);
        g_answer = mutator.Mutate("Idrasil_Answer", 3);
        g_found = mutator.OneIn(4) ? 0 : static_cast<uint8_t>(1 + mutator.Below(255));
        const char* got = XS::RequestEditorID(0x0D000000 + static_cast<uint32_t>(i) + 1);
        std::string expected = "<NONE>";
        if (g_found) {
            expected.assign(g_answer.data(), std::min<size_t>(g_answer.size(), 514));
            expected = expected.c_str();
        }
        const bool inRecord = got && strnlen(got, 515) < 515;
        if (!inRecord || expected != got || (previous && previousText != previous) ||
            HostSim::Heap::CheckLiveBlocks() != 0) {
            Fail("editor-id answer", caseSeed, g_answer, mutator.LastSteps());
            break;
        }
        previous = got;
        previousText = got;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("editor-ID answers: %zu in %.3f s, %.0f a second\n", cases, seconds, cases / seconds);
}

// Kept: an answer without its NUL, shorter than the answer its record held 256
// requests before, once came back with that answer's tail.
TEST_F(RecordFuzz, AnUnterminatedAnswerEndsWithItselfNotWithAnEarlierAnswer) {
    ListenOnce();
    g_found = 1;
    g_answer = std::string(40, 'L') + '\0';
    XS::RequestEditorID(0x0E000001);
    for (uint32_t i = 2; i <= XS::kEditorIDRequests; ++i) XS::RequestEditorID(0x0E000000 + i);
    g_answer = "rasil_Answer";  // no NUL: the same record as the first request's
    EXPECT_STREQ(XS::RequestEditorID(0x0E001000), "rasil_Answer");
}

// "XRID" and "XRDT" subrecords of any length and id in the skill records as the host
// loads them: the load and link never fault, a book or trainer that no subrecord can
// name keeps its byte, and the host heap stays sound.
TEST_F(RecordFuzz, SkillSubrecordsOfAnyLengthAndId) {
    // Ids as Skills.esp writes them: its book and trainer, the skill form, a form of
    // no file, 0, a token, a built-in skill's form.
    const std::vector<uint32_t> ids = {0x02000A00, 0x02000A01, 0x02000900, 0x07000A00, 0, 0xFFFFFFFF,
                                       0x02000850, 0x0000000E, 0x01000A00};
    const std::vector<uint32_t> lengths = {0, 1, 2, 3, 4, 5, 8, 255, 256, 0xFFFF};
    const size_t cases = Cases();
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < cases; ++i) {
        const uint64_t caseSeed = Fuzz::CaseSeed(RunSeed(), "skill subrecords", i);
        Fuzz::Mutator mutator(caseSeed);
        std::string lines;
        bool bookNamed = false, npcNamed = false;
        const int count = 1 + static_cast<int>(mutator.Below(6));
        for (int n = 0; n < count; ++n) {
            const char* skill = mutator.OneIn(2) ? "000900" : "000901";
            const uint32_t length = mutator.OneIn(2) ? 4 : mutator.Pick(lengths);
            uint32_t id = mutator.OneIn(3) ? mutator.Next() : mutator.Pick(ids);
            char line[96];
            const bool xrid = !mutator.OneIn(3);
            std::snprintf(line, sizeof line, "%s Skills.esp %s %08X %X\n", xrid ? "xrid" : "xrdt", skill, id, length);
            lines += line;
            // A file index past the file's two masters names the file itself, as the host resolves it.
            const bool own = id >> 24 >= 2;
            if (xrid && (length < 4 || (own && (id & 0xFFFFFF) == 0xA00))) bookNamed = true;
            if (xrid && (length < 4 || (own && (id & 0xFFFFFF) == 0xA01))) npcNamed = true;
        }
        const std::string input = std::string(kTwoSkills) + lines;
        const size_t liveBefore = HostSim::Heap::LiveBlocks();
        Load(input);
        std::string wrong;
        const auto& teachers = HostSim::SkillData::Teachers();
        if (teachers.size() != 2) wrong += "the teachers were not loaded; ";
        char bytes[64];
        std::snprintf(bytes, sizeof bytes, "book %02X, trainer %02X; ",
                      reinterpret_cast<const uint8_t*>(teachers[0])[0x89],
                      reinterpret_cast<const uint8_t*>(teachers[1])[0x68 + 0xC]);
        if (wrong.empty() && !bookNamed && reinterpret_cast<const uint8_t*>(teachers[0])[0x89] != 0x04)
            wrong += "a book no record names changed its skill; ";
        if (wrong.empty() && !npcNamed && reinterpret_cast<const uint8_t*>(teachers[1])[0x68 + 0xC] != 0x05)
            wrong += "a trainer no record names changed its skill; ";
        if (HostSim::Heap::CheckLiveBlocks() != 0 || !HostSim::Heap::Errors().empty()) wrong += "heap errors; ";
        HostSim::SkillData::Clear();
        if (HostSim::Heap::LiveBlocks() > liveBefore + 2 * static_cast<size_t>(count))
            wrong += "host-heap blocks left: " + std::to_string(HostSim::Heap::LiveBlocks() - liveBefore) + "; ";
        if (!wrong.empty()) {
            Fail("skill subrecords", caseSeed, lines, wrong + bytes);
            break;
        }
        liveBefore_ = HostSim::Heap::LiveBlocks();  // the ref records' lists are kept for the process
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("skill subrecords: %zu data sets in %.2f s, %.0f a second\n", cases, seconds, cases / seconds);
}

}  // namespace
