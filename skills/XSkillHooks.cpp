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
#include "patch/RowHelpers.h"

#include <algorithm>
#include <array>
#include <iterator>

extern "C" void XSkills_ReturnOnly();
// A function of one return instruction: a host table slot that does nothing.
asm(".text\n.globl _XSkills_ReturnOnly\n_XSkills_ReturnOnly:\n\tret\n");

namespace ZEL::XSkills::Hooks {
namespace {

using Patch::CallAt;
using Patch::Code;
using Patch::Fn;
using Patch::kLeave;
using Patch::Kind;
using Patch::Replay;
using Patch::Row;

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

// Written first, in this order.
const Row kBeforeEditorIDs[] = {
    // The data handler: forms added, cleared, linked, reloaded.
    {.site = Host::DataHandler::AddFormSkillCaseEntry, .kind = Kind::Dword, .handler = AddFormCase,
     .continuation = Host::DataHandler::AddFormDefaultCase,
     // pop ebx, edi, esi ; ret 4
     .epilogue = {0x5B, 0x5F, 0x5E, 0xC2, 0x04, 0x00}, .holds = Host::DataHandler::AddFormSkillCase, .assumed = true},
    {.site = Host::DataHandler::Clearing, .handler = RunDataHandlerClear,
     .continuation = Host::DataHandler::ClearingGoOn,
     .replay = {0x8D, 0xAC, 0x26, 0x04, 0x01, 0x00, 0x00}, .assumed = true},  // lea ebp, [esi+104h]
    {.site = Host::DataHandler::LinkedForms, .handler = RunDataHandlerPostLink,
     .continuation = Host::DataHandler::LinkedFormsGoOn,
     .replay = CallAt(Host::DataHandler::LinkedForms, Host::DataHandler::LinkedFormsCallee)},
    {.site = Host::DataHandler::Reloaded, .handler = RunDataHandlerPostReload,
     .continuation = Host::DataHandler::ReloadedGoOn,
     .replay = {0x80, 0x7C, 0x24, 0x64, 0x00}, .assumed = true},  // cmp byte ptr [esp+64h], 0
    {.site = Host::SkillBound::Operand, .kind = Kind::Bytes, .bytes = {0x02}, .covers = {0x01}, .assumed = true},

    // Trainers and books.
    {.site = Host::TESAIForm::GetTrainingSkill.address, .function = Fn(&TESAIForm::GetTrainingSkillEx),
     .covers = {0x51, 0xE8, 0xBE, 0x7D, 0x57}, .assumed = true},  // push ecx ; call
    {.site = Host::TESAIForm::SetTrainingSkill.address, .function = Fn(&TESAIForm::SetTrainingSkillEx),
     .covers = {0xFF, 0x74, 0x24, 0x04, 0x51}, .assumed = true},  // push dword [esp+4] ; push ecx
    {.site = Host::TESAIForm::Clear, .function = Fn(&TESAIForm::ClearEx), .covers = {0x51, 0xE8, 0x99, 0x7E, 0x57},
     .assumed = true},  // push ecx ; call
    {.site = Host::TESObjectBOOK::GetTeachesSkill, .function = Fn(&TESObjectBOOK::GetTeachesSkillEx),
     .covers = {0x0F, 0xB6, 0x81, 0x89, 0x00, 0x00, 0x00}, .assumed = true},  // movzx eax, byte [ecx+89h]
    {.site = Host::TESObjectBOOK::CopySkill, .handler = CopyBookSkill,
     .continuation = Host::TESObjectBOOK::CopySkillGoOn,
     .covers = {0x66, 0x8B, 0x86, 0x88, 0x00, 0x00, 0x00}, .assumed = true},  // mov ax, [esi+88h]
    {.site = Host::TESObjectBOOK::SaveBaseCall, .kind = Kind::Call,
     .function = Fn(&TESObjectBOOK::SaveHidingDynamicCode),
     .covers = CallAt(Host::TESObjectBOOK::SaveBaseCall, Host::TESObjectBOOK::BaseCall.address)},
    {.site = Host::TESObjectBOOK::LoadedBookRegister, .kind = Kind::Bytes, .bytes = {0x8B, 0xCE},
     .covers = {0x8B, 0xC6},
     .assumed = true},  // mov ecx, esi (the book) over mov eax, esi
    {.site = Host::TESObjectBOOK::LoadedSkillCheck, .kind = Kind::Call,
     .function = Fn(&TESObjectBOOK::ValidateTeachesSkill), .room = kBookCheck,
     .covers = kBookSkillCheck, .assumed = true},
    {.site = Host::QuietSlot::Entry, .kind = Kind::Dword, .function = Fn(&XSkills_ReturnOnly),
     .holds = Host::QuietSlot::HostFunction, .assumed = true},

    // Skill records.
    {.site = Host::TESSkill::SaveFinish, .function = Fn(&TESSkillEx::SaveAdditionalFormChunks),
     .covers = CallAt(Host::TESSkill::SaveFinish, Host::TESForm::FinishSave.address), .assumed = true},
    {.site = Host::TESSkill::LoadChunk, .handler = LoadFormChunk, .continuation = Host::TESSkill::LoadChunkGoOn,
     .replay = {0x3D, 0x45, 0x4E, 0x41, 0x4D}, .assumed = true},  // cmp eax, "ENAM"
};

// The skill forms' editor-ID slots, written next, only with bUseEditorIDs on.
const Row kEditorIDs[] = {
    {.site = Host::TESSkill::GetEditorIDSlot, .kind = Kind::Dword, .function = Fn(&TESSkillEx::GetEditorIDEx),
     .holds = Host::TESSkill::HostGetEditorID,
     .assumed = true},
    {.site = Host::TESSkill::SetEditorIDSlot, .kind = Kind::Dword, .function = Fn(&TESSkillEx::SetEditorIDEx),
     .expect = Host::TESForm::SetEditorID.address},  // unless a plugin took the slot first
};

// Then the rest.
const Row kAfterEditorIDs[] = {
    // Skill forms and names by actor value.
    {.site = Host::TESObjectBOOK::SkillFormLookup, .handler = SkillFormOfEax,
     .continuation = Host::TESObjectBOOK::SkillFormLookupGoOn,
     .covers = SkillFormOf(0x50, Host::TESObjectBOOK::SkillFormLookup),
     .assumed = true},
    {.site = Host::TESSkill::GetSkillName, .function = Fn(&TESSkillEx::GetSkillName),
     .covers = Code{0x8B, 0x41, 0x2C, 0x50} +
               CallAt(Host::TESSkill::GetSkillName + 4, Host::ActorValue::GetName.address),
     .assumed = true},  // mov eax, [ecx+2Ch] ; push eax ; call
    {.site = Host::ActorValue::Description, .to = Host::ActorValue::GetName.address,
     .covers = {0xFF, 0x74, 0x24, 0x04, 0xE8},
     .assumed = true},  // push dword [esp+4] ; call
    {.site = Host::Actor::MasteryLevelSkillTest, .handler = MasteryOfValidSkill,
     .continuation = Host::Actor::MasteryLevelSkillTestGoOn,
     .epilogue = {0xC2, 0x04, 0x00}, .covers = {0x8D, 0x42, 0xF4, 0x83, 0xF8, 0x14},
     .assumed = true},  // ret 4: mastery level 0; over lea eax, [edx-0Ch] ; cmp eax, 14h
    {.site = Host::Player::UseSkillFormOf, .handler = SkillFormOfEbx, .continuation = Host::Player::UseSkillFormOfGoOn,
     // push ebx ; call
     .covers = Code{0x53} + CallAt(Host::Player::UseSkillFormOf + 1, Host::Player::SkillFormOf), .assumed = true},

    // The player's progress.
    {.site = Host::Player::GetSkillExperience, .handler = CurrentExpOfEax,
     .continuation = Host::Player::GetSkillExperienceGoOn, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = Host::Player::SetSkillExperience, .handler = SetCurrentExpOfEax,
     .continuation = Host::Player::SetSkillExperienceGoOn, .covers = kRangeOfEax, .assumed = true},
    {.site = Host::Player::GetRequiredExperience, .handler = RequiredExpOfEax,
     .continuation = Host::Player::GetRequiredExperienceGoOn, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = Host::Player::UseSkillFormLookup, .handler = SkillFormOfEbp,
     .continuation = Host::Player::UseSkillFormLookupGoOn,
     .covers = SkillFormOf(0x55, Host::Player::UseSkillFormLookup),
     .assumed = true},
    {.site = Host::Player::UseSkillExperienceRead, .handler = CurrentExpOfEbp,
     .continuation = Host::Player::UseSkillExperienceReadGoOn, .x87 = true,
     .covers = {0x8D, 0x4D, 0xF4, 0x83, 0xF9, 0x14}, .assumed = true},  // lea ecx, [ebp-0Ch] ; cmp ecx, 14h
    {.site = Host::Player::UseSkillByteTest, .handler = PlayerByteTestForBuiltinSkills,
     .continuation = Host::Player::UseSkillByteTestGoOn,
     .covers = {0x80, 0xBE, 0xE5, 0x06, 0x00, 0x00, 0x00}, .assumed = true},  // cmp byte [esi+6E5h], 0
    {.site = Host::Player::GetSkillProgress.address, .handler = SkillProgressOfArgument, .continuation = kLeave,
     .epilogue = {0xC2, 0x04, 0x00}, .x87 = true, .covers = {0xFF, 0x74, 0x24, 0x04, 0x51},
     .assumed = true},  // push dword [esp+4] ; push ecx
    {.site = Host::Player::PerSkillLoop1, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills),
     .room = kPerSkillLoop,
     .covers = PerSkillLoop(Host::Player::PerSkillLoop1), .assumed = true},
    {.site = Host::Player::PerSkillLoop3, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills),
     .room = kPerSkillLoop,
     .covers = PerSkillLoop(Host::Player::PerSkillLoop3), .assumed = true},
    {.site = Host::Player::PerSkillLoop2, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills),
     .room = kPerSkillLoop,
     .covers = PerSkillLoop(Host::Player::PerSkillLoop2), .assumed = true},
    {.site = Host::Player::PerSkillLoop4, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills),
     .room = kPerSkillLoop,
     .covers = PerSkillLoop(Host::Player::PerSkillLoop4), .assumed = true},
    {.site = Host::Player::UpdateSkillTest, .handler = ValidSkillFlags, .continuation = Host::Player::UpdateSkillBranch,
     .covers = kRangeOfEax, .assumed = true},
    {.site = Host::Player::UpdateSkillBranch, .kind = Kind::Bytes, .bytes = {0x0F, 0x84}, .covers = {0x0F, 0x87},
     .assumed = true},  // the host's ja becomes je
    {.site = Host::Player::UpdateSkillFormLookup, .handler = SkillFormOfEax,
     .continuation = Host::Player::UpdateSkillFormLookupGoOn,
     .replay = {0x89, 0x84, 0x24, 0x10, 0x00, 0x00, 0x00}, .when = Replay::BeforeHandler,
     .assumed = true},  // mov [esp+10h], eax
    {.site = Host::Player::UpdateSkillSetRequired, .handler = SetRequiredExpOfEax,
     .continuation = Host::Player::UpdateSkillSetRequiredGoOn, .x87 = true,
     .covers = {0xD9, 0x9C, 0x86, 0x74, 0x07, 0x00, 0x00}, .assumed = true},  // fstp dword [esi+eax*4+774h]
    {.site = Host::Player::GainExperienceRead, .handler = CurrentExpOfEax,
     .continuation = Host::Player::GainExperienceReadGoOn, .x87 = true, .covers = kRangeOfEax,
     .assumed = true},
    {.site = Host::Player::GainExperienceWrite, .handler = SetCurrentExpOfEcx,
     .continuation = Host::Player::GainExperienceWriteGoOn,
     .covers = {0x8D, 0x41, 0xF4, 0x83, 0xF8, 0x14}, .assumed = true},  // lea eax, [ecx-0Ch] ; cmp eax, 14h
    {.site = Host::Player::AdvanceSkill, .handler = IncrementAdvancesOfEdx,
     .continuation = Host::Player::AdvanceSkillGoOn,
     .covers = {0x8D, 0x42, 0xF4, 0x83, 0xF8, 0x14}, .assumed = true},  // lea eax, [edx-0Ch] ; cmp eax, 14h
    {.site = Host::Player::ResetExperience, .handler = ResetAllCurrentExp, .continuation = kLeave,
     .epilogue = {0x5E, 0xC3},
     .covers = {0x33, 0xC0, 0x8D, 0x8E, 0x30, 0x01, 0x00, 0x00},
     .assumed = true},  // pop esi ; ret, over xor eax, eax ; lea ecx, [esi+130h]
    {.site = Host::Player::ResetAdvances, .handler = ResetAllAdvances, .continuation = kLeave, .epilogue = {0xC3},
     // xor eax, eax ; lea edx, [ecx+188h]
     .covers = {0x33, 0xC0, 0x8D, 0x91, 0x88, 0x01, 0x00, 0x00}, .assumed = true},

    // The stats menu.
    {.site = Host::StatsMenu::SetUpSkills, .to = Host::StatsMenu::SetUpSkillsSkipped,
     .covers = {0x56, 0xE8, 0x51, 0x5E, 0x40}, .assumed = true},  // push esi ; call
    {.site = Host::StatsMenu::UpdateSkillLine, .handler = UpdateSkillItem,
     .continuation = Host::StatsMenu::UpdateSkillLineGoOn, .covers = {0x57, 0x56, 0xE8, 0x23, 0x59},
     .assumed = true},  // push edi ; push esi ; call
    {.site = Host::StatsMenu::UpdateSkillsList, .handler = UpdateSkillsListOfEsi,
     .continuation = Host::StatsMenu::UpdateSkillsListGoOn,
     .covers = {0x56, 0xE8, 0x80, 0x58, 0x40}, .assumed = true},  // push esi ; call
    {.site = Host::StatsMenu::BuildSkillsList, .handler = UpdateSkillsListOfEcx, .continuation = kLeave,
     .epilogue = {0xC3},
     .covers = {0x56, 0x89, 0xCE, 0x56, 0xE8}, .assumed = true},  // push esi ; mov esi, ecx ; push esi ; call
    {.site = Host::StatsMenu::SkillOfItem, .handler = SkillOfItemTile, .continuation = Host::StatsMenu::SkillOfItemGoOn,
     .covers = {0x68, 0xB4, 0x0F, 0x00, 0x00},
     .assumed = true},  // push 4020
    {.site = Host::ActorValue::SkillFormLookup, .handler = SkillFormOfEax,
     .continuation = Host::ActorValue::SkillFormLookupGoOn,
     .covers = SkillFormOf(0x50, Host::ActorValue::SkillFormLookup),
     .assumed = true},
};
static_assert(std::size(kBeforeEditorIDs) + std::size(kEditorIDs) + std::size(kAfterEditorIDs) == 49);

// The trainer's getter, Host::TESAIForm::GetTrainingSkill, in the first table:
// once it answers actor values, its callers read all of EAX.
constexpr size_t kTrainingSkillRow = 5;
static_assert(std::size(kBeforeEditorIDs) > kTrainingSkillRow);

// Every row in the order of writing, for those that look at them all.
template <size_t... N>
std::array<Row, (N + ...)> Listing(const Row (&... tables)[N]) {
    std::array<Row, (N + ...)> rows;
    size_t i = 0;
    ((std::copy(std::begin(tables), std::end(tables), rows.begin() + i), i += N), ...);
    return rows;
}
const auto kRows = Listing(kBeforeEditorIDs, kEditorIDs, kAfterEditorIDs);

}  // namespace

std::span<const Row> Rows() { return kRows; }

Patch::Table::Part Prepare(Patch::Table& table) {
    const Patch::Table::Part before = table.Add(kBeforeEditorIDs);
    if (Settings::bUseEditorIDs.GetBool()) table.Add(kEditorIDs);
    const Patch::Table::Part last = table.Add(kAfterEditorIDs);
    return {before.first, last.first + last.count - before.first};
}

// The trainer's getter's row goes in on its own, in its place among the others, so
// that the getter is known to answer actor values only once its row is written.
void Install(Patch::Table& table, Patch::Table::Part rows) {
    table.Write({rows.first, kTrainingSkillRow});
    const bool written = !table.Refused() && table.Write({rows.first + kTrainingSkillRow, 1}) == 0;
    if (written) ::TESAIForm::SetTrainingSkillAnswersActorValue(true);
    table.Write({rows.first + kTrainingSkillRow + 1, rows.count - kTrainingSkillRow - 1});
}

}  // namespace ZEL::XSkills::Hooks
