// The simulated extender's co-save, driven through its serialization interface
// as plugins drive it: callbacks kept per plugin and kind, records written in a
// save and read back in order, reads that stop at the record's end, ids resolved
// through the load order kept with the save, operations refused outside their
// callbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "extender/CoSave.h"
#include "fakes/GameData.h"
#include "image/HostImage.h"

namespace {

using HostSim::CoSave::Record;
namespace Sim = HostSim::GameData;

// Every test reaches the co-save through this one interface, both inside and outside callbacks.
OBSE::SerializationInterface* S() { return HostSim::CoSave::Interface(); }

// What each plugin's callbacks write, and what they saw.
std::vector<Record> g_toWrite[2];
// Index 0 belongs to plugin 7 and index 1 to plugin 9, matching the registrations in SetUp.
std::vector<Record> g_read[2];
// Callback names in the order they ran, to check which callbacks ran and in what order.
std::vector<std::string> g_events;
// What a load callback asks of each record: the sizes of its reads, in turn.
std::vector<uint32_t> g_readSizes;
// Every count ReadRecordData returned, across all records, in call order.
std::vector<uint32_t> g_gotSizes;

// kPlugin picks which pair of globals a callback uses, so one template serves both plugins.
template <int kPlugin>
void __cdecl SaveCallback(void* serialization) {
    g_events.push_back("save " + std::to_string(kPlugin));
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    for (const Record& record : g_toWrite[kPlugin]) {
        EXPECT_TRUE(s->OpenRecord(record.type, record.version));
        // In two parts: data appends to the open record.
        const size_t half = record.data.size() / 2;
        // For data of 0 or 1 bytes the first half is empty and is skipped. A 5-byte record is
        // written as 2 then 3, and an empty one as a single zero-length write.
        if (half) {
            EXPECT_TRUE(s->WriteRecordData(record.data.data(), static_cast<uint32_t>(half)));
        }
        EXPECT_TRUE(s->WriteRecordData(record.data.data() + half, static_cast<uint32_t>(record.data.size() - half)));
    }
}

template <int kPlugin>
void __cdecl LoadCallback(void* serialization) {
    g_events.push_back("load " + std::to_string(kPlugin));
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    uint32_t type = 0, version = 0, length = 0;
    // NextRecord moves to the next record and fills in its header; it returns false once the
    // records run out.
    while (s->NextRecord(&type, &version, &length)) {
        Record record{type, version, {}};
        // With no sizes set, the whole record is read in one go and its length must come back in
        // full.
        if (g_readSizes.empty()) {
            record.data.resize(length);
            EXPECT_EQ(s->ReadRecordData(record.data.data(), length), length);
        }
        // Each part starts filled with 0xEE, and only the got bytes it reports are kept, so a
        // short read cannot slip filler into the record.
        for (uint32_t size : g_readSizes) {
            std::vector<uint8_t> part(size, 0xEE);
            const uint32_t got = s->ReadRecordData(part.data(), size);
            g_gotSizes.push_back(got);
            record.data.insert(record.data.end(), part.begin(), part.begin() + got);
        }
        g_read[kPlugin].push_back(record);
    }
}

void __cdecl PreloadCallback(void*) { g_events.push_back("preload 0"); }
void __cdecl NewGameCallback(void*) { g_events.push_back("new game 0"); }

// Packs each word low byte first, as the co-save records hold them.
std::vector<uint8_t> Bytes(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t word : words)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    return bytes;
}

// Compares type, version and data pairwise in order.
bool SameRecords(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || a[i].version != b[i].version || a[i].data != b[i].data) return false;
    return true;
}

class CoSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        // The state from earlier tests is cleared before the callbacks are registered again.
        HostSim::CoSave::Reset(2);
        for (int i = 0; i < 2; ++i) {
            g_toWrite[i].clear();
            g_read[i].clear();
        }
        g_events.clear();
        g_readSizes.clear();
        g_gotSizes.clear();
        // Plugin 7 gets all four kinds and plugin 9 only save and load, so preload and new-game
        // events only ever name plugin 0.
        S()->SetSaveCallback(7, &SaveCallback<0>);
        S()->SetLoadCallback(7, &LoadCallback<0>);
        S()->SetPreloadCallback(7, &PreloadCallback);
        S()->SetNewGameCallback(7, &NewGameCallback);
        S()->SetSaveCallback(9, &SaveCallback<1>);
        S()->SetLoadCallback(9, &LoadCallback<1>);
    }
};

TEST_F(CoSave, EachPluginReadsBackItsRecordsInTheOrderWritten) {
    g_toWrite[0] = {{0x4C4B5358, 2, {}}, {0x20505845, 2, Bytes({0x01000800, 0x41200000, 3})}, {0x444E4558, 2, {}}};
    g_toWrite[1] = {{0x31544F4F, 0, Bytes({0xCAFE})}};
    HostSim::CoSave::Save("one");
    // Save callbacks run in plugin order, 7 then 9.
    EXPECT_EQ(g_events, (std::vector<std::string>{"save 0", "save 1"}));
    ASSERT_NE(HostSim::CoSave::RecordsOf("one", 7), nullptr);
    EXPECT_TRUE(SameRecords(*HostSim::CoSave::RecordsOf("one", 7), g_toWrite[0]));
    // TypeText reads the type's four bytes lowest first as characters.
    EXPECT_EQ(HostSim::CoSave::TypeText(0x20505845), "EXP ");

    g_events.clear();
    ASSERT_TRUE(HostSim::CoSave::Load("one"));
    // Preload runs before any load callback, and only for the plugin that registered one.
    EXPECT_EQ(g_events, (std::vector<std::string>{"preload 0", "load 0", "load 1"}));
    EXPECT_TRUE(SameRecords(g_read[0], g_toWrite[0]));
    EXPECT_TRUE(SameRecords(g_read[1], g_toWrite[1]));

    g_events.clear();
    HostSim::CoSave::NewGame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"new game 0"}));
}

TEST_F(CoSave, AReadNeverPassesTheCurrentRecord) {
    g_toWrite[0] = {{1, 2, {1, 2, 3, 4, 5}}, {2, 2, {6, 7}}};
    HostSim::CoSave::Save("clamped");
    g_readSizes = {3, 10, 4};
    ASSERT_TRUE(HostSim::CoSave::Load("clamped"));
    // Record one has 5 bytes: reads of 3, 10 and 4 return 3, then the 2 left, then 0. Record two
    // has 2 bytes: 2, 0, 0.
    EXPECT_EQ(g_gotSizes, (std::vector<uint32_t>{3, 2, 0, 2, 0, 0}));
    ASSERT_EQ(g_read[0].size(), 2u);
    EXPECT_EQ(g_read[0][0].data, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g_read[0][1].data, (std::vector<uint8_t>{6, 7}));
}

// Resolution inside a load callback of its own, over the ids of one record.
std::vector<uint32_t> g_ids;
// Each saved id's new value, or -1 when ResolveFormID refuses it.
std::vector<int64_t> g_resolved;  // -1: not resolved
void __cdecl ResolvingLoad(void* serialization) {
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    // Null header pointers are accepted when the callback only wants to step through the records.
    while (s->NextRecord(nullptr, nullptr, nullptr))
        for (uint32_t saved = 0; s->ReadRecordData(&saved, 4) == 4;) {
            // The marker is never what gets pushed: a refused resolve pushes -1 instead.
            uint32_t now = 0xDEADBEEF;
            g_resolved.push_back(s->ResolveFormID(saved, &now) ? static_cast<int64_t>(now) : -1);
        }
}

// The top byte is the file's index in the load order saved with the co-save. After New.esp takes
// index 1, the token's file moves to index 2 and 0x01000800 becomes 0x02000800. An index-0 form
// and a 0xFF run-time id stay as they are.
TEST_F(CoSave, FormIdsFollowTheirFilesIntoTodaysLoadOrder) {
    // A token of the second file, a form of the first, one made at run time.
    g_toWrite[0] = {{0x44494658, 2, Bytes({0x01000800, 0x00000A01, 0xFF000123})}};
    HostSim::CoSave::Save("ids");
    S()->SetLoadCallback(7, &ResolvingLoad);

    Sim::AddFile("New.esp");
    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "New.esp", "Extra Values.esp"}));
    g_resolved.clear();
    ASSERT_TRUE(HostSim::CoSave::Load("ids"));
    EXPECT_EQ(g_resolved, (std::vector<int64_t>{0x02000800, 0x00000A01, 0xFF000123}));

    // With the token's file dropped, its id cannot resolve while the other two still do.
    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "New.esp"}));  // the token's file is gone
    g_resolved.clear();
    ASSERT_TRUE(HostSim::CoSave::Load("ids"));
    EXPECT_EQ(g_resolved, (std::vector<int64_t>{-1, 0x00000A01, 0xFF000123}));
}

void __cdecl CountingLoad(void* serialization) {
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    // Asks for just one record, to tell an empty save from a filled one.
    g_events.push_back(s->NextRecord(nullptr, nullptr, nullptr) ? "a record" : "no record");
}

TEST_F(CoSave, ASaveWithoutRecordsAndOneNeverMade) {
    HostSim::CoSave::Save("empty");  // nothing to write
    S()->SetLoadCallback(7, &CountingLoad);
    g_events.clear();
    ASSERT_TRUE(HostSim::CoSave::Load("empty"));
    // Even with no records, plugin 7's preload and load callbacks still run, and so does plugin
    // 9's load callback.
    EXPECT_EQ(g_events, (std::vector<std::string>{"preload 0", "no record", "load 1"}));

    g_events.clear();
    // An unknown name makes Load return false before any callback runs.
    EXPECT_FALSE(HostSim::CoSave::Load("never"));
    EXPECT_TRUE(g_events.empty()) << "no callback runs for a save that does not exist";
}

void __cdecl WritingWithoutARecord(void* serialization) {
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    // Writing needs an open record first, and NextRecord is refused during a save.
    EXPECT_FALSE(s->WriteRecordData("x", 1));
    EXPECT_FALSE(s->NextRecord(nullptr, nullptr, nullptr));
}
void __cdecl ReadingBeforeARecord(void* serialization) {
    auto* s = static_cast<OBSE::SerializationInterface*>(serialization);
    char buffer[4];
    // Reading needs a NextRecord first, and OpenRecord is refused during a load.
    EXPECT_EQ(s->ReadRecordData(buffer, 4), 0u);
    EXPECT_FALSE(s->OpenRecord(1, 2));
}

TEST_F(CoSave, RecordOperationsOutsideTheirCallbacksAreRefused) {
    uint32_t type = 0, version = 0, length = 0, now = 0;
    char buffer[4];
    EXPECT_FALSE(S()->OpenRecord(1, 2));
    EXPECT_FALSE(S()->WriteRecordData("x", 1));
    EXPECT_FALSE(S()->NextRecord(&type, &version, &length));
    EXPECT_EQ(S()->ReadRecordData(buffer, 4), 0u);
    EXPECT_FALSE(S()->ResolveFormID(0x00000A01, &now));
    // now keeps its 0, so a refused resolve leaves the output untouched.
    EXPECT_EQ(now, 0u);

    S()->SetSaveCallback(7, &WritingWithoutARecord);
    S()->SetSaveCallback(9, nullptr);
    HostSim::CoSave::Save("refusals");
    // Plugin 7 still has an entry, an empty one, since each of its writes was refused.
    ASSERT_NE(HostSim::CoSave::RecordsOf("refusals", 7), nullptr);
    EXPECT_TRUE(HostSim::CoSave::RecordsOf("refusals", 7)->empty());
    S()->SetLoadCallback(7, &ReadingBeforeARecord);
    ASSERT_TRUE(HostSim::CoSave::Load("refusals"));
}

}  // namespace
