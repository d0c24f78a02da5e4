// The registry of co-save callbacks against a recording serialization interface.
// Its lists are module state, so the sequence runs in a process of its own.
#include <gtest/gtest.h>

#include <vector>

#include "core/Submodule.h"
#include "serialization/Serialization.h"

namespace {

using namespace PluginCore::Serialization;

struct SetterCall {
    // The setter's offset in the interface records which of the four setters was called.
    int setter;  // the interface offset
    uint32_t plugin;
    Callback callback;
    bool operator==(const SetterCall&) const = default;
};
std::vector<SetterCall> g_setterCalls;

// One instantiation per interface slot, so a single body can stand in for every setter.
template <int kOffset>
void __cdecl Setter(uint32_t plugin, Callback callback) {
    g_setterCalls.push_back({kOffset, plugin, callback});
}

void __cdecl SaveA(void*) {}
void __cdecl SaveB(void*) {}
void __cdecl LoadA(void*) {}
void __cdecl NewGameA(void*) {}
void __cdecl PreloadA(void*) {}

TEST(SerializationRegistry, FirstOfEachKindReachesTheExtender) {
    OBSE::SerializationInterface serialization{};
    serialization.version = 2;
    serialization.SetSaveCallback = &Setter<0x04>;
    serialization.SetLoadCallback = &Setter<0x08>;
    serialization.SetNewGameCallback = &Setter<0x0C>;
    serialization.SetPreloadCallback = &Setter<0x28>;
    OBSEInterfaceMap map{};
    map.serialization = &serialization;
    g_interfaceMap = &map;
    g_pluginHandle = 42;

    // Each valid kind has one list, starts empty, and is returned again on the next call.
    for (uint8_t kind = 0; kind < kCallbackKinds; ++kind) {
        CallbackList* list = GetCallbackList(static_cast<CallbackKind>(kind));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
        EXPECT_EQ(GetCallbackList(static_cast<CallbackKind>(kind)), list) << "one list per kind, kept";
    }
    // Kind 4 and beyond is out of range and has no list.
    EXPECT_EQ(GetCallbackList(static_cast<CallbackKind>(4)), nullptr);
    EXPECT_EQ(GetCallbackList(static_cast<CallbackKind>(255)), nullptr);

    EXPECT_TRUE(AddCallback(CallbackKind::Save, SaveA));
    // Only the first Save callback is passed to the setter, but both stay in the Save list.
    EXPECT_TRUE(AddCallback(CallbackKind::Save, SaveB));  // kept, though never called
    EXPECT_TRUE(AddCallback(CallbackKind::Load, LoadA));
    // An out-of-range kind is refused and calls no setter.
    EXPECT_FALSE(AddCallback(static_cast<CallbackKind>(4), SaveB));
    EXPECT_TRUE(AddCallback(CallbackKind::NewGame, NewGameA));
    EXPECT_TRUE(AddCallback(CallbackKind::Preload, PreloadA));

    // Every setter receives the plugin handle set above, 42, and the first callback of its kind.
    EXPECT_EQ(g_setterCalls, (std::vector<SetterCall>{
                                 {0x04, 42, SaveA}, {0x08, 42, LoadA}, {0x0C, 42, NewGameA}, {0x28, 42, PreloadA}}));
    EXPECT_EQ(*GetCallbackList(CallbackKind::Save), (CallbackList{SaveA, SaveB}));
    EXPECT_EQ(*GetCallbackList(CallbackKind::Load), (CallbackList{LoadA}));
    g_interfaceMap = nullptr;
}

}  // namespace
