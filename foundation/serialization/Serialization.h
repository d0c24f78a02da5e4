#pragma once
// The program's one way to register co-save callbacks: a list of callbacks per
// event kind; a kind's first callback goes to the extender's serialization
// interface with the plugin handle, and only that one is ever called.
#include <cstdint>
#include <list>

#include "PluginAPI.h"

namespace PluginCore::Serialization {

enum class CallbackKind : uint8_t {
    Save = 0,     // setter +0x04
    Load = 1,     // +0x08
    NewGame = 2,  // +0x0C
    Preload = 3,  // +0x28
};
constexpr uint8_t kCallbackKinds = 4;

using Callback = OBSE::SerializationCallback;
using CallbackList = std::list<Callback>;

// The kind's list (the four are made on the first call), or null for a kind of 4 or more.
CallbackList* GetCallbackList(CallbackKind kind);
// Appends the callback to its kind's list, handing it to the extender when it is
// the kind's first. False, and nothing registered, for a kind of 4 or more.
bool AddCallback(CallbackKind kind, Callback callback);

}  // namespace PluginCore::Serialization
