#pragma once
// The host's path-search class, declared by the program: an object of 20 bytes
// on the caller's stack. The host calls its 13 virtual slots during the search;
// g++ cannot lay such a table (a virtual destructor takes two slots there), so
// it is built by hand in the host's slot order.
#include <cstddef>
#include <cstdint>

#include "model/SimpleList.h"

struct Actor;
struct Cell;
struct Reference;
struct Worldspace;

class PathLow {
public:
    struct Vtable {
        void(__thiscall* deletingDestructor)(PathLow* self, uint32_t flags);         // 0
        uint32_t(__thiscall* zeroSlot1)(PathLow* self);                              // 1
        void (*forwardSlot2)();                                                      // 2 tail jump
        bool(__thiscall* trueSlot3)(PathLow* self);                                  // 3
        void(__thiscall* emptySlot4)(PathLow* self);                                 // 4
        void(__thiscall* ignoreSlot5)(PathLow* self, uint32_t, uint32_t, uint32_t);  // 5 pops 12 bytes
        void (*forwardSlot6)();                                                      // 6 tail jump
        void (*forwardSlot7)();                                                      // 7 tail jump
        void (*forwardSlot8)();                                                      // 8 tail jump
        void (*forwardSlot9)();                                                      // 9 tail jump
        void (*forwardSlot10)();                                                     // 10 tail jump
        bool(__thiscall* falseSlot11)(PathLow* self);                                // 11
        void(__thiscall* ignoreSlot12)(PathLow* self, uint32_t);                     // 12 pops 4 bytes
    };
    static const Vtable kVtable;

    // The table set, the list empty, then the host's constructor body. Should
    // that body throw, the list is emptied as the exception passes.
    PathLow();
    // The table set, the host's destructor body, then the list's nodes freed.
    ~PathLow();
    PathLow(const PathLow&) = delete;
    PathLow& operator=(const PathLow&) = delete;

    // Prepares a path search from the actor to the position.
    void SetUp(Actor* actor, const float* position, Cell* cell, Worldspace* worldspace);
    // The door on the way to the world space, or null.
    Reference* FindDoorTo(Worldspace* worldspace, bool flag);

    // Slot 0: the destructor, then the object freed on the host heap when bit 0 of flags is set.
    static void __thiscall DeletingDestructor(PathLow* self, uint32_t flags);
    // Slots 2 and 6 to 10: jumps to the host's own functions with ECX, the return
    // address and the arguments untouched.
    static void ForwardSlot2();
    static void ForwardSlot6();
    static void ForwardSlot7();
    static void ForwardSlot8();
    static void ForwardSlot9();
    static void ForwardSlot10();
    static void __thiscall IgnoreSlot5(PathLow* self, uint32_t, uint32_t, uint32_t);
    static bool __thiscall FalseSlot11(PathLow* self);

    const Vtable* vtable;        // +0x00
    SimpleList<void*> members;   // +0x04
    uint8_t hostPart[0x08];      // +0x0C the host constructor's
};
static_assert(offsetof(PathLow::Vtable, forwardSlot2) == 2 * 4);
static_assert(offsetof(PathLow::Vtable, ignoreSlot5) == 5 * 4);
static_assert(offsetof(PathLow::Vtable, forwardSlot10) == 10 * 4);
static_assert(offsetof(PathLow::Vtable, ignoreSlot12) == 12 * 4);
static_assert(sizeof(PathLow::Vtable) == 13 * 4);
static_assert(offsetof(PathLow, members) == 0x04);
static_assert(sizeof(PathLow) == 20);
