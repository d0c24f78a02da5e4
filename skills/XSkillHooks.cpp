// The extra skills' patch table. Every row is written as its kind says: jumps
// and calls of five bytes (the per-skill loops and the book check give up their
// whole stretch to no-ops and a call), table entries, bytes. Each site's
// hand-over fits a row of the engine (the add-form case, the returns and the x87
// answers through the row's epilogue and saved x87 image, flags through the saved
// flags, the host's call and store as replayed instructions), so no row needs a
// stub of its own.
#include "XSkillHooks.h"

#include "SkillEditorIDs.h"
#include "SkillProgress.h"
#include "SkillReferences.h"
#include "XSkillHookHandlers.h"
#include "XSkillSettings.h"
#include "host/GameAddresses.h"
#include "model/TESAIForm.h"

#include <iterator>

extern "C" void XSkills_ReturnOnly();
// A function of one return instruction: a host table slot that does nothing.
asm(".text\n.globl _XSkills_ReturnOnly\n_XSkills_ReturnOnly:\n\tret\n");

namespace ZEL::XSkills::Hooks {
namespace {

using Patch::CallAt;
using Patch::Code;
using Patch::kLeave;
using Patch::Kind;
using Patch::Replay;
using Patch::Row;

template <typename Function>
const void* Fn(Function function) {
    return reinterpret_cast<const void*>(function);
}

constexpr uint8_t kPerSkillLoop = 27;
constexpr uint8_t kBookCheck = 37;

// What the host has at the sites, as the rows expect it before they write. Most
// of it is assumed (`.assumed`): the simulator's encoding of instructions known
// by what they do, or its own code where nothing is known of the host's (the
// targets of the host's calls into code nothing names among them).
constexpr Code kRangeOfEax = {0x8D, 0x48, 0xF4, 0x83, 0xF9, 0x14};  // lea ecx, [eax-0Ch] ; cmp ecx, 14h
// A loop over the 21 skills: mov edi, 12 ; push edi ; mov ecx, [player] ;
// call Player::UpdateSkill ; inc edi ; cmp edi, 33 ; jl back to the push.
constexpr Code PerSkillLoop(uint32_t site) {
    return Code{0xBF, 0x0C, 0x00, 0x00, 0x00, 0x57, 0x8B, 0x0D, 0xC4, 0x33, 0xB3, 0x00} +
           CallAt(site + 12, Host::Player::UpdateSkill.address) + Code{0x47, 0x83, 0xFF, 0x21, 0x0F, 0x8C, 0xEA, 0xFF, 0xFF, 0xFF};
}
// The host's book check: mov cl, [eax+89h] ; cmp cl, 0FFh ; je ; cmp cl, 14h ;
// jbe ; mov byte [eax+89h], 0FFh ; then no-ops to its end.
constexpr Code kBookSkillCheck = Code{0x8A, 0x88, 0x89, 0x00, 0x00, 0x00, 0x80, 0xF9, 0xFF, 0x74, 0x0C, 0x80, 0xF9, 0x14,
                                      0x76, 0x07, 0xC6, 0x80, 0x89, 0x00, 0x00, 0x00, 0xFF} +
                                 Code{0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90};
// The host's lookup of a skill form by the value it pushes: push reg ; push 2 ; call ActorValue::Convert.
constexpr Code SkillFormOf(uint8_t push, uint32_t site) {
    return Code{push, 0x6A, 0x02} + CallAt(site + 3, Host::ActorValue::Convert.address);
}

const Row kRows[] = {
    // The data handler: forms added, cleared, linked, reloaded.
    {.site = 0x44DCA4, .kind = Kind::Dword, .handler = AddFormCase, .continuation = 0x44DBE8,
     .epilogue = {0x5B, 0x5F, 0x5E, 0xC2, 0x04, 0x00}, .holds = 0x44DC00, .assumed = true},  // pop ebx, edi, esi ; ret 4
    {.site = 0x449339, .handler = RunDataHandlerClear, .continuation = 0x449340,
     .replay = {0x8D, 0xAC, 0x26, 0x04, 0x01, 0x00, 0x00}, .assumed = true},  // lea ebp, [esi+104h]
    {.site = 0x44FA26, .handler = RunDataHandlerPostLink, .continuation = 0x44FA2B,
     .replay = CallAt(0x44FA26, 0x44D610)},
    {.site = 0x462DEA, .handler = RunDataHandlerPostReload, .continuation = 0x462DEF,
     .replay = {0x80, 0x7C, 0x24, 0x64, 0x00}, .assumed = true},  // cmp byte ptr [esp+64h], 0
    {.site = 0x44E6E6, .kind = Kind::Bytes, .bytes = {0x02}, .covers = {0x01}, .assumed = true},

    // Trainers and books.
    {.site = Host::TESAIForm::GetTrainingSkill.address, .function = Fn(&TESAIForm::GetTrainingSkillEx),
     .covers = {0x51, 0xE8, 0xBE, 0x7D, 0x57}, .assumed = true},  // push ecx ; call
    {.site = Host::TESAIForm::SetTrainingSkill.address, .function = Fn(&TESAIForm::SetTrainingSkillEx),
     .covers = {0xFF, 0x74, 0x24, 0x04, 0x51}, .assumed = true},  // push dword [esp+4] ; push ecx
    {.site = 0x468170, .function = Fn(&TESAIForm::ClearEx), .covers = {0x51, 0xE8, 0x99, 0x7E, 0x57},
     .assumed = true},  // push ecx ; call
    {.site = 0x4B52D0, .function = Fn(&TESObjectBOOK::GetTeachesSkillEx),
     .covers = {0x0F, 0xB6, 0x81, 0x89, 0x00, 0x00, 0x00}, .assumed = true},  // movzx eax, byte [ecx+89h]
    {.site = 0x4B566E, .handler = CopyBookSkill, .continuation = 0x4B567C,
     .covers = {0x66, 0x8B, 0x86, 0x88, 0x00, 0x00, 0x00}, .assumed = true},  // mov ax, [esi+88h]
    {.site = 0x4B52BA, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::SaveHidingDynamicCode),
     .covers = CallAt(0x4B52BA, Host::TESObjectBOOK::BaseCall.address)},
    {.site = 0x4B53FF, .kind = Kind::Bytes, .bytes = {0x8B, 0xCE}, .covers = {0x8B, 0xC6},
     .assumed = true},  // mov ecx, esi (the book) over mov eax, esi
    {.site = 0x4B5401, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::ValidateTeachesSkill), .room = kBookCheck,
     .covers = kBookSkillCheck, .assumed = true},
    {.site = 0xA44458, .kind = Kind::Dword, .function = Fn(&XSkills_ReturnOnly), .holds = 0x44E700, .assumed = true},

    // Skill records.
    {.site = 0x52E75A, .function = Fn(&TESSkillEx::SaveAdditionalFormChunks),
     .covers = CallAt(0x52E75A, Host::TESForm::FinishSave.address), .assumed = true},
    {.site = 0x52E880, .handler = LoadFormChunk, .continuation = 0x52E885,
     .replay = {0x3D, 0x45, 0x4E, 0x41, 0x4D}, .assumed = true},  // cmp eax, "ENAM"
    {.site = 0xA54FD0, .kind = Kind::Dword, .function = Fn(&TESSkillEx::GetEditorIDEx), .holds = 0x6FDFD0,
     .assumed = true},
    {.site = 0xA54FD4, .kind = Kind::Dword, .function = Fn(&TESSkillEx::SetEditorIDEx),
     .expect = Host::TESForm::SetEditorID.address},  // unless a plugin took the slot first

    // Skill forms and names by actor value.
    {.site = 0x4B5837, .handler = SkillFormOfEax, .continuation = 0x4B584E, .covers = SkillFormOf(0x50, 0x4B5837),
     .assumed = true},
    {.site = 0x52EA90, .function = Fn(&TESSkillEx::GetSkillName),
     .covers = Code{0x8B, 0x41, 0x2C, 0x50} + CallAt(0x52EA94, Host::ActorValue::GetName.address),
     .assumed = true},  // mov eax, [ecx+2Ch] ; push eax ; call
    {.site = 0x52E800, .to = Host::ActorValue::GetName.address, .covers = {0xFF, 0x74, 0x24, 0x04, 0xE8},
     .assumed = true},  // push dword [esp+4] ; call
    {.site = 0x5F23B4, .handler = MasteryOfValidSkill, .continuation = 0x5F23C0,
     .epilogue = {0xC2, 0x04, 0x00}, .covers = {0x8D, 0x42, 0xF4, 0x83, 0xF8, 0x14},
     .assumed = true},  // ret 4: mastery level 0; over lea eax, [edx-0Ch] ; cmp eax, 14h
    {.site = 0x668C4A, .handler = SkillFormOfEbx, .continuation = 0x668C50,
     .covers = Code{0x53} + CallAt(0x668C4B, 0x668B00), .assumed = true},  // push ebx ; call

    // The player's progress.
    {.site = 0x65FA9E, .handler = CurrentExpOfEax, .continuation = 0x65FABB, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = 0x65FA5C, .handler = SetCurrentExpOfEax, .continuation = 0x65FA7D, .covers = kRangeOfEax, .assumed = true},
    {.site = 0x65FAF8, .handler = RequiredExpOfEax, .continuation = 0x65FB12, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = 0x668B53, .handler = SkillFormOfEbp, .continuation = 0x668B6A, .covers = SkillFormOf(0x55, 0x668B53),
     .assumed = true},
    {.site = 0x668B80, .handler = CurrentExpOfEbp, .continuation = 0x668B97, .x87 = true,
     .covers = {0x8D, 0x4D, 0xF4, 0x83, 0xF9, 0x14}, .assumed = true},  // lea ecx, [ebp-0Ch] ; cmp ecx, 14h
    {.site = 0x668BE7, .handler = PlayerByteTestForBuiltinSkills, .continuation = 0x668BEE,
     .covers = {0x80, 0xBE, 0xE5, 0x06, 0x00, 0x00, 0x00}, .assumed = true},  // cmp byte [esi+6E5h], 0
    {.site = Host::Player::GetSkillProgress.address, .handler = SkillProgressOfArgument, .continuation = kLeave,
     .epilogue = {0xC2, 0x04, 0x00}, .x87 = true, .covers = {0xFF, 0x74, 0x24, 0x04, 0x51},
     .assumed = true},  // push dword [esp+4] ; push ecx
    {.site = 0x6670C6, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop,
     .covers = PerSkillLoop(0x6670C6), .assumed = true},
    {.site = 0x66A470, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop,
     .covers = PerSkillLoop(0x66A470), .assumed = true},
    {.site = 0x66A3A7, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop,
     .covers = PerSkillLoop(0x66A3A7), .assumed = true},
    {.site = 0x66C220, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop,
     .covers = PerSkillLoop(0x66C220), .assumed = true},
    {.site = 0x663C5A, .handler = ValidSkillFlags, .continuation = 0x663C60, .covers = kRangeOfEax, .assumed = true},
    {.site = 0x663C60, .kind = Kind::Bytes, .bytes = {0x0F, 0x84}, .covers = {0x0F, 0x87},
     .assumed = true},  // the host's ja becomes je
    {.site = 0x663C68, .handler = SkillFormOfEax, .continuation = 0x663C86,
     .replay = {0x89, 0x84, 0x24, 0x10, 0x00, 0x00, 0x00}, .when = Replay::BeforeHandler,
     .assumed = true},  // mov [esp+10h], eax
    {.site = 0x663D1D, .handler = SetRequiredExpOfEax, .continuation = 0x663D24, .x87 = true,
     .covers = {0xD9, 0x9C, 0x86, 0x74, 0x07, 0x00, 0x00}, .assumed = true},  // fstp dword [esi+eax*4+774h]
    {.site = 0x6680A9, .handler = CurrentExpOfEax, .continuation = 0x6680CC, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = 0x668108, .handler = SetCurrentExpOfEcx, .continuation = 0x668129,
     .covers = {0x8D, 0x41, 0xF4, 0x83, 0xF8, 0x14}, .assumed = true},  // lea eax, [ecx-0Ch] ; cmp eax, 14h
    {.site = 0x66818D, .handler = IncrementAdvancesOfEdx, .continuation = 0x66819C,
     .covers = {0x8D, 0x42, 0xF4, 0x83, 0xF8, 0x14}, .assumed = true},  // lea eax, [edx-0Ch] ; cmp eax, 14h
    {.site = 0x66806A, .handler = ResetAllCurrentExp, .continuation = kLeave, .epilogue = {0x5E, 0xC3},
     .covers = {0x33, 0xC0, 0x8D, 0x8E, 0x30, 0x01, 0x00, 0x00},
     .assumed = true},  // pop esi ; ret, over xor eax, eax ; lea ecx, [esi+130h]
    {.site = 0x65D5E0, .handler = ResetAllAdvances, .continuation = kLeave, .epilogue = {0xC3},
     .covers = {0x33, 0xC0, 0x8D, 0x91, 0x88, 0x01, 0x00, 0x00}, .assumed = true},  // xor eax, eax ; lea edx, [ecx+188h]

    // The stats menu.
    {.site = 0x5DA1C2, .to = 0x5DA227, .covers = {0x56, 0xE8, 0x51, 0x5E, 0x40}, .assumed = true},  // push esi ; call
    {.site = 0x5DA6F4, .handler = UpdateSkillItem, .continuation = 0x5DA794, .covers = {0x57, 0x56, 0xE8, 0x23, 0x59},
     .assumed = true},  // push edi ; push esi ; call
    {.site = 0x5DA79D, .handler = UpdateSkillsListOfEsi, .continuation = 0x5DA8AE,
     .covers = {0x56, 0xE8, 0x80, 0x58, 0x40}, .assumed = true},  // push esi ; call
    {.site = 0x5DC630, .handler = UpdateSkillsListOfEcx, .continuation = kLeave, .epilogue = {0xC3},
     .covers = {0x56, 0x89, 0xCE, 0x56, 0xE8}, .assumed = true},  // push esi ; mov esi, ecx ; push esi ; call
    {.site = 0x5DC380, .handler = SkillOfItemTile, .continuation = 0x5DC3B2, .covers = {0x68, 0xB4, 0x0F, 0x00, 0x00},
     .assumed = true},  // push 4020
    {.site = 0x5DD5D1, .handler = SkillFormOfEax, .continuation = 0x5DD5E8, .covers = SkillFormOf(0x50, 0x5DD5D1),
     .assumed = true},
};
static_assert(std::size(kRows) == 49);

// The skill forms' editor-ID slots (0xA54FD0, 0xA54FD4), written only with bUseEditorIDs on.
constexpr size_t kFirstEditorIDRow = 16, kEditorIDRows = 2;
// The trainer's getter, Host::TESAIForm::GetTrainingSkill: once it answers actor values, its
// callers read all of EAX.
constexpr size_t kTrainingSkillRow = 5;

}  // namespace

std::span<const Row> Rows() { return kRows; }

Patch::Table::Part Prepare(Patch::Table& table) {
    const Patch::Table::Part before = table.Add(kRows, kFirstEditorIDRow);
    if (Settings::bUseEditorIDs.GetBool()) table.Add(kRows + kFirstEditorIDRow, kEditorIDRows);
    const size_t after = kFirstEditorIDRow + kEditorIDRows;
    const Patch::Table::Part last = table.Add(kRows + after, std::size(kRows) - after);
    return {before.first, last.first + last.count - before.first};
}

// The trainer's getter's row goes in on its own, in its place among the others, so that the trainer's
// getter is known to answer actor values only once its row is written.
void Install(Patch::Table& table, Patch::Table::Part rows) {
    table.Write({rows.first, kTrainingSkillRow});
    const bool written = !table.Refused() && table.Write({rows.first + kTrainingSkillRow, 1}) == 0;
    if (written) ::TESAIForm::SetTrainingSkillAnswersActorValue(true);
    table.Write({rows.first + kTrainingSkillRow + 1, rows.count - kTrainingSkillRow - 1});
}

}  // namespace ZEL::XSkills::Hooks
