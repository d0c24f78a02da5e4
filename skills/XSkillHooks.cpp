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

using Patch::Code;
using Patch::kLeave;
using Patch::Kind;
using Patch::Replay;
using Patch::Row;

template <typename Function>
const void* Fn(Function function) {
    return reinterpret_cast<const void*>(function);
}

// The host's call displaced from `site`, as its bytes stand there.
constexpr Code RelativeCall(uint32_t site, uint32_t target) {
    const uint32_t rel = target - (site + 5);
    return Code{0xE8, static_cast<uint8_t>(rel), static_cast<uint8_t>(rel >> 8), static_cast<uint8_t>(rel >> 16),
                static_cast<uint8_t>(rel >> 24)};
}

constexpr uint8_t kPerSkillLoop = 27;
constexpr uint8_t kBookCheck = 37;

const Row kRows[] = {
    // The data handler: forms added, cleared, linked, reloaded.
    {.site = 0x44DCA4, .kind = Kind::Dword, .handler = AddFormCase, .continuation = 0x44DBE8,
     .epilogue = {0x5B, 0x5F, 0x5E, 0xC2, 0x04, 0x00}},  // pop ebx, edi, esi ; ret 4
    {.site = 0x449339, .handler = RunDataHandlerClear, .continuation = 0x449340,
     .replay = {0x8D, 0xAC, 0x26, 0x04, 0x01, 0x00, 0x00}},  // lea ebp, [esi+104h]
    {.site = 0x44FA26, .handler = RunDataHandlerPostLink, .continuation = 0x44FA2B,
     .replay = RelativeCall(0x44FA26, 0x44D610)},
    {.site = 0x462DEA, .handler = RunDataHandlerPostReload, .continuation = 0x462DEF,
     .replay = {0x80, 0x7C, 0x24, 0x64, 0x00}},  // cmp byte ptr [esp+64h], 0
    {.site = 0x44E6E6, .kind = Kind::Bytes, .bytes = {0x02}},

    // Trainers and books.
    {.site = Host::TESAIForm::GetTrainingSkill.address, .function = Fn(&TESAIForm::GetTrainingSkillEx)},
    {.site = Host::TESAIForm::SetTrainingSkill.address, .function = Fn(&TESAIForm::SetTrainingSkillEx)},
    {.site = 0x468170, .function = Fn(&TESAIForm::ClearEx)},
    {.site = 0x4B52D0, .function = Fn(&TESObjectBOOK::GetTeachesSkillEx)},
    {.site = 0x4B566E, .handler = CopyBookSkill, .continuation = 0x4B567C},
    {.site = 0x4B52BA, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::SaveHidingDynamicCode)},
    {.site = 0x4B53FF, .kind = Kind::Bytes, .bytes = {0x8B, 0xCE}},  // mov ecx, esi: the book
    {.site = 0x4B5401, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::ValidateTeachesSkill), .room = kBookCheck},
    {.site = 0xA44458, .kind = Kind::Dword, .function = Fn(&XSkills_ReturnOnly)},

    // Skill records.
    {.site = 0x52E75A, .function = Fn(&TESSkillEx::SaveAdditionalFormChunks)},
    {.site = 0x52E880, .handler = LoadFormChunk, .continuation = 0x52E885,
     .replay = {0x3D, 0x45, 0x4E, 0x41, 0x4D}},  // cmp eax, "ENAM"
    {.site = 0xA54FD0, .kind = Kind::Dword, .function = Fn(&TESSkillEx::GetEditorIDEx)},
    {.site = 0xA54FD4, .kind = Kind::Dword, .function = Fn(&TESSkillEx::SetEditorIDEx),
     .expect = Host::TESForm::SetEditorID.address},  // unless a plugin took the slot first

    // Skill forms and names by actor value.
    {.site = 0x4B5837, .handler = SkillFormOfEax, .continuation = 0x4B584E},
    {.site = 0x52EA90, .function = Fn(&TESSkillEx::GetSkillName)},
    {.site = 0x52E800, .to = Host::ActorValue::GetName.address},
    {.site = 0x5F23B4, .handler = MasteryOfValidSkill, .continuation = 0x5F23C0,
     .epilogue = {0xC2, 0x04, 0x00}},  // ret 4: mastery level 0
    {.site = 0x668C4A, .handler = SkillFormOfEbx, .continuation = 0x668C50},

    // The player's progress.
    {.site = 0x65FA9E, .handler = CurrentExpOfEax, .continuation = 0x65FABB, .x87 = true},
    {.site = 0x65FA5C, .handler = SetCurrentExpOfEax, .continuation = 0x65FA7D},
    {.site = 0x65FAF8, .handler = RequiredExpOfEax, .continuation = 0x65FB12, .x87 = true},
    {.site = 0x668B53, .handler = SkillFormOfEbp, .continuation = 0x668B6A},
    {.site = 0x668B80, .handler = CurrentExpOfEbp, .continuation = 0x668B97, .x87 = true},
    {.site = 0x668BE7, .handler = PlayerByteTestForBuiltinSkills, .continuation = 0x668BEE},
    {.site = Host::Player::GetSkillProgress.address, .handler = SkillProgressOfArgument, .continuation = kLeave,
     .epilogue = {0xC2, 0x04, 0x00}, .x87 = true},
    {.site = 0x6670C6, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop},
    {.site = 0x66A470, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop},
    {.site = 0x66A3A7, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop},
    {.site = 0x66C220, .kind = Kind::Call, .function = Fn(&Progress::UpdateAllSkills), .room = kPerSkillLoop},
    {.site = 0x663C5A, .handler = ValidSkillFlags, .continuation = 0x663C60},
    {.site = 0x663C60, .kind = Kind::Bytes, .bytes = {0x0F, 0x84}},  // the host's jcc becomes je
    {.site = 0x663C68, .handler = SkillFormOfEax, .continuation = 0x663C86,
     .replay = {0x89, 0x84, 0x24, 0x10, 0x00, 0x00, 0x00}, .when = Replay::BeforeHandler},  // mov [esp+10h], eax
    {.site = 0x663D1D, .handler = SetRequiredExpOfEax, .continuation = 0x663D24, .x87 = true},
    {.site = 0x6680A9, .handler = CurrentExpOfEax, .continuation = 0x6680CC, .x87 = true},
    {.site = 0x668108, .handler = SetCurrentExpOfEcx, .continuation = 0x668129},
    {.site = 0x66818D, .handler = IncrementAdvancesOfEdx, .continuation = 0x66819C},
    {.site = 0x66806A, .handler = ResetAllCurrentExp, .continuation = kLeave, .epilogue = {0x5E, 0xC3}},  // pop esi ; ret
    {.site = 0x65D5E0, .handler = ResetAllAdvances, .continuation = kLeave, .epilogue = {0xC3}},

    // The stats menu.
    {.site = 0x5DA1C2, .to = 0x5DA227},
    {.site = 0x5DA6F4, .handler = UpdateSkillItem, .continuation = 0x5DA794},
    {.site = 0x5DA79D, .handler = UpdateSkillsListOfEsi, .continuation = 0x5DA8AE},
    {.site = 0x5DC630, .handler = UpdateSkillsListOfEcx, .continuation = kLeave, .epilogue = {0xC3}},
    {.site = 0x5DC380, .handler = SkillOfItemTile, .continuation = 0x5DC3B2},
    {.site = 0x5DD5D1, .handler = SkillFormOfEax, .continuation = 0x5DD5E8},
};
static_assert(std::size(kRows) == 49);

// Rows 17 and 18, the skill forms' editor-ID slots.
constexpr size_t kFirstEditorIDRow = 16, kEditorIDRows = 2;
// Row 6, the trainer's getter: once it answers actor values, its callers read all of EAX.
constexpr size_t kTrainingSkillRow = 5;

}  // namespace

std::span<const Row> Rows() { return kRows; }

void Install() {
    const bool editorIDs = Settings::bUseEditorIDs.GetBool();
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (!editorIDs && i >= kFirstEditorIDRow && i < kFirstEditorIDRow + kEditorIDRows) continue;
        const bool written = Patch::Install(kRows[i]) == 0;
        if (i == kTrainingSkillRow && written) ::TESAIForm::SetTrainingSkillAnswersActorValue(true);
    }
}

}  // namespace ZEL::XSkills::Hooks
