#pragma once
// The extender's messaging as the simulator plays it: plugins listen, and a
// dispatch reaches each listener during the call. The fake gives every plugin
// the one handle, so it names no sender (null in the message) and hands every
// listener each message, whatever sender it asked for; a named receiver gets it
// only when it is the plugin whose load registered the listener.
#include <cstdint>
#include <string>
#include <vector>

#include "PluginAPI.h"

namespace HostSim::Messaging {

OBSE::MessagingInterface* Interface();
// No listener, nothing dispatched.
void Reset();

struct Dispatched {
    uint32_t sender;
    uint32_t type;
    const void* data;
    uint32_t dataLength;
    std::string receiver;  // "" for every listener
    size_t listenersCalled;
};
const std::vector<Dispatched>& Journal();
void ClearJournal();

// A listener outside any plugin's load (a test's), named as a plugin would be.
void Listen(const std::string& plugin, OBSE::MessageListener listener);

}  // namespace HostSim::Messaging
