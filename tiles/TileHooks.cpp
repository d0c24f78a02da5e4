// The tile engine's patch table, written once at start in four groups, and the
// handlers that bridge the host's sites to the tile component.
#include "TileHooks.h"

#include "ExtraStrings.h"
#include "EvaluationState.h"
#include "StringOperators.h"
#include "TileHookHandlers.h"
#include "TileMotion.h"
#include "TilesInit.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "log/ModuleLog.h"
#include "model/TileTemplate.h"
#include "patch/PatchTable.h"

#include <iterator>
#include "patch/RowHelpers.h"

namespace ZEL::Tiles::Hooks {

// movzx ebp, word [edx+0Ch] ; cmp byte [edx+0Eh], 1 ; sbb edi, edi ; and edi, [edx+8]:
// the operand's bits, or 0 for a text (its word is a pointer, no number) ;
// push edi ; fld dword [esp] ; lea esp, [esp+4] ; xor edi, edi, whose flags the host's own leaves.
constinit const Patch::Code LoadOperatorCode = {0x0F, 0xB7, 0x6A, 0x0C, 0x80, 0x7A, 0x0E, 0x01, 0x1B, 0xFF, 0x23, 0x7A,
                                                0x08, 0x57, 0xD9, 0x04, 0x24, 0x8D, 0x64, 0x24, 0x04, 0x33, 0xFF};

namespace {

using Patch::Fn;

using Patch::CallAt;
using Patch::Code;
using Patch::JumpAt;
using Patch::kLeave;
using Patch::Kind;
using Patch::Replay;
using Patch::Row;

// The host enters these as members of its classes.
void __thiscall CreateItemExEntry(Tile::Template* self, uint32_t tokenType, const char* text, uint32_t hostWord,
                                  bool noLookup) {
    self->CreateItemEx(tokenType, text, hostWord, noLookup);
}
Tile* __thiscall XMLParseTilesExEntry(Tile* self, Tile::Template* source) { return self->XMLParseTilesEx(source); }

// What the host has at the sites, as the rows expect it before they write. Most
// of it is assumed (`.assumed`): the simulator's encoding of instructions known
// by what they do, or its own code where nothing is known of the host's.
constexpr Code kFunctionPrologue = {0x55, 0x8B, 0xEC, 0x83, 0xEC};  // push ebp ; mov ebp, esp ; sub esp, ...
constexpr Code kOperatorCodeStore = {0x88};                          // mov [esi+0Ch], al: a byte store
constexpr Code kApplyEpilogue = {0x5F, 0x5E, 0x5D, 0x5B, 0x83, 0xC4, 0x08, 0xC2, 0x04, 0x00};

// Every tile passes the pending-rotation and trait-change sites at each update and
// trait change: their stubs run the handler only where it acts. Both replays set the flags the host goes on with.
using Patch::Guard;
using Patch::GuardTest;
// A tile (ESI) with a rotation pending, the bit of its change word (+2Ch).
constexpr Guard kRotationPendingOnly = Guard::PointedBits(Guard::Esi, 0x2C, TileChange::RotationPending);
// The traits the handler acts on (ESI): depth, y and x, rotation, the animation time.
// The string operator site's handler acts on copy and the string operators, on a pending group
// text (dropped) and on a result kind that is not yet a number; every other
// operator is the host's alone, and 0, 35 and 101 always are. The opcode is at
// [esp+14h]; the host's flags go on into its own evaluation.
const Guard kStringWorkOnly =
        Guard{}
                .SkipsWhen(GuardTest::At(Guard::Esp, 0x14).In({{0, 0}, {35, 35}, {101, 101}}))
                .RunsWhen(GuardTest::At(Guard::Esp, 0x14)
                                  .In({{TileOperator::Copy, TileOperator::Copy}, {StringOpcode::Append, 0xFFFFFFFF}}))
                .RunsWhen(GuardTest::WordAt(&Evaluation().pendingOperand).NotZero())
                .RunsWhen(GuardTest::ByteAt(&Evaluation().resultKind).In({{0, 0}, {2, 0xFF}}))
                .KeepingFlags();
static_assert(static_cast<uint8_t>(ResultKind::Number) == 1);

constexpr Guard kMovingTraitsOnly = Guard::InRanges(
        Guard::Esi, {{TileTrait::Depth, TileTrait::X}, {TileTrait::Rotation, TileTrait::Rotation},
                     {TileTrait::AnimTime, TileTrait::AnimTime}});

const Row kParser[] = {
    // The host's push 14h ; call Heap::Allocate for a running action's record: ours, of 24 bytes.
    {.site = Host::TileAction::AllocateRecord, .function = Fn(&AllocActionRecordStub),
     .room = 7,
     .covers = Code{0x6A, 0x14} + CallAt(Host::TileAction::AllocateRecord + 2, Host::Heap::Allocate.address),
     .assumed = true},
    // The host's fld dword [esi+4] replayed; the handler sends a running clock through the add.
    {.site = Host::TileAction::ClockLoad, .handler = AdvanceActionClock,
     .continuation = Host::TileAction::ClockAdvanced,
     .replay = {0xD9, 0x46, 0x04}, .room = 9, .covers = {0xD8, 0x05, 0x9C, 0x3E, 0xB3, 0x00}, .assumed = true},
    // The end of the host's registration of its names: ours follow, then the host's pop esi ; ret.
    {.site = Host::Tile::NamesRegistered, .handler = RunLoadExtraTileTraits, .continuation = kLeave,
     .epilogue = {0x5E, 0xC3},
     .covers = {0x5E, 0xC3, 0xCC, 0xCC, 0xCC}, .assumed = true},
    {.site = Host::TileTemplate::CreateItem.address, .function = Fn(&CreateItemExEntry),
     .covers = kFunctionPrologue, .assumed = true},
    {.site = Host::Tile::XMLParseTiles.address, .function = Fn(&XMLParseTilesExEntry),
     .covers = kFunctionPrologue, .assumed = true},
    // mov esi, [ecx+8] first: the item the host is about to apply.
    {.site = Host::TileTemplate::ApplyItem, .handler = ApplyEntityValueAtSite,
     .continuation = Host::TileTemplate::ApplyItemGoOn,
     .replay = {0x8B, 0xB1, 0x08, 0x00, 0x00, 0x00}, .when = Replay::BeforeHandler, .room = 6, .assumed = true},
    // The end of applying a template: pop edi, esi, ebp, ebx ; add esp, 8 ; ret 4.
    {.site = Host::TileTemplate::ApplyEnd, .handler = OnTemplateValuesApplied, .continuation = kLeave,
     .epilogue = kApplyEpilogue,
     .covers = kApplyEpilogue, .assumed = true},
};

const Row kOperators[] = {
    {.site = Host::TileValue::OperatorSizeOperand, .kind = Kind::Dword, .to = 13, .holds = 12, .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore1, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore3, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore4, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore5, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore6, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    {.site = Host::TileValue::OperatorCodeStore2, .kind = Kind::Bytes, .bytes = {0x89}, .covers = kOperatorCodeStore,
     .assumed = true},
    // Then the host's cmp [ebp+4], bl ; push esi ; push edi.
    {.site = Host::Tile::Destroyed, .handler = OnTileDestroyed, .continuation = Host::Tile::DestroyedGoOn,
     .replay = {0x38, 0x5D, 0x04, 0x56, 0x57},
     .assumed = true},
    // The string operators inside the host's value update (0x58BEE0). Two numbers
    // are on the x87 stack at 16 to 20; 16 drops them when the host's own
    // evaluation is skipped, 19 and 20 take both, 17 and 18 replay the two pops.
    // The host's jmp to its numeric operators is the handler's.
    {.site = Host::TileValue::StringOperator, .handler = EvaluateStringOperatorAtSite,
     .continuation = Host::TileValue::NumericOperators, .x87 = true,
     .covers = JumpAt(Host::TileValue::StringOperator, Host::TileValue::NumericOperators), .assumed = true,
     .guard = kStringWorkOnly},
    // push ebx ; lea ecx, [esp+38h] ; fstp st(0) ; fstp st(0). The groups' handlers
    // move texts alone: the host's two numbers stay in the x87 registers meanwhile.
    {.site = Host::TileValue::PushOperatorGroup, .handler = PushOperatorGroup,
     .continuation = Host::TileValue::PushOperatorGroupGoOn,
     .replay = {0x53, 0x8D, 0x4C, 0x24, 0x38, 0xDD, 0xD8, 0xDD, 0xD8}, .room = 9, .assumed = true},
    // mov ebp, [edx+8] ; mov edx, [esp+38h] ; fstp st(0) ; fstp st(0).
    {.site = Host::TileValue::PopOperatorGroup, .handler = PopOperatorGroup,
     .continuation = Host::TileValue::PopOperatorGroupGoOn,
     .replay = {0x8B, 0x6A, 0x08, 0x8B, 0x54, 0x24, 0x38, 0xDD, 0xD8, 0xDD, 0xD8}, .room = 11,
     .assumed = true},
    // The host's store of a number (fstp st(0) ; fstp [ebx] ; jmp) is the handler's.
    {.site = Host::TileValue::StoreNumber1, .handler = StoreNumericResultAtSite,
     .continuation = Host::TileValue::NextOperator, .x87 = true, .room = 9,
     .covers = Code{0xDD, 0xD8, 0xD9, 0x1B} + JumpAt(Host::TileValue::StoreNumber1 + 4, Host::TileValue::NextOperator),
     .assumed = true},
    {.site = Host::TileValue::StoreNumber2, .handler = StoreNumericResultAtSite,
     .continuation = Host::TileValue::NextOperator, .x87 = true, .room = 9,
     .covers = Code{0xDD, 0xD8, 0xD9, 0x1B} + JumpAt(Host::TileValue::StoreNumber2 + 4, Host::TileValue::NextOperator),
     .assumed = true},
    // Then mov eax, [esi+10h] ; mov eax, [eax+4].
    {.site = Host::TileValue::BeginEvaluation, .handler = BeginValueEvaluationAtSite,
     .continuation = Host::TileValue::BeginEvaluationGoOn,
     .replay = {0x8B, 0x46, 0x10, 0x8B, 0x40, 0x04}, .room = 6, .assumed = true},
    // The host's own end (the open groups' numbers, from lea ecx, [esp+34h] ; push ebx) is the handler's.
    {.site = Host::TileValue::FinishUpdate, .handler = FinishValueUpdateAtSite,
     .continuation = Host::TileValue::FinishUpdateGoOn,
     .covers = {0x8D, 0x4C, 0x24, 0x34, 0x53}, .assumed = true},
    // The host's numeric operator from an action item (push ebx ; mov ecx, ebp ; call ...) is the handler's.
    {.site = Host::TileTemplate::AddItemOperator, .handler = AddItemOperatorAtSite,
     .continuation = Host::TileTemplate::AddItemOperatorGoOn, .room = 8,
     .covers = Code{0x53, 0x89, 0xE9} +
               CallAt(Host::TileTemplate::AddItemOperator + 3, Host::Tile::GetOrCreateValue.address),
     .assumed = true},
    // The host's mov ebp, [edx+0Ch] ; fld dword [edx+8] ; xor edi, edi, the code read
    // as 16 bits, in the stub itself: every operator of every chain passes here.
    {.site = Host::TileValue::LoadOperatorCode, .continuation = Host::TileValue::LoadOperatorCodeGoOn, .room = 8,
     .covers = {0x8B, 0x6A, 0x0C, 0xD9, 0x42, 0x08, 0x33, 0xFF}, .assumed = true, .work = LoadOperatorCode},
    // A text operand freed first; then the host's five stores over the node, push eax
    // and its cdecl call of Heap::Free, which leaves the word pushed for the frame to
    // drop. Every byte the jump covers is replayed: the replay is what the site holds.
    {.site = Host::TileValue::FreeOperator, .handler = FreeOperator, .continuation = Host::TileValue::FreeOperatorGoOn,
     .replay = Code{0x89, 0x38, 0x89, 0x78, 0x04, 0x89, 0x78, 0x08, 0x89, 0x78, 0x10, 0x89, 0x78, 0x14, 0x50} +
               CallAt(Host::TileValue::FreeOperator + 15, Host::Heap::Free.address),
     .room = 20, .assumed = true},
};

// The reference switch: every branch continues at 0x58B972 with the tile in EBX.
constexpr uint32_t kReferenceResolved = Host::TileReference::Resolved;

const Row kFunctions[] = {
    // The host's branches: strings() and a code it leaves unresolved.
    {.site = Host::TileReference::StringsCaseEntry, .kind = Kind::Dword, .handler = ResolveStringsReference,
     .continuation = kReferenceResolved,
     .holds = Host::TileReference::StringsCase, .assumed = true},
    {.site = Host::TileReference::ActiveCaseEntry, .kind = Kind::Dword, .handler = ResolveActiveReference,
     .continuation = kReferenceResolved,
     .holds = kReferenceResolved, .assumed = true},
    // The host's mov ebx, [esi+10h] ; jmp.
    {.site = Host::TileReference::ParentCase, .handler = ResolveParentReference, .continuation = kReferenceResolved,
     .covers = Code{0x8B, 0x5E, 0x10} + JumpAt(Host::TileReference::ParentCase + 3, kReferenceResolved),
     .assumed = true},
    // The host's mov esi, eax ; push 0 ; push 0 ; mov ecx, esi first, then the strings.
    {.site = Host::Menu::StringsLoaded, .handler = LoadExtraStringsAtReload,
     .continuation = Host::Menu::StringsLoadedGoOn,
     .replay = {0x8B, 0xF0, 0x6A, 0x00, 0x6A, 0x00, 0x8B, 0xCE}, .when = Replay::BeforeHandler, .room = 8,
     .assumed = true},
    // The strings first, then the host's mov ecx, [edi+6Ch] ; add esp, 8 ; push ebx ; push ebx.
    {.site = Host::UIManager::SetUp, .handler = OnUIManagerSetUp, .continuation = Host::UIManager::SetUpGoOn,
     .replay = {0x8B, 0x4F, 0x6C, 0x83, 0xC4, 0x08, 0x53, 0x53}, .room = 8, .assumed = true},
    // The handler decides where the host goes on (0x582525 or 0x58264F): the host's cmp [esp+48h], edi ; je.
    {.site = Host::ActiveTile::Changed, .handler = OnActiveTileChanged, .continuation = Host::ActiveTile::New,
     .covers = {0x39, 0x7C, 0x24, 0x48, 0x0F, 0x84, 0x2A, 0x01, 0x00, 0x00}, .assumed = true},
};

const Row kValues[] = {
    // Then mov ecx, [esi+2Ch] ; xor ebp, ebp ; xor al, al.
    {.site = Host::Tile::PendingRotation, .handler = ApplyPendingRotationAtSite,
     .continuation = Host::Tile::PendingRotationGoOn,
     .replay = {0x8B, 0x4E, 0x2C, 0x33, 0xED, 0x32, 0xC0}, .room = 7, .assumed = true,
     .guard = kRotationPendingOnly},
    // Then cmp esi, 4013 ; push edi ; mov edi, ecx: the compare's flags go on to the host.
    {.site = Host::Tile::TraitChanged, .handler = OnTraitChangedAtSite, .continuation = Host::Tile::TraitChangedGoOn,
     .replay = {0x81, 0xFE, 0xAD, 0x0F, 0x00, 0x00, 0x57, 0x8B, 0xF9}, .room = 9, .assumed = true,
     .guard = kMovingTraitsOnly},
    // The host's mov byte [esi+1Bh], 0 ; mov edi, [esp+14h] onwards is the handler's.
    {.site = Host::TileValue::SetStringStore, .handler = OnValueSetString,
     .continuation = Host::TileValue::SetStringStoreGoOn,
     .covers = {0xC6, 0x46, 0x1B, 0x00, 0x8B, 0x7C, 0x24, 0x14}, .assumed = true},
};

const PatchGroup kGroups[] = {
    {"Tile Parser........Done!", kParser, std::size(kParser)},
    {"Tile Operators.....Done!", kOperators, std::size(kOperators)},
    {"Tile Functions.....Done!", kFunctions, std::size(kFunctions)},
    {"Tile Values........Done!", kValues, std::size(kValues)},
};

}  // namespace

std::span<const PatchGroup> PatchGroups() { return kGroups; }

// Every site of the four groups is checked before the first is written: a site
// another plugin changed keeps the whole tile engine out (its E lines say
// where), and no group claims to be done.
void Initialize() {
    LOG(LogLevel::Message, "ZEL::Tiles::Hooks::Initialize", "Prepare to launch our Super-Awesome-Tile-System...");
    g_log->Indent();
    Patch::Table table;
    Patch::Table::Part parts[std::size(kGroups)];
    for (size_t i = 0; i < std::size(kGroups); ++i) parts[i] = table.Add(kGroups[i].rows, kGroups[i].count);
    const bool ready = table.Refused() == 0;
    for (size_t i = 0; ready && i < std::size(kGroups); ++i) {
        table.Write(parts[i]);
        LOG(LogLevel::Message, "ZEL::Tiles::Hooks::Initialize", "%s", kGroups[i].done);
    }
    g_log->Outdent();
    if (ready) LOG(LogLevel::Message, "ZEL::Tiles::Hooks::Initialize", "Super-Awesome-Tile-System is locked and loaded!");
}

}  // namespace ZEL::Tiles::Hooks
