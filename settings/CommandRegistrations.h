#pragma once
// The registration table both submodules hand to the extender: every command at
// its opcode with its result kind, in the order they are registered; the test
// command; the records that are never registered; and every record once, which
// a submodule's root binds to its execute functions.
#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

// A test command that belongs to no feature: it takes seven optional arguments
// and does nothing with them.
extern CommandInfo kCommandInfo_Zelto_Test;

inline constexpr uint32_t kRegistrationCount = 90;
inline constexpr uint32_t kUnregisteredCount = 4;
// Every distinct record: the registered ones, the never-registered ones and
// the overrides that are not registered as well.
inline constexpr uint32_t kRecordCount = 108;

// The registrations in the order they are made, each with its opcode: three
// runs of consecutive opcodes from 0x25D0, 0x26B0 and 0x27B0.
extern const Registration kRegistrations[kRegistrationCount];

// Records that exist with their parameter tables and execute functions but are
// never registered, so scripts cannot call them.
extern CommandInfo* const kUnregistered[kUnregisteredCount];

// Every record once: the registered ones in registration order, then the
// never-registered ones, then the overrides not already registered. The roots
// hand this list to the binding, which gives every record an execute function.
CommandInfo* const* AllRecords();
uint32_t RecordCount();

}  // namespace PluginCore::Commands
