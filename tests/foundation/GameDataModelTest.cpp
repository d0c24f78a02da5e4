// The host game-data model over the simulator's game data: fields read at the
// host's offsets (the simulator lays them through its own layout), settings
// found through the host map's own slots, forms by id across load orders, and
// every host function called through the model as the host expects it.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "fakes/GameData.h"
#include "fakes/SkillRecords.h"
#include "harness/SiteHarness.h"
#include "host/GameDataConstants.h"
#include "model/ActorValue.h"
#include "model/Cell.h"
#include "model/DataHandler.h"
#include "model/GameSetting.h"
#include "model/GameSettingStore.h"
#include "model/GameWorld.h"
#include "model/LocalMap.h"
#include "model/ModFile.h"
#include "model/PathLow.h"
#include "model/Player.h"
#include "model/SkillMastery.h"
#include "model/TESAIForm.h"
#include "model/TESNPC.h"
#include "model/TESObjectBOOK.h"
#include "model/TESSkill.h"
#include "model/Worldspace.h"
#include "support/HeapCheckedTest.h"

namespace {

namespace Sim = HostSim::GameData;
namespace Layout = HostSim::GameData::Layout;

// Reads a simulator object as the model type at the same address; every check built on it holds
// only while the simulator's layout matches the offsets the model reads.
template <typename T>
T* As(void* simObject) {
    return reinterpret_cast<T*>(simObject);
}

// simPlayer is the simulator's record and player the model's singleton; the first test asserts
// they share one address before reading fields through it.
class GameDataModel : public HeapCheckedTest {
protected:
    Layout::Player& simPlayer() { return Sim::Player(); }
    Player* player() { return Player::GetSingleton(); }
};

TEST_F(GameDataModel, FieldsAtTheHostsOffsets) {
    // Distinct values go in through the simulator's layout and come back through the model's field
    // names, so a wrong offset reads some other value.
    simPlayer().experience[3] = 12.5f;
    simPlayer().advances[20] = 7;
    simPlayer().requiredExperience[0] = 40.0f;
    simPlayer().trainings = 2;
    simPlayer().ref.position[1] = -3.0f;
    ASSERT_EQ(static_cast<void*>(player()), &simPlayer());
    EXPECT_EQ(player()->skillExperience[3], 12.5f);
    EXPECT_EQ(player()->skillAdvances[20], 7);
    EXPECT_EQ(player()->skillRequiredExperience[0], 40.0f);
    EXPECT_EQ(player()->trainingsAtLevel, 2u);
    EXPECT_EQ(player()->position[1], -3.0f);
    EXPECT_EQ(static_cast<void*>(player()->parentCell), simPlayer().ref.cell);

    DataHandler* handler = DataHandler::GetSingleton();
    ASSERT_EQ(static_cast<void*>(handler), &Sim::Handler());
    // Each index from 0 below SkillCount maps to the handler's skill array entry, whose actor
    // value is FirstSkill plus the index.
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) {
        TESSkill* skill = handler->SkillForm(i);
        EXPECT_EQ(static_cast<void*>(skill), &Sim::Handler().skills[i]);
        EXPECT_EQ(skill->typeID, FormType::Skill);
        EXPECT_EQ(skill->actorValue, ActorValueCode::FirstSkill + i);
    }
    // An index past the skill range, such as 21, gives null.
    EXPECT_EQ(handler->SkillForm(21), nullptr);

    // The book's loaded id comes from the file's place in the load order, which LoadedID computes
    // from the same file and local id.
    Layout::Book* simBook = Sim::AddBook("Test.esp", 0x000901, 0x61);
    auto* book = As<TESObjectBOOK>(simBook);
    EXPECT_EQ(book->typeID, FormType::Book);
    EXPECT_EQ(book->skillTaught, 0x61);
    EXPECT_EQ(book->formID, Sim::LoadedID("Test.esp", 0x000901));
    Layout::NPC* simNPC = Sim::AddNPC("Test.esp", 0x000902, ServiceFlag::Training, 4, 60);
    // The NPC's AI form lies inside the NPC record, at the same address as the simulator's ai
    // member.
    EXPECT_EQ(static_cast<void*>(&As<TESNPC>(simNPC)->aiForm), &simNPC->ai);

    Layout::Worldspace* top = Sim::AddWorldspace("Test.esp", 0x000903);
    Layout::Worldspace* inner = Sim::AddWorldspace("Test.esp", 0x000904, top);
    EXPECT_EQ(static_cast<void*>(As<Worldspace>(inner)->parent), top);
    EXPECT_EQ(As<Worldspace>(top)->parent, nullptr);
    Layout::Cell* simCell = Sim::AddCell("Test.esp", 0x000905, nullptr, Cell::kFlag08);
    EXPECT_EQ(As<Cell>(simCell)->flags, Cell::kFlag08);

    Sim::World().current = inner;
    EXPECT_EQ(static_cast<void*>(GameWorld::GetCurrentWorldspace()), inner);
    // Six distinct values, some negative, are placed in order so that any swap or sign mix-up
    // among the six map fields fails.
    inner->map = {640, 480, -3, 4, 5, -6};
    WorldMapData* map = As<Worldspace>(inner)->GetMapData();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width, 640u);
    EXPECT_EQ(map->height, 480u);
    EXPECT_EQ(map->nwCellX, -3);
    EXPECT_EQ(map->nwCellY, 4);
    EXPECT_EQ(map->seCellX, 5);
    EXPECT_EQ(map->seCellY, -6);
}

TEST_F(GameDataModel, SettingsByNameThroughTheMapsOwnSlots) {
    GameSettingStore* store = GameSettingStore::GetSingleton();
    // GetSingleton yields the store's fixed address itself and loads nothing from it.
    ASSERT_EQ(reinterpret_cast<uint32_t>(store), 0xB35468u) << "the store itself, not a pointer to it";
    // Cleared so the Hash and Equals checks see only this lookup's calls.
    Sim::ClearCalls();
    GameSetting* skills = store->GetSetting("iTrainingSkills");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->value.i, 5);
    EXPECT_FALSE(Sim::CallsOf("GameSettingMap::Hash").empty());
    EXPECT_FALSE(Sim::CallsOf("GameSettingMap::Equals").empty());
    // The host's equality ignores case: only its own slot finds this one.
    GameSetting* cost = store->GetSetting("FTRAININGCOSTMULT");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->value.f, 10.0f);
    GameSetting* gold = store->GetSetting("sGold");
    ASSERT_NE(gold, nullptr);
    EXPECT_STREQ(gold->value.s, "gold");
    EXPECT_STREQ(store->GetSetting("sYour")->value.s, "Your");
    // An unknown name and an empty name both give null.
    EXPECT_EQ(store->GetSetting("sNoSuchSetting"), nullptr);
    EXPECT_EQ(store->GetSetting(""), nullptr);

    Sim::ClearSettings();  // a map without buckets is not walked at all
    Sim::ClearCalls();
    EXPECT_EQ(store->GetSetting("iTrainingSkills"), nullptr);
    // No Hash call shows the lookup stops on the empty map before hashing the name.
    EXPECT_TRUE(Sim::CallsOf("GameSettingMap::Hash").empty());
}

TEST_F(GameDataModel, FormsByIdFollowTheLoadOrder) {
    // Skills.esp lists two masters and loads third, at index 2, so its local 0xD01 loads as
    // 0x02000D01.
    Sim::AddFile("Skills.esp", {"Oblivion.esm", "Extra Values.esp"});
    Layout::Book* simBook = Sim::AddBook("Skills.esp", 0x000D01, 0x60);
    auto* book = As<TESForm>(simBook);
    ASSERT_EQ(Sim::LoadOrder(), (std::vector<std::string>{"Oblivion.esm", "Extra Values.esp", "Skills.esp"}));
    EXPECT_EQ(book->formID, 0x02000D01u);
    EXPECT_EQ(TESForm::LookupByID(0x02000D01), book);
    ModFile* file = book->GetFile();
    EXPECT_EQ(static_cast<void*>(file), Sim::FindFile("Skills.esp"));

    // Ids relative to the file: its masters by index, then the file itself.
    struct Resolve {
        uint32_t relative, loaded;
    } resolves[] = {{0x00000A01, 0x00000A01}, {0x01000800, 0x01000800}, {0x02000D01, 0x02000D01}};
    for (const Resolve& r : resolves) {
        uint32_t id = r.relative;
        ModFile::ResolveFormID(&id, file);
        EXPECT_EQ(id, r.loaded) << std::hex << r.relative;
    }

    // Reordering moves Skills.esp to index 1: the book's formID changes in place to 0x01000D01 and
    // the old id no longer finds it.
    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "Skills.esp", "Extra Values.esp"}));
    EXPECT_EQ(book->formID, 0x01000D01u);
    EXPECT_EQ(TESForm::LookupByID(0x01000D01), book);
    EXPECT_EQ(TESForm::LookupByID(0x02000D01), nullptr);
    uint32_t token = 0x01000800;  // the token of Extra Values.esp, as Skills.esp names it
    ModFile::ResolveFormID(&token, file);
    // The file's master 1, Extra Values.esp, now loads at index 2, so 0x01000800 becomes
    // 0x02000800.
    EXPECT_EQ(token, 0x02000800u);

    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "Skills.esp"}));  // the tokens' file is gone
    uint32_t gone = 0x01000800;
    ModFile::ResolveFormID(&gone, file);
    // An id whose master is no longer loaded resolves to 0.
    EXPECT_EQ(gone, 0u);
    // A load order naming an unknown file is refused.
    EXPECT_FALSE(Sim::SetLoadOrder({"Oblivion.esm", "Nowhere.esp"}));

    EXPECT_EQ(TESForm::LookupByID(0x00FFFFFF), nullptr);
    EXPECT_EQ(TESForm::LookupByID(0), nullptr);
    // A skill form counts as builtin, while a form of a loaded plugin does not.
    EXPECT_TRUE(TESForm::IsBuiltinFormID(As<TESForm>(&Sim::Handler().skills[0])->formID));
    EXPECT_FALSE(TESForm::IsBuiltinFormID(book->formID));
}

// The address of a function of the model, as the host's code would call it.
template <typename Function>
uint32_t Address(Function function) {
    // The array is sized to whatever the pointer type occupies, one word for a plain function
    // pointer.
    uint32_t words[sizeof(Function) / 4];
    std::memcpy(words, &function, sizeof(Function));
    return words[0];  // a member function's pointer holds its address first
}

// The path object's constructor and destructor, as plain functions to enter.
void __cdecl ConstructPath(PathLow* memory) { new (memory) PathLow; }
// A constructor's or destructor's address cannot be taken, so each is wrapped in a cdecl function
// the harness can enter with the object on the stack.
void __cdecl DestroyPath(PathLow* path) { path->~PathLow(); }

using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
// Pushed as the return address and given to RunSite as the stop address, so reaching it means the
// call returned.
constexpr uint32_t kReturn = 0x404000;  // where each call comes back, away from host code

// Pointers are taken as 32-bit words, as the register and stack values the harness uses are.
uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }

TEST_F(GameDataModel, EachHostFunctionThroughTheModel) {
    // Canned results the fakes give back; the rows for mastery level, skill value, seen state and
    // world map expect 3, 77, 4 and 1 in EAX.
    Sim::Answers& answer = Sim::Answer();
    answer.masteryLevel = 3;
    answer.skillValue = 77;
    answer.seenState = 4;
    answer.allowsWorldMap = true;
    const std::vector<uint8_t> chunkData = {1, 2, 3, 4};
    // The skill record holds one four-byte chunk; taking it makes it current, so GetChunkData can
    // copy those bytes into chunk, checked after the rows.
    HostSim::SkillRecords::SetRecord(HostSim::SkillRecords::Encode({{0x54445258, chunkData}}));  // "XRDT"
    HostSim::SkillRecords::TakeSubrecord();  // the current one
    HostSim::SkillRecords::ClearWritten();
    Layout::Player& p = Sim::Player();
    p.experience[3] = 2.5f;  // skill 15's progress: the host divides the arrays
    // 2.5 / 4.0 = 0.625, the ST0 the GetSkillProgress row expects for skill 15.
    p.requiredExperience[3] = 4.0f;
    Layout::Book* book = Sim::AddBook("Test.esp", 0x000901, 5);
    Layout::NPC* npc = Sim::AddNPC("Test.esp", 0x000902, ServiceFlag::Training, 6, 70);
    Layout::Worldspace* world = Sim::World().current;
    Layout::Cell* interior = Sim::AddCell("Test.esp", 0x000903, nullptr);
    Layout::Reference* door = Sim::AddReference("Test.esp", 0x000904, p.ref.cell);
    Layout::Reference* otherDoor = Sim::AddReference("Test.esp", 0x000905, interior);
    // The door in the player's cell leads to the interior; the world's path door set to it is what
    // FindDoorTo must return.
    Sim::LinkDoors(door, otherDoor);
    Sim::SetPathDoor(world, true, door);
    Layout::ModFile* file = Sim::FindFile("Test.esp");
    // An aligned buffer with placement new, so the path is destroyed explicitly at the end;
    // constructed is a separate raw buffer for the construct and destruct rows, which run in that
    // order.
    alignas(4) uint8_t pathMemory[sizeof(PathLow)];
    auto* path = new (pathMemory) PathLow;
    uint8_t constructed[sizeof(PathLow)];
    float position[3] = {1.0f, 2.0f, 3.0f};
    float out[3] = {};
    uint32_t relativeId = 0x01000901;  // the file's own form: the index after its one master
    uint8_t chunk[4] = {};
    const uint32_t subrecordType = 0x44495258;  // "XRID"
    // Its little-endian bytes 01 09 00 01 are what the written subrecord must hold, so the write
    // copies the four bytes as they are.
    const uint32_t subrecordData = 0x01000901;

    // seen differs from args where the model adds arguments: GetFile passes 0xFFFFFFFF, BaseCall
    // repeats 5, GetLocalMapPosition appends 1. eaxMask 0xFF compares only the low byte for
    // byte-sized results.
    struct Row {
        const char* function;
        uint32_t entry;      // the model's function
        bool member;         // thiscall: ECX the object, the callee pops
        const void* object;  // ECX, and what the fake sees as its object
        std::vector<uint32_t> args;
        std::vector<uint32_t> seen;  // what the host function gets (when the model adds arguments)
        std::optional<uint32_t> eax = std::nullopt;
        uint32_t eaxMask = 0xFFFFFFFF;
        std::optional<double> st0 = std::nullopt;
    };
    // Fetched before the rows so its row can expect EAX to be this same pointer; its text is
    // checked after.
    const char* blade = ActorValue::GetName(14);
    const std::vector<Row> rows = {
        {"ActorValue::GetName", Address(&ActorValue::GetName), false, nullptr, {14}, {14}, Word(blade)},
        {"ActorValue::Convert", Address(&ActorValue::Convert), false, nullptr, {2, 20}, {2, 20}, 8},
        {"SkillMastery::GetRank", Address(&SkillMastery::GetRank), false, nullptr, {60}, {60}, 2},
        {"SkillMastery::GetRankName", Address(&SkillMastery::GetRankName), false, nullptr, {3}, {3}},
        {"Player::GetSkillProgress", Address(&Player::GetSkillProgress), true, &p, {15}, {15}, {}, 0, 0.625},
        {"Player::UpdateSkill", Address(&Player::UpdateSkill), true, &p, {13}, {13}},
        {"Player::UpdateSkills", Address(&Player::UpdateSkills), true, &p, {}, {}},
        {"Player::GetGold", Address(&Player::GetGold), true, &p, {}, {}, 250},
        {"Player::GetCurrentCell", Address(&Player::GetCurrentCell), true, &p, {}, {}, 0},
        {"Actor::GetSkillMasteryLevel", Address(&Actor::GetSkillMasteryLevel), true, &p, {12}, {12}, 3},
        {"Actor::QuerySkillValue", Address(&Actor::QuerySkillValue), true, &p, {30}, {30}, 77},
        {"TESAIForm::HasServiceFlags", Address(&TESAIForm::HasServiceFlags), true, &npc->ai, {0x4000}, {0x4000},
         1, 0xFF},
        {"TESAIForm::GetTrainingSkill", Address(&TESAIForm::GetTrainingSkill), true, &npc->ai, {}, {}, 18},
        {"TESAIForm::GetTrainingLevel", Address(&TESAIForm::GetTrainingLevel), true, &npc->ai, {}, {}, 70, 0xFF},
        {"TESAIForm::SetTrainingSkill", Address(&TESAIForm::SetTrainingSkill), true, &npc->ai, {9}, {9}},
        {"DataHandler::GetSkill", Address(&DataHandler::GetSkill), true, &Sim::Handler(), {3}, {3},
         Word(&Sim::Handler().skills[3])},
        {"TESForm::GetFile", Address(&TESForm::GetFile), true, book, {}, {0xFFFFFFFF}, Word(file)},
        {"TESForm::LookupByID", Address(&TESForm::LookupByID), false, nullptr, {book->form.id}, {book->form.id},
         Word(book)},
        {"TESForm::IsBuiltinFormID", Address(&TESForm::IsBuiltinFormID), false, nullptr, {0x14}, {0x14}, 1, 0xFF},
        {"TESForm::FinishSave", Address(&TESForm::FinishSave), true, book, {}, {}},
        {"TESObjectBOOK::BaseCall", Address(&TESObjectBOOK::BaseCall), true, book, {5, 6}, {5, 6, 5}},
        {"ModFile::ResolveFormID", Address(&ModFile::ResolveFormID), false, nullptr, {Word(&relativeId), Word(file)},
         {Word(&relativeId), Word(file)}},
        {"ModFile::WriteSubrecord", Address(&ModFile::WriteSubrecord), false, nullptr,
         {subrecordType, Word(&subrecordData), 4}, {subrecordType, Word(&subrecordData), 4}},
        {"ModFile::GetChunkData", Address(&ModFile::GetChunkData), true, file, {Word(chunk)}, {Word(chunk)}},
        {"LocalMap::GetSeenState", Address(&LocalMap::GetSeenState), false, nullptr, {Word(position)},
         {Word(position)}, 4},
        {"Cell::GetLocalMapPosition", Address(&Cell::GetLocalMapPosition), true, p.ref.cell,
         {Word(position), Word(out)}, {Word(position), Word(out), 1}},
        {"Cell::AllowsWorldMap", Address(&Cell::AllowsWorldMap), true, p.ref.cell, {}, {}, 1, 0xFF},
        {"Reference::GetDoorTeleport", Address(&Reference::GetDoorTeleport), true, door, {}, {},
         Word(&door->teleport)},
        {"Reference::GetWorldspace", Address(&Reference::GetWorldspace), true, door, {}, {}, Word(world)},
        {"Worldspace::GetMapData", Address(&Worldspace::GetMapData), true, world, {}, {}, Word(&world->map)},
        {"Worldspace::GetMapImagePath", Address(&Worldspace::GetMapImagePath), true, world, {}, {},
         Word(world->imagePath.data)},
        {"PathLow::SetUp", Address(&PathLow::SetUp), true, path, {Word(&p), Word(position), Word(p.ref.cell), Word(world)},
         {Word(&p), Word(position), Word(p.ref.cell), Word(world)}},
        {"PathLow::FindDoorTo", Address(&PathLow::FindDoorTo), true, path, {Word(world), 1}, {Word(world), 1},
         Word(door)},
        {"PathLow::ConstructBody", Address(&ConstructPath), false, constructed, {Word(constructed)}, {}},
        {"PathLow::DestructBody", Address(&DestroyPath), false, constructed, {Word(constructed)}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.function);
        Sim::ClearCalls();
        Entry entry;
        // Member rows get the object in ECX; the stack holds the return address and then the
        // arguments in order.
        entry.regs.ecx = row.member ? Word(row.object) : 0;
        entry.stack = {kReturn};
        entry.stack.insert(entry.stack.end(), row.args.begin(), row.args.end());
        Exit exit = HostSim::Harness::RunSite(row.entry, entry, {kReturn});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        // The return pops 4; a thiscall callee also pops its arguments. UpdateSkill with one
        // argument gives 8, GetLocalMapPosition with two gives 12, and the cdecl Convert with two
        // gives 4.
        EXPECT_EQ(exit.EspDelta(), static_cast<int32_t>(4 + (row.member ? 4 * row.args.size() : 0)))
            << "the stack after the call is not the caller's";
        std::vector<Sim::Call> calls = Sim::CallsOf(row.function);
        // Exactly one call reaches the named host function, with the object and arguments it
        // expects.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].object, row.object);
        EXPECT_EQ(calls[0].args, row.seen);
        if (row.eax) {
            // Only the masked bits count, since a byte-sized result leaves the upper EAX bits
            // unspecified.
            EXPECT_EQ(exit.regs.eax & row.eaxMask, *row.eax & row.eaxMask);
        }
        if (row.st0) {
            // A floating result comes back as the single value on the x87 stack.
            ASSERT_EQ(exit.x87.size(), 1u);
            EXPECT_EQ(exit.x87[0], *row.st0);
        }
    }
    EXPECT_STREQ(blade, "Blade");
    // Set by the SetTrainingSkill row's argument 9.
    EXPECT_EQ(npc->ai.trainingSkill, 9);
    // ResolveFormID rewrote the relative 0x01000901 to the file's loaded id.
    EXPECT_EQ(relativeId, Sim::LoadedID("Test.esp", 0x000901));
    ASSERT_EQ(Sim::WrittenSubrecords().size(), 1u);
    EXPECT_EQ(Sim::WrittenSubrecords()[0].type, subrecordType);
    EXPECT_EQ(Sim::WrittenSubrecords()[0].data, (std::vector<uint8_t>{0x01, 0x09, 0x00, 0x01}));
    EXPECT_EQ(std::vector<uint8_t>(chunk, chunk + 4), chunkData);
    // out started zeroed, so 3.0 here shows GetLocalMapPosition wrote through the out pointer.
    EXPECT_EQ(out[2], 3.0f);
    // The path was placed in a stack buffer, so its destructor runs by hand.
    path->~PathLow();
    // Any misuse the fakes recorded across the rows shows up here.
    EXPECT_TRUE(Sim::Problems().empty()) << testing::PrintToString(Sim::Problems());
}

}  // namespace
