/*
 * Registers commands with the extender through its interface record, keeping the next sequential
 * opcode between calls. Overrides swap the execute function of a command found by name in the
 * extender's command table. CallCommandByName runs such a function, caching it after the first
 * lookup.
 */
#include "commands/Registration.h"

#include "core/Submodule.h"
#include "log/ModuleLog.h"

namespace PluginCore::Commands {
namespace {

// Set to opcode + 1 by each registration; while 0, a registration with opcode 0 is refused.
uint32_t g_nextOpcode = 0;  // 0: no base set yet

const OBSE::InterfaceRecord* Record() { return g_interfaceMap ? g_interfaceMap->record : nullptr; }

}  // namespace

CommandInfo* FindCommand(const char* name) {
    auto* table = g_interfaceMap ? static_cast<OBSE::CommandTableInterface*>(g_interfaceMap->commandTable) : nullptr;
    if (!table || !table->GetByName || !name) return nullptr;
    return table->GetByName(name);
}

void RegisterPluginCommand(uint32_t opcode, CommandInfo* info, CommandResultKind resultKind) {
    const OBSE::InterfaceRecord* record = Record();
    if (!record || !info) return;
    uint32_t next = g_nextOpcode;
    // A zero opcode means the next one in sequence, so an explicit opcode must come first: 0x2000
    // then 0 registers 0x2000 and 0x2001.
    if (next == 0 && opcode == 0) {
        LOG(LogLevel::Error, "PluginCore::Commands::RegisterPluginCommand",
            "Trying to use sequential opcodes without specifying a base!");
        return;
    }
    if (opcode == 0) {
        ++next;  // the extender continues its own sequence
    } else if (opcode == next) {
        next = opcode + 1;
    } else {
        // Any other explicit opcode starts a new base that the extender is told before the command
        // is registered.
        record->SetOpcodeBase(opcode);
        next = opcode + 1;
    }
    g_nextOpcode = next;
    // Number results go through the plain registration; every other kind goes through the typed
    // one.
    if (resultKind != CommandResultKind::Number)
        record->RegisterTypedCommand(info, static_cast<uint32_t>(resultKind));
    else
        record->RegisterCommand(info);
    LOG(LogLevel::Message, "PluginCore::Commands::RegisterPluginCommand", "Registering command '%s' w/ opcode %04X",
        info->longName, next - 1);
}

void RegisterOverrideCommand(CommandInfo* info) {
    if (!Record() || !info || !info->execute) return;
    // Only the execute function moves over; the found record keeps its opcode and the rest of its
    // fields.
    if (CommandInfo* existing = FindCommand(info->longName)) {
        existing->execute = info->execute;
        LOG(LogLevel::Message, "PluginCore::Commands::RegisterOverrideCommand", "Overriding command '%s' w/ opcode %04X",
            existing->longName, existing->opcode);
    } else {
        LOG(LogLevel::Error, "PluginCore::Commands::RegisterOverrideCommand", "Could not find command info for '%s'",
            info->longName);
    }
}

bool CallCommandByName(const char* name, CommandExecuteFn* cache, CommandParam* params, void* scriptData,
                       void* thisObj, void* containingObj, void* script, void* eventList, double* result,
                       uint32_t* opcodeOffset) {
    CommandExecuteFn execute = cache ? *cache : nullptr;
    if (!execute) {
        CommandInfo* info = FindCommand(name);
        // A missing command, or one without an execute function, counts as done: true, result
        // untouched, nothing cached, so the next call looks it up again.
        if (!info || !info->execute) return true;
        execute = info->execute;
        if (cache) *cache = execute;
    }
    return execute(params, scriptData, thisObj, containingObj, script, eventList, result, opcodeOffset);
}

void RegisterCommands(std::span<const Registration> table) {
    LOG(LogLevel::Message, "PluginCore::Commands::Initialize", "Registering Commands....");
    g_log->Indent();
    // The table's order matters, since a zero opcode continues from the row before it.
    for (const Registration& registration : table)
        RegisterPluginCommand(registration.opcode, registration.info, registration.kind);
    g_log->Outdent();
}

}  // namespace PluginCore::Commands
