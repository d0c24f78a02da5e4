/*
 * Registers message listeners and delivers each dispatch to them during the call, keeping a
 * journal of every dispatch. RegisterListener tags a listener with the name of the plugin that is
 * loading at that moment, and Dispatch uses that tag, compared without regard to case, when a
 * receiver is named. Listen adds a listener under a chosen name, and Reset drops both the
 * listeners and the journal.
 */
#include "extender/Messaging.h"

#include <cstring>

#include "extender/FakeExtender.h"

namespace HostSim::Messaging {
namespace {

struct Listener {
    std::string plugin;  // the plugin whose load registered it
    OBSE::MessageListener call;
};

std::vector<Listener> g_listeners;
std::vector<Dispatched> g_journal;

bool __cdecl RegisterListener(uint32_t, const char*, OBSE::MessageListener listener) {
    if (!listener) return false;
    const OBSE::PluginDescriptor* loading = FakeExtender::PluginInfo(FakeExtender::LoadingPlugin());
    // A listener registered while no plugin is loading gets the empty name, so only an empty
    // receiver name matches it.
    g_listeners.push_back({loading && loading->name ? loading->name : "", listener});
    return true;
}

bool __cdecl Dispatch(uint32_t sender, uint32_t type, void* data, uint32_t dataLength, const char* receiver) {
    Dispatched sent{sender, type, data, dataLength, receiver ? receiver : "", 0};
    // A listener may listen again while it is called: the list is taken as it stands.
    const std::vector<Listener> listeners = g_listeners;
    for (const Listener& listener : listeners) {
        // A null receiver reaches every listener. A named one skips each listener whose tag
        // differs, so "MyPlugin" also matches "myplugin".
        if (receiver && _stricmp(receiver, listener.plugin.c_str()) != 0) continue;
        OBSE::Message message{nullptr, type, dataLength, data};
        listener.call(&message);
        ++sent.listenersCalled;
    }
    // The entry is added only after every listener has returned, so a listener reading Journal
    // during the dispatch sees only earlier dispatches.
    g_journal.push_back(sent);
    return true;
}

OBSE::MessagingInterface g_interface{1, RegisterListener, Dispatch};

}  // namespace

OBSE::MessagingInterface* Interface() { return &g_interface; }

void Reset() {
    g_listeners.clear();
    g_journal.clear();
}

const std::vector<Dispatched>& Journal() { return g_journal; }
void ClearJournal() { g_journal.clear(); }

void Listen(const std::string& plugin, OBSE::MessageListener listener) { g_listeners.push_back({plugin, listener}); }

}  // namespace HostSim::Messaging
