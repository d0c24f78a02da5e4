#pragma once
// The host's game data as the simulator plays it: the player and the data
// handler behind their global pointers, the 21 skill forms, the setting store,
// plugin files in a load order with their forms (books, NPCs, the other plugin's
// actor-value tokens, world spaces, cells, references and doors), and the path
// search that calls the program's path object. Every host function of the game
// data records its call; those that do no more answer what a test sets.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fakes/GameDataLayout.h"

namespace HostSim::GameData {

// One call of a host function: its name ("Player::GetGold"), the object it was
// called on (ECX, null for a static one) and its stack arguments as dwords.
struct Call {
    std::string function;
    const void* object;
    std::vector<uint32_t> args;
    bool operator==(const Call&) const = default;
};
const std::vector<Call>& Calls();
// The calls of one function, in order.
std::vector<Call> CallsOf(const std::string& function);
void ClearCalls();

// What the simulated host found wrong in the way it was called (a table that is
// not the program's, a slot that left the stack unbalanced), one text each.
const std::vector<std::string>& Problems();
void ClearProblems();

// The answers of the functions that only record, and switches of the others.
struct Answers {
    int32_t gold = 0;  // the player's
    int32_t masteryLevel = 0;  // of an actor value without its own answer
    uint32_t skillValue = 0;
    std::map<uint32_t, int32_t> masteryLevels;  // by actor value
    std::map<uint32_t, uint32_t> skillValues;
    uint32_t seenState = 1;
    bool allowsWorldMap = true;
    bool playerSlot198 = false;      // the player's virtual function at +0x198
    bool constructorRaises = false;  // the path object's constructor body throws, as MSVC code does
};
Answers& Answer();

// A subrecord of a record of a plugin file.
struct Subrecord {
    uint32_t type;
    std::vector<uint8_t> data;
};
// The subrecords the host was asked to write (hostsim/fakes/SkillRecords.h keeps them).
std::vector<Subrecord> WrittenSubrecords();

Layout::Player& Player();
Layout::DataHandler& Handler();
Layout::GameWorld& World();

// The actor values an actor's virtual functions (+0x284 get, +0x290 set) answer.
void SetActorValue(const void* actor, uint32_t actorValue, int32_t value);
int32_t ActorValueOf(const void* actor, uint32_t actorValue);

// The class Player::GetClass answers (null: none, as after a fresh start).
void SetPlayerClass(Layout::ClassForm* playerClass);
Layout::ClassForm* PlayerClass();

// Settings of the store's map by name; the first letter gives the value's kind.
void SetSetting(const char* name, int32_t value);
void SetSetting(const char* name, float value);
void SetSetting(const char* name, const char* value);
// The map without buckets, as the host has it while empty.
void ClearSettings();

// Plugin files. A file's own forms carry the index of its masters' count in
// their file-relative ids; the loaded id's high byte is the file's place in the
// load order, so changing the order renumbers the forms (as a new session would).
Layout::ModFile* AddFile(const std::string& name, const std::vector<std::string>& masters = {"Oblivion.esm"});
Layout::ModFile* FindFile(const std::string& name);
// False when a name is not a known file; the order then stays.
bool SetLoadOrder(const std::vector<std::string>& names);
const std::vector<std::string>& LoadOrder();
int LoadIndex(const std::string& name);  // -1 when the file is not loaded
// The loaded id of a form of `file` with the low 24 bits `localId`; 0 when not loaded.
uint32_t LoadedID(const std::string& file, uint32_t localId);

// The loaded form of that id, as the host's lookup finds it (without its journal); null when none.
Layout::Form* LoadedForm(uint32_t formId);

// Forms of a file, by their low 24 bits.
Layout::Book* AddBook(const std::string& file, uint32_t localId, uint8_t skillTaught);
Layout::NPC* AddNPC(const std::string& file, uint32_t localId, uint32_t services, uint8_t trainingSkill,
                    uint8_t trainingLevel);
Layout::ActorValueToken* AddActorValueToken(const std::string& file, uint32_t localId, const std::string& name,
                                            float group = 2.0f);
Layout::Worldspace* AddWorldspace(const std::string& file, uint32_t localId, Layout::Worldspace* parent = nullptr,
                                  const char* imagePath = "");
// A world space whose map data the host does not have: GetMapData answers null.
void RemoveMapData(const Layout::Worldspace* world);
Layout::Cell* AddCell(const std::string& file, uint32_t localId, Layout::Worldspace* world, uint8_t flags = 0);
Layout::Reference* AddReference(const std::string& file, uint32_t localId, Layout::Cell* cell, bool actor = false);
// Two doors that lead to each other.
void LinkDoors(Layout::Reference* one, Layout::Reference* other);
// The position the last LocalMap::GetSeenState read.
void RecordSeenPosition(const float* position);
std::vector<float> SeenPosition();
// The path search's three switches (1, 2, 3), and how they stood at the last
// PathLow::FindDoorTo.
std::array<bool, 3>& PathSwitches();
std::array<bool, 3> SwitchesAtLastSearch();
// The door the path search finds on the way to a world space (per flag); none by default.
void SetPathDoor(const Layout::Worldspace* world, bool flag, Layout::Reference* door);

// The simulator's game data as a fresh start has it: Oblivion.esm (the skill
// forms, the player, a world space "Wilderland" with one exterior cell the player
// stands in, a trainer NPC and a book) and "Extra Values.esp" (actor-value
// tokens of the other plugin, a trainer NPC and one who does not train, each
// placed beside the player); settings fTrainingCostMult, iTrainingSkills, sGold,
// sYour, sCanNotTrainHigher and sCanNotTrainAnymore.
void Reset();

}  // namespace HostSim::GameData
