/*
 * Keeps one lazily made list of callbacks per kind and registers a kind with the extender only
 * when its list receives its first callback; later callbacks are stored but never handed on.
 */
#include "serialization/Serialization.h"

#include "core/Submodule.h"

namespace PluginCore::Serialization {
namespace {
// Indexed by CallbackKind's value, so this order must follow the enum: Save, Load, NewGame,
// Preload.
constexpr OBSE::SetSerializationCallbackFn OBSE::SerializationInterface::*kSetters[kCallbackKinds] = {
    &OBSE::SerializationInterface::SetSaveCallback, &OBSE::SerializationInterface::SetLoadCallback,
    &OBSE::SerializationInterface::SetNewGameCallback, &OBSE::SerializationInterface::SetPreloadCallback};
}  // namespace

CallbackList* GetCallbackList(CallbackKind kind) {
    static CallbackList lists[kCallbackKinds];
    const auto index = static_cast<uint8_t>(kind);
    return index < kCallbackKinds ? &lists[index] : nullptr;
}

bool AddCallback(CallbackKind kind, Callback callback) {
    CallbackList* list = GetCallbackList(kind);
    if (!list) return false;
    if (list->empty()) {
        auto* serialization = static_cast<OBSE::SerializationInterface*>(g_interfaceMap->serialization);
        (serialization->*kSetters[static_cast<uint8_t>(kind)])(g_pluginHandle, callback);
    }
    list->push_back(callback);
    return true;
}

}  // namespace PluginCore::Serialization
