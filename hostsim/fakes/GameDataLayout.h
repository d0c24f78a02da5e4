#pragma once
// The host's game data as the simulated host sees it: forms, the player, the data
// handler, cells, world spaces, settings and the path object. Its own view of
// the offsets, kept apart from the program's model, so that an offset the program
// gets wrong shows as a failing test. Offsets the program never reads are the
// simulator's choice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/TileLayout.h"

namespace HostSim::GameData::Layout {

using Tiles::Layout::String;

// The host's list node: the head is embedded in its owner.
struct ListNode {
    void* item;
    ListNode* next;
};

// A plugin file. The program only passes it back to the host.
struct ModFile {
    std::string name;
    std::vector<std::string> masters;  // the files it builds on, by the index its own ids give them
};

struct Form {
    void* const* vtable;
    uint8_t type;
    uint8_t pad05[3];
    uint32_t flags;
    uint32_t id;
};
static_assert(offsetof(Form, type) == 0x04 && offsetof(Form, flags) == 0x08 && offsetof(Form, id) == 0x0C);
static_assert(sizeof(Form) == 0x10);

struct Skill {
    Form form;
    uint8_t bytes10[0x08];
    void* const* descriptionTable;  // the description part: slot 4 answers its text
    const char* descriptionText;    // the simulator's own place for it
    uint32_t word20;
    String iconPath;
    uint32_t actorValue;
    uint32_t attribute;       // the governing attribute, 0..7
    uint32_t specialization;  // compared with the class's
    float useValues[2];       // the experience of one use, by use index
    uint8_t bytes40[0x20];
};
static_assert(offsetof(Skill, descriptionTable) == 0x18 && offsetof(Skill, iconPath) == 0x24);
static_assert(offsetof(Skill, actorValue) == 0x2C && sizeof(Skill) == 0x60);
static_assert(offsetof(Skill, attribute) == 0x30 && offsetof(Skill, specialization) == 0x34 && offsetof(Skill, useValues) == 0x38);

struct Book {
    Form form;
    uint8_t bytes10[0x79];
    uint8_t skill;  // the skill code it teaches
    uint8_t bytes8A[0x06];
};
static_assert(offsetof(Book, skill) == 0x89);

// An NPC's AI part. The training skill byte and the list sit where the host keeps them.
struct AIForm {
    void* const* vtable;
    uint32_t aiData;
    uint32_t services;
    uint8_t trainingSkill;
    uint8_t trainingLevel;
    uint8_t pad0E[2];
    void* listItem;
    void* listNext;
};
static_assert(offsetof(AIForm, trainingSkill) == 0x0C && offsetof(AIForm, listItem) == 0x10);

struct NPC {
    Form form;
    uint8_t bytes10[0x58];
    AIForm ai;
};
static_assert(offsetof(NPC, ai) == 0x68);

// A character class: its specialization and seven major skills.
struct ClassForm {
    Form form;
    uint8_t bytes10[0x30];
    uint32_t specialization;
    uint32_t majorSkills[7];
};
static_assert(offsetof(ClassForm, specialization) == 0x40 && offsetof(ClassForm, majorSkills) == 0x44);

// The other actor-value plugin's token: its form id is the actor value.
struct ActorValueToken {
    Form form;
    uint8_t bytes10[0x5C];
    float group;  // 2.0: a skill
};
static_assert(offsetof(ActorValueToken, group) == 0x6C);

struct MapData {
    uint32_t width;
    uint32_t height;
    int16_t nwCellX, nwCellY, seCellX, seCellY;
};
static_assert(offsetof(MapData, nwCellX) == 0x08 && offsetof(MapData, seCellY) == 0x0E);

struct Worldspace {
    Form form;
    uint8_t bytes10[0x18];
    String imagePath;
    uint8_t bytes30[0x2C];
    uint8_t flags;  // 0x04: a marked space for the world-map door
    uint8_t pad5D[3];
    MapData map;
    uint8_t bytes70[0x0C];
    Worldspace* parent;
};
static_assert(offsetof(Worldspace, imagePath) == 0x28 && offsetof(Worldspace, flags) == 0x5C);
static_assert(offsetof(Worldspace, parent) == 0x7C);

struct Cell {
    Form form;
    uint8_t bytes10[0x14];
    uint8_t flags;
    uint8_t bytes25[0x0B];
    Worldspace* world;  // null for an interior
};
static_assert(offsetof(Cell, flags) == 0x24 && offsetof(Cell, world) == 0x30);

struct Reference;
struct Teleport {
    Reference* linkedDoor;
};

struct Reference {
    Form form;
    uint8_t bytes10[0x0C];
    Form* base;
    uint8_t bytes20[0x0C];
    float position[3];
    uint8_t bytes38[0x08];
    Cell* cell;
    uint8_t isActor;
    uint8_t pad45[3];
    Teleport teleport;  // a door's; linkedDoor null for other references
    uint8_t bytes4C[0x14];
};
static_assert(offsetof(Reference, base) == 0x1C && offsetof(Reference, position) == 0x2C);
static_assert(offsetof(Reference, cell) == 0x40 && sizeof(Reference) == 0x60);

struct Player {
    Reference ref;
    uint8_t bytes60[0xD0];
    float experience[21];
    int32_t majorAdvances;  // advances of the class's major skills
    int32_t advances[21];
    uint8_t bytes1DC[0x3E0];
    uint32_t trainings;
    uint8_t bytes5C0[0x34];
    Form* activeQuest;
    ListNode questTargets;
    uint8_t bytes600[0x1A4];
    float requiredExperience[21];
    uint8_t bytes7F8[0x08];
};
static_assert(offsetof(Player, experience) == 0x130 && offsetof(Player, advances) == 0x188);
static_assert(offsetof(Player, majorAdvances) == 0x184);
static_assert(offsetof(Player, trainings) == 0x5BC && offsetof(Player, requiredExperience) == 0x7A4);
static_assert(offsetof(Player, activeQuest) == 0x5F4 && offsetof(Player, questTargets) == 0x5F8);

struct DataHandler {
    uint8_t bytes00[0x84];
    ListNode quests;
    uint8_t bytes8C[0x4C];
    Skill skills[21];
};
static_assert(offsetof(DataHandler, quests) == 0x84 && offsetof(DataHandler, skills) == 0xD8);

// The object behind the global pointer at 0xB333A0.
struct GameWorld {
    uint8_t bytes00[0x74];
    Worldspace* current;
};
static_assert(offsetof(GameWorld, current) == 0x74);

struct Setting {
    union {
        int32_t i;
        float f;
        const char* s;
    } value;
    const char* name;
};

struct SettingNode {
    SettingNode* next;
    const char* key;
    Setting* setting;
};

struct SettingMap {
    void* const* vtable;  // 1 hash, 2 equals
    uint32_t bucketCount;
    SettingNode** buckets;
};
static_assert(offsetof(SettingMap, buckets) == 0x08);

struct SettingStore {
    uint8_t bytes000[0x10C];
    SettingMap map;
};
static_assert(offsetof(SettingStore, map) == 0x10C);

// The path object on the caller's stack: its table, its member list, the host's part.
struct PathLow {
    void* const* vtable;
    void* listItem;
    void* listNext;
    uint32_t host[2];
};
static_assert(sizeof(PathLow) == 20);

}  // namespace HostSim::GameData::Layout
