#pragma once
// The editor's objects as the simulated editor sees them: forms, skill forms with
// their perk texts, books, NPCs with their AI part, the other plugin's tokens and
// the data handler. Its own view of the offsets, apart from the program's model,
// so that an offset the program gets wrong shows as a failing test. Offsets the
// program never reads are the simulator's choice (the editor ID's, the texts').
// The editor's form types and flags are the game's (host/GameDataConstants.h).
#include <cstddef>
#include <cstdint>

namespace HostSim::Editor::Layout {

// The editor's list node: the head is embedded in its owner.
struct ListNode {
    void* item;
    ListNode* next;
};

struct Form {
    void* const* vtable;
    uint8_t type;
    uint8_t pad05[3];
    uint32_t flags;       // 0x02: from the active file
    uint32_t id;
    const char* editorID; // +0x10 the simulator's place for it; the getter (+0xC8) reads it
};
static_assert(offsetof(Form, type) == 0x04 && offsetof(Form, flags) == 0x08 && offsetof(Form, id) == 0x0C);

// A text of a skill form shown in one edit control of its dialog: its table's
// +0x28 fills the dialog, +0x2C reads it back.
struct PerkText {
    void* const* vtable;
    const char* text;
    uint32_t controlId;
    uint32_t pad0C;
};
static_assert(sizeof(PerkText) == 0x10);

struct Skill {
    Form form;
    const char* description;  // +0x14 the simulator's
    const char* iconPath;     // +0x18 the simulator's
    uint8_t bytes1C[0x30];
    uint32_t actorValue;      // +0x4C
    uint32_t attribute;       // +0x50 the governing attribute
    uint32_t specialization;  // +0x54
    float useValues[2];       // +0x58, +0x5C
    PerkText perks[4];        // +0x60 apprentice, journeyman, expert, master
};
static_assert(offsetof(Skill, actorValue) == 0x4C && offsetof(Skill, attribute) == 0x50);
static_assert(offsetof(Skill, specialization) == 0x54 && offsetof(Skill, useValues) == 0x58);
static_assert(offsetof(Skill, perks) == 0x60 && sizeof(Skill) == 0xA0);

struct Book {
    Form form;
    uint8_t bytes14[0xC8];
    uint8_t bookFlags;  // +0xDC copied with the taught skill as one word
    uint8_t skill;      // +0xDD the skill code it teaches
    uint8_t pad[2];
};
static_assert(offsetof(Book, bookFlags) == 0xDC && offsetof(Book, skill) == 0xDD);

// An NPC's AI part: the 12 bytes from +4 are its saved AI data.
struct AIForm {
    void* const* vtable;
    uint32_t aiData;
    uint32_t services;
    uint8_t trainingSkill;  // +0x0C
    uint8_t trainingLevel;
    uint8_t pad0E[2];
    ListNode list;          // +0x10
};
static_assert(offsetof(AIForm, trainingSkill) == 0x0C && offsetof(AIForm, list) == 0x10);

struct NPC {
    Form form;
    uint8_t bytes14[0x88];
    AIForm ai;  // +0x9C
};
static_assert(offsetof(NPC, ai) == 0x9C);

// The other actor-value plugin's token: its form id is the actor value.
struct Token {
    Form form;
    uint8_t bytes14[0xA4];
    float group;  // +0xB8 2.0: a skill
};
static_assert(offsetof(Token, group) == 0xB8);

struct DataHandler {
    uint8_t bytes00[0xD8];
    Skill skills[21];  // +0xD8, the built-in skills
};
static_assert(offsetof(DataHandler, skills) == 0xD8 && sizeof(DataHandler) == 0xD8 + 21 * 0xA0);

// The books' table, in the editor's tables: its slot +0x20 is the one at 0x954520.
constexpr uint32_t kBookTable = 0x954500;

// Byte offsets of the virtual functions the editor and the program call.
namespace Slot {
constexpr uint32_t BookClear = 0x20;          // the book's slot at 0x954520
constexpr uint32_t Clear = 0x34;              // (1): what the data clear runs on extra skill forms
constexpr uint32_t EditorID = 0xC8;           // -> const char*
constexpr uint32_t SetInDialog = 0xF0;        // (dialog)
constexpr uint32_t GetFromDialog = 0xF4;      // (dialog)
constexpr uint32_t FillDialog = 0x28;         // a perk text's (dialog)
constexpr uint32_t ReadDialog = 0x2C;         // a perk text's (dialog)
constexpr size_t kTableSlots = 0x100 / 4;
}  // namespace Slot

}  // namespace HostSim::Editor::Layout
