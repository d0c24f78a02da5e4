#pragma once
// The host's tile objects as the simulated host sees them: its own view of the
// offsets, kept apart from the program's model so that a test compares what the
// program wrote with what a host reading these offsets finds.
#include <cstddef>
#include <cstdint>

namespace HostSim::Tiles::Layout {

struct String {
    char* data;
    uint16_t length;
    uint16_t capacity;
};

struct ListNode {
    ListNode* next;
    ListNode* previous;
    void* data;
};

struct List {
    void* const* vtable;  // 0 deleting destructor, 1 allocate node, 2 free node
    ListNode* head;
    ListNode* tail;
    uint32_t count;
};

// Operand kinds of the simulated host, kept in the last word of a node. A node
// with both trailing words 0 has a host-heap text operand (or none). A group's
// start and end are nodes of their own; the end carries the group's code.
enum OperandKind : uint32_t {
    kTextOperand = 0, kRefOperand = 1, kFloatOperand = 2, kGroupEnd = 3, kGroupStart = 4
};

struct Operator {
    Operator* previous;
    Operator* next;
    void* operand;  // head: the owning value; text: heap copy; ref: the source value (or null); float: its bits
    uint16_t opcode;
    uint8_t isString;
    uint8_t pad;
    uint32_t unused;  // 0
    uint32_t kind;    // OperandKind
};

struct Tile;

// One reader of a value: a record naming a reference operator that reads it. A
// value's +0x14 holds a head record (no operator) from which the readers chain
// through +0x14.
struct Reader {
    Operator* node;
    uint32_t unused[4];
    Reader* next;  // +0x14
};
static_assert(sizeof(Reader) == 0x18);

struct Value {
    Tile* owner;
    float number;
    String text;
    Operator* operators;
    Reader* readers;  // +0x14 the reference operators that read this value
    uint16_t trait;
    uint8_t numeric;
    uint8_t placeholder;
};

struct Action {
    Tile* tile;
    uint32_t trait;
    float start;
    float end;
    float speed;
    Action* next;
};

struct Tile {
    void* const* vtable;
    uint8_t flags[4];
    String name;
    Tile* parent;
    List values;
    void* renderObject;
    Action* actions;
    uint32_t changeFlags;
    List children;
    void* subclassWord;  // +0x40
    void* menu;          // +0x44 type 905: the menu
};

// A tile with an animation time (type 904): the host keeps the last time it got.
struct AnimatedTile {
    Tile tile;
    uint8_t words48[0x10];
    float animTime;  // +0x58
    uint32_t word5C;
};

// A tile's render object (+0x24): what its last update drew it with, a rotation
// of the x-z plane about a point and an offset (drawn = rotation * (p - pivot) +
// pivot + offset).
struct RenderObject {
    Tile* tile;
    float rotation[3][3];
    float pivot[3];
    float offset[3];
    uint32_t updates;  // how often the host's update ran on it
    float time;        // the arguments of its last update
    uint32_t controllers;
    uint8_t words48[0x20];  // room for the host's other fields (+0x60 the map's scale)
};

struct Template {
    String name;
    struct TemplateOwner* owner;
    List items;
};

struct TemplateNode {
    Template* data;
    TemplateNode* next;
};

struct TemplateOwner {
    uint32_t hostWords[2];
    TemplateNode first;  // +0x08, its next at +0x0C
};

// One item of a template read from XML (24 bytes, on the host heap).
struct TemplateItem {
    uint32_t kind;
    float value;
    String text;
    uint32_t code;
    uint32_t hostWord;
};
static_assert(sizeof(TemplateItem) == 24 && offsetof(TemplateItem, text) == 0x08 && offsetof(TemplateItem, code) == 0x10);

static_assert(sizeof(Value) == 0x1C && offsetof(Value, trait) == 0x18 && offsetof(Value, operators) == 0x10);
static_assert(sizeof(Operator) == 24);
static_assert(offsetof(Tile, values) == 0x14 && offsetof(Tile, actions) == 0x28 && offsetof(Tile, children) == 0x30);
static_assert(offsetof(Tile, menu) == 0x44);
static_assert(offsetof(AnimatedTile, animTime) == 0x58);
static_assert(sizeof(RenderObject) >= 0x64);
static_assert(offsetof(Action, trait) == 0x04 && offsetof(Action, next) == 0x14);
static_assert(offsetof(Template, owner) == 0x08 && offsetof(Template, items) == 0x0C);
static_assert(offsetof(TemplateOwner, first) == 0x08);

}  // namespace HostSim::Tiles::Layout
