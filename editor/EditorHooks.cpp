// The editor's patch table. Where the editor's convention at a site was not
// known, the answer chosen stands beside its row, and the simulator's editor
// code at the sites (hostsim/editor/*Routines.S) has the same.
#include "EditorHooks.h"

#include <iterator>

#include "EditorXSkills.h"
#include "Ovarix.h"
#include "ShortCodes.h"
#include "SkillLinking.h"
#include "SkillReferences.h"
#include "host/EditorAddresses.h"
#include "model/TESObjectBOOK.h"
#include "patch/RowHelpers.h"

namespace ZEL::XSkills {
namespace EditorHooks {
namespace {

using Patch::Fn;
using Patch::Reg;

using Patch::HookContext;
using Patch::kLeave;
using Patch::Kind;
using Patch::Row;

// The add-form routine's case of skill forms, the form in ESI: a form the
// component takes leaves the routine with AL = 1; any other goes to the editor's default case.
void AddFormCase(HookContext& context) {
    if (Hooks::AddFormToDataHandler(Reg<TESForm>(context.esi))) context.Leave((context.eax & ~0xFFu) | 1);
}
void RunDataHandlerClear(HookContext&) { Hooks::DataHandler_Clear(); }
void RunDataHandlerPostLink(HookContext&) { Hooks::DataHandler_PostLink(); }
// Book copy: ESI the source, EDI the destination.
void CopyBook(HookContext& context) {
    TESObjectBOOK::CopyTeachesSkill(Reg<::TESObjectBOOK>(context.esi), Reg<::TESObjectBOOK>(context.edi));
}
// A subrecord of a skill record: the skill in EBX, its type in EAX, the file in ESI.
void LoadFormChunk(HookContext& context) {
    TESSkillEx::LoadAdditionalFormChunk(Reg<TESSkill>(context.ebx), context.eax, Reg<ModFile>(context.esi));
}
// The Skill dialog's list, its list view in EBP.
void FillSkillListOfEbp(HookContext& context) { FillSkillList(Reg<HWND__>(context.ebp)); }
void RunUpdateExtraSkills(HookContext&) { UpdateExtraSkills(); }

constexpr uint8_t kStretch = 37;

}  // namespace

const uint32_t kSkillComboFills[2] = {EditorHost::NPCSkillComboFill, EditorHost::BookSkillComboFill};

namespace {

using namespace EditorHost;

const Row kRows[] = {
    // 1: the add-form routine's jump-table entry; the form in ESI. Its epilogue:
    // pop ebx, edi, esi; ret 4 (the routine pushed ESI, EDI, EBX).
    {.site = AddFormSkillCase, .kind = Kind::Dword, .handler = AddFormCase, .continuation = AddFormDefault,
     .epilogue = {0x5B, 0x5F, 0x5E, 0xC2, 0x04, 0x00}},
    // 2, 3: the data cleared (lea edi, [ebx+124h] replayed), the forms linked (push 93B638h).
    {.site = DataHandlerClear, .handler = RunDataHandlerClear, .continuation = DataHandlerClearGoOn,
     .replay = {0x8D, 0xBB, 0x24, 0x01, 0x00, 0x00}},
    {.site = DataHandlerLinked, .handler = RunDataHandlerPostLink, .continuation = DataHandlerLinkedGoOn,
     .replay = {0x68, 0x38, 0xB6, 0x93, 0x00}},
    {.site = ByteAt4841D2, .kind = Kind::Bytes, .bytes = {0x02}},

    // 5 to 8: trainers. Row 8's call replaces WriteSubrecord's: its three pushed
    // arguments stay for the editor's add esp, 12; the AI form is in ECX.
    {.site = TESAIForm_GetTrainingSkill, .function = Fn(&TESAIForm::GetTrainingSkillEx)},
    {.site = TESAIForm_SetTrainingSkill.address, .function = Fn(&TESAIForm::SetTrainingSkillEx)},
    {.site = TESAIForm_ClearList, .function = Fn(&TESAIForm::ClearEx)},
    {.site = TESAIForm_SaveData, .kind = Kind::Call, .function = Fn(&TESAIForm::SaveHidingDynamicCode)},

    // 9 to 15: books. Row 11 jumps over the editor's 14 bytes (mov ax, [esi+0DCh];
    // mov [edi+0DCh], ax): from 0x5170AC it relies on ESI and EDI only, which the
    // stub gives back with every other register. Row 12's call pops its two
    // arguments, as 0x495540 does.
    {.site = TESObjectBOOK_GetTeachesSkill, .function = Fn(&TESObjectBOOK::GetTeachesSkillEx)},
    {.site = TESObjectBOOK_SetTeachesSkill, .function = Fn(&TESObjectBOOK::SetTeachesSkillEx)},
    {.site = TESObjectBOOK_Copy, .handler = CopyBook, .continuation = TESObjectBOOK_CopyGoOn},
    {.site = TESObjectBOOK_SaveData, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::SaveHidingDynamicCode)},
    {.site = TESObjectBOOK_LoadedBook, .kind = Kind::Bytes, .bytes = {0x8B, 0xCE}},  // mov ecx, esi
    {.site = TESObjectBOOK_CheckSkill, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::ValidateTeachesSkill),
     .room = kStretch},
    {.site = TESObjectBOOK_VirtualSlot, .kind = Kind::Dword, .function = Fn(&TESObjectBOOK::ClearReferencesEx)},

    // 16, 17: skill records. Row 16 is entered by a jump with the skill in ECX and
    // the caller's return address on top: the function ends the save itself.
    {.site = TESSkill_SaveEnd, .function = Fn(&TESSkillEx::SaveAdditionalFormChunks)},
    {.site = TESSkill_LoadCompare, .handler = LoadFormChunk, .continuation = TESSkill_LoadCompareGoOn,
     .replay = {0x3D, 0x45, 0x4E, 0x41, 0x4D}},  // cmp eax, "ENAM"
    {.site = ByteAt40C19D, .kind = Kind::Bytes, .bytes = {0x07}},

    // 19 to 24: the Skill dialog. Row 19's call may change EAX, ECX, EDX and the
    // flags: the 32 no-ops after it lead to the command's ret. Rows 20 and 21 are
    // members that remove their one argument. Rows 22 and 23 leave the combo and
    // the flags pushed (the NPC's 1, the book's 0) for their callers to remove.
    // Row 24 ends the list's function as its epilogue does: pop esi, ebx, ebp;
    // add esp, 8; a plain ret (its caller removes the list view).
    {.site = SkillDialogOpening, .kind = Kind::Call, .function = Fn(&TESSkillEx::OpenDialog), .room = kStretch},
    {.site = TESSkill_SetInDialog, .function = Fn(&TESSkillEx::SetInDialogEx)},
    {.site = TESSkill_GetFromDialog, .function = Fn(&TESSkillEx::GetFromDialogEx)},
    {.site = kSkillComboFills[0], .kind = Kind::Call, .function = Fn(&FillSkillCombo)},
    {.site = kSkillComboFills[1], .kind = Kind::Call, .function = Fn(&FillSkillCombo)},
    {.site = SkillListFill, .handler = FillSkillListOfEbp, .continuation = kLeave,
     .epilogue = {0x5E, 0x5B, 0x5D, 0x83, 0xC4, 0x08, 0xC3}},

    // The other plugin's routine, from its module's base: it takes no arguments and
    // returns with a plain ret; its caller relies on every register.
    {.site = kPeerRoutineOffset, .handler = RunUpdateExtraSkills, .continuation = kLeave, .epilogue = {0xC3}},
};
static_assert(std::size(kRows) == 25);
constexpr size_t kEditorRows = 24;

}  // namespace

std::span<const Row> Rows() { return kRows; }

}  // namespace EditorHooks

void InstallEditorHooks() { Patch::Install(EditorHooks::Rows().data(), EditorHooks::kEditorRows); }

void InitShortCodes() {
    ResetShortCodeTable();
    Patch::Row peer = EditorHooks::Rows()[EditorHooks::kEditorRows];
    const auto base = reinterpret_cast<uint32_t>(Ovarix::ModuleHandle());
    peer.site = base ? base + peer.site : 0;  // a site of 0 is skipped
    Patch::Install(peer);
}

}  // namespace ZEL::XSkills
