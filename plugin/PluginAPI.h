#pragma once
// What passes between the script extender, Brevint and the submodules. Layouts are
// fixed by the extender (interface record, descriptor) or shared by the three
// deliverables (interface map); every operation is cdecl, the caller pops.
#include <cstddef>
#include <cstdint>

struct ArrayElement;
struct CommandInfo;

namespace OBSE {

using RegisterCommandFn = bool(__cdecl*)(CommandInfo* info);
using SetOpcodeBaseFn = void(__cdecl*)(uint32_t opcode);
using QueryInterfaceFn = void*(__cdecl*)(uint32_t id);
using GetPluginHandleFn = uint32_t(__cdecl*)();
using RegisterTypedCommandFn = bool(__cdecl*)(CommandInfo* info, uint32_t resultKind);

struct InterfaceRecord {
    uint32_t obseVersion;                        // +0x00
    uint32_t oblivionVersion;                    // +0x04
    uint32_t editorVersion;                      // +0x08
    uint32_t isEditor;                           // +0x0C
    RegisterCommandFn RegisterCommand;           // +0x10
    SetOpcodeBaseFn SetOpcodeBase;               // +0x14
    QueryInterfaceFn QueryInterface;             // +0x18
    GetPluginHandleFn GetPluginHandle;           // +0x1C
    RegisterTypedCommandFn RegisterTypedCommand; // +0x20
};
static_assert(offsetof(InterfaceRecord, isEditor) == 0x0C);
static_assert(offsetof(InterfaceRecord, QueryInterface) == 0x18);
static_assert(offsetof(InterfaceRecord, RegisterTypedCommand) == 0x20);
static_assert(sizeof(InterfaceRecord) == 0x24);

struct PluginDescriptor {
    uint32_t infoVersion;  // +0x00
    const char* name;      // +0x04
    uint32_t version;      // +0x08
};
static_assert(sizeof(PluginDescriptor) == 0x0C);

// Interface ids of the extender's query operation.
namespace InterfaceId {
constexpr uint32_t Iface0 = 0;
constexpr uint32_t Serialization = 1;
constexpr uint32_t StringVar = 2;
constexpr uint32_t Iface3 = 3;
constexpr uint32_t Messaging = 4;
constexpr uint32_t ArrayVar = 5;
constexpr uint32_t CommandTable = 6;
constexpr uint32_t Script = 7;
constexpr uint32_t Count = 8;
}  // namespace InterfaceId

// The serialization interface: the setters of a plugin's callbacks, and the
// record operations its callbacks use while the extender saves or loads.
using SerializationCallback = void(__cdecl*)(void* serialization);
using SetSerializationCallbackFn = void(__cdecl*)(uint32_t pluginHandle, SerializationCallback callback);
struct SerializationInterface {
    uint32_t version;                                                          // +0x00
    SetSerializationCallbackFn SetSaveCallback;                                // +0x04
    SetSerializationCallbackFn SetLoadCallback;                                // +0x08
    SetSerializationCallbackFn SetNewGameCallback;                             // +0x0C
    void* unused10;                                                            // +0x10
    bool(__cdecl* OpenRecord)(uint32_t type, uint32_t version);                // +0x14
    bool(__cdecl* WriteRecordData)(const void* buffer, uint32_t length);       // +0x18
    // False when no record is left.
    bool(__cdecl* NextRecord)(uint32_t* type, uint32_t* version, uint32_t* length);  // +0x1C
    // What was read: never past the current record.
    uint32_t(__cdecl* ReadRecordData)(void* buffer, uint32_t length);          // +0x20
    // False when the saved id cannot be resolved (its file is gone).
    bool(__cdecl* ResolveFormID)(uint32_t savedID, uint32_t* currentID);       // +0x24
    SetSerializationCallbackFn SetPreloadCallback;                             // +0x28
};
static_assert(offsetof(SerializationInterface, SetSaveCallback) == 0x04);
static_assert(offsetof(SerializationInterface, SetLoadCallback) == 0x08);
static_assert(offsetof(SerializationInterface, SetNewGameCallback) == 0x0C);
static_assert(offsetof(SerializationInterface, OpenRecord) == 0x14);
static_assert(offsetof(SerializationInterface, WriteRecordData) == 0x18);
static_assert(offsetof(SerializationInterface, NextRecord) == 0x1C);
static_assert(offsetof(SerializationInterface, ReadRecordData) == 0x20);
static_assert(offsetof(SerializationInterface, ResolveFormID) == 0x24);
static_assert(offsetof(SerializationInterface, SetPreloadCallback) == 0x28);
static_assert(sizeof(SerializationInterface) == 0x2C);

// The messaging interface: a plugin listens for the messages of other plugins
// and dispatches its own. The extender documents no places for the two
// operations; they are taken to be the two words after the version. A listener
// is called during the dispatch, with a record the extender owns for the call.
struct Message {
    const char* sender;  // +0x00 the sending plugin's name, null when not known
    uint32_t type;       // +0x04
    uint32_t dataLength; // +0x08
    void* data;          // +0x0C
};
static_assert(offsetof(Message, data) == 0x0C);
static_assert(sizeof(Message) == 0x10);
using MessageListener = void(__cdecl*)(Message* message);
struct MessagingInterface {
    uint32_t version;  // +0x00
    // Messages of the named sender (null: of every sender) reach the listener.
    bool(__cdecl* RegisterListener)(uint32_t listenerHandle, const char* sender, MessageListener listener);  // +0x04
    // A null receiver: every listening plugin.
    bool(__cdecl* Dispatch)(uint32_t senderHandle, uint32_t type, void* data, uint32_t dataLength,
                            const char* receiver);  // +0x08
};
static_assert(offsetof(MessagingInterface, RegisterListener) == 0x04);
static_assert(offsetof(MessagingInterface, Dispatch) == 0x08);

// The command-table interface: commands by name, and the plugin information of
// the plugin that registered a command (null for the extender's own commands and
// for a command no plugin's load registered). The extender documents no place
// for the second; it is taken to be the word after the first.
struct CommandTableInterface {
    uint32_t version;                                                      // +0x00
    void* start;                                                           // +0x04
    void* end;                                                             // +0x08
    CommandInfo*(__cdecl* GetByName)(const char*);                         // +0x0C
    const PluginDescriptor*(__cdecl* GetParentPlugin)(const CommandInfo*);  // +0x10
};
static_assert(offsetof(CommandTableInterface, GetByName) == 0x0C);
static_assert(offsetof(CommandTableInterface, GetParentPlugin) == 0x10);

// The operations of the script and string-variable interfaces that the program
// calls; the extraction argument lists follow the command's execute arguments.
// The places of the function call and the parameter query are taken to be the
// two words before the extraction operations.
struct ScriptInterface {
    // Runs a function script with `argCount` arguments (integers as 32-bit values,
    // texts as const char*); what it returns lands in `result`.
    bool(__cdecl* CallFunction)(void* script, void* callingRef, void* container, ArrayElement* result,
                                uint8_t argCount, ...);             // +0x00
    // Writes the function script's parameter types (1 integer, 2 text), at most 10; returns how many.
    uint32_t(__cdecl* GetFunctionParams)(void* script, uint8_t* types);  // +0x04
    bool(__cdecl* ExtractArgs)(void* params, void* scriptData, uint32_t* opcodeOffset, void* script,
                               void* eventList, ...);               // +0x08
    bool(__cdecl* ExtractFormatStringArgs)(uint32_t formatParamIndex, char* buffer, void* params,
                                           void* scriptData, uint32_t* opcodeOffset, void* script,
                                           void* eventList, uint32_t numParams, ...);  // +0x0C
};
static_assert(offsetof(ScriptInterface, GetFunctionParams) == 0x04);
static_assert(offsetof(ScriptInterface, ExtractFormatStringArgs) == 0x0C);

struct StringVarInterface {
    uint32_t version;  // +0x00
    void* unused[4];   // +0x04 .. +0x10
    bool(__cdecl* Assign)(void* params, void* scriptData, void* thisObj, void* containingObj, void* script,
                          void* eventList, double* result, uint32_t* opcodeOffset, const char* text);  // +0x14
};
static_assert(offsetof(StringVarInterface, Assign) == 0x14);

constexpr uint32_t kNoPluginHandle = 0xFFFFFFFF;
constexpr uint32_t kRequiredObseVersion = 20;
constexpr uint32_t kGameVersion = 0x010201A0;    // Oblivion 1.2.0.416
constexpr uint32_t kEditorVersion = 0x01020000;  // Construction Set 1.2.0.0

}  // namespace OBSE

struct OBSEInterfaceMap {
    const OBSE::InterfaceRecord* record;  // +0x00
    void* iface0;                         // +0x04
    void* serialization;                  // +0x08
    void* stringVar;                      // +0x0C
    void* iface3;                         // +0x10
    void* messaging;                      // +0x14
    void* commandTable;                   // +0x18
    void* arrayVar;                       // +0x1C
    void* script;                         // +0x20
};
static_assert(offsetof(OBSEInterfaceMap, commandTable) == 0x18);
static_assert(offsetof(OBSEInterfaceMap, arrayVar) == 0x1C);
static_assert(sizeof(OBSEInterfaceMap) == 0x24);

// The submodules' one export, found by name and called by Brevint.
using SubmoduleInitializeFn = bool(__cdecl*)(void* module, uint32_t pluginHandle, OBSEInterfaceMap* map);
