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

using Patch::CallAt;
using Patch::Code;

// What the editor has at the sites, as the rows expect it before they write.
// Where the editor's instructions are known only by what they do, or not at
// all, the bytes are the simulator's encoding of them (`.assumed`).
// A skill byte's getter: movzx eax, byte [ecx+offset] ; cmp eax, 14h.
constexpr Code kTrainingSkillGetter = {0x0F, 0xB6, 0x41, 0x0C, 0x83, 0xF8, 0x14};
constexpr Code kTeachesSkillGetter = {0x0F, 0xB6, 0x81, 0xDD, 0x00, 0x00, 0x00, 0x83, 0xF8, 0x14};
// A skill byte's setter: mov eax, [esp+4] ; cmp eax, 0Ch.
constexpr Code kSkillSetter = {0x8B, 0x44, 0x24, 0x04, 0x83, 0xF8, 0x0C};
// A form's dialog slot: push ebp ; mov ebp, esp ; push esi ; push edi.
constexpr Code kDialogSlot = {0x55, 0x89, 0xE5, 0x56, 0x57};
// The editor's own check of a loaded book's taught skill, the book in EAX:
// movzx edx, byte [eax+0DDh] ; cmp edx, 14h ; jbe ; inc edx ; test dl, dl ; jz ;
// or byte [eax+0DDh], 0FFh ; then no-ops to the stretch's end.
constexpr Code kBookSkillCheck =
        Code{0x0F, 0xB6, 0x90, 0xDD, 0x00, 0x00, 0x00, 0x83, 0xFA, 0x14, 0x76, 0x0C, 0x42, 0x84, 0xD2, 0x74, 0x07,
             0x80, 0x88, 0xDD, 0x00, 0x00, 0x00, 0xFF} +
        Code{0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90};
// The editor's opening of the Skill dialog: activate the open one, or open one
// from template 161 and keep its handle in 0xA0B000.
constexpr Code kSkillDialogOpening =
        Code{0xA1, 0x00, 0xB0, 0xA0, 0x00, 0x85, 0xC0, 0x74, 0x08, 0x50, 0xE8, 0x41, 0x00, 0x00, 0x00, 0xEB, 0x14} +
        Code{0x6A, 0x0B, 0x68, 0xA1, 0x00, 0x00, 0x00, 0xE8, 0x23, 0x00, 0x00, 0x00, 0x83, 0xC4, 0x08, 0xA3, 0x00,
             0xB0, 0xA0, 0x00};

}  // namespace

const uint32_t kSkillComboFills[2] = {EditorHost::NPCSkillComboFill, EditorHost::BookSkillComboFill};

namespace {

using namespace EditorHost;

const Row kRows[] = {
    // 1: the add-form routine's jump-table entry; the form in ESI. Its epilogue:
    // pop ebx, edi, esi; ret 4 (the routine pushed ESI, EDI, EBX).
    {.site = AddFormSkillCase, .kind = Kind::Dword, .handler = AddFormCase, .continuation = AddFormDefault,
     .epilogue = {0x5B, 0x5F, 0x5E, 0xC2, 0x04, 0x00}, .holds = AddFormSkillFormCase, .assumed = true},
    // 2, 3: the data cleared (lea edi, [ebx+124h] replayed), the forms linked (push 93B638h).
    {.site = DataHandlerClear, .handler = RunDataHandlerClear, .continuation = DataHandlerClearGoOn,
     .replay = {0x8D, 0xBB, 0x24, 0x01, 0x00, 0x00}, .assumed = true},
    {.site = DataHandlerLinked, .handler = RunDataHandlerPostLink, .continuation = DataHandlerLinkedGoOn,
     .replay = {0x68, 0x38, 0xB6, 0x93, 0x00}},
    {.site = ByteAt4841D2, .kind = Kind::Bytes, .bytes = {0x02}, .covers = {0x01}, .assumed = true},  // cmp eax, 1

    // 5 to 8: trainers. Row 8's call replaces WriteSubrecord's: its three pushed
    // arguments stay for the editor's add esp, 12; the AI form is in ECX.
    {.site = TESAIForm_GetTrainingSkill, .function = Fn(&TESAIForm::GetTrainingSkillEx),
     .covers = kTrainingSkillGetter, .assumed = true},
    {.site = TESAIForm_SetTrainingSkill.address, .function = Fn(&TESAIForm::SetTrainingSkillEx),
     .covers = kSkillSetter, .assumed = true},
    {.site = TESAIForm_ClearList, .function = Fn(&TESAIForm::ClearEx), .covers = {0x53, 0x56, 0x89, 0xCE, 0x57},
     .assumed = true},  // push ebx ; push esi ; mov esi, ecx ; push edi
    {.site = TESAIForm_SaveData, .kind = Kind::Call, .function = Fn(&TESAIForm::SaveHidingDynamicCode),
     .covers = CallAt(TESAIForm_SaveData, WriteSubrecord.address)},

    // 9 to 15: books. Row 11 jumps over the editor's 14 bytes (mov ax, [esi+0DCh];
    // mov [edi+0DCh], ax): from 0x5170AC it relies on ESI and EDI only, which the
    // stub gives back with every other register. Row 12's call pops its two
    // arguments, as 0x495540 does.
    {.site = TESObjectBOOK_GetTeachesSkill, .function = Fn(&TESObjectBOOK::GetTeachesSkillEx),
     .covers = kTeachesSkillGetter, .assumed = true},
    {.site = TESObjectBOOK_SetTeachesSkill, .function = Fn(&TESObjectBOOK::SetTeachesSkillEx),
     .covers = kSkillSetter, .assumed = true},
    {.site = TESObjectBOOK_Copy, .handler = CopyBook, .continuation = TESObjectBOOK_CopyGoOn,
     .covers = {0x66, 0x8B, 0x86, 0xDC, 0x00, 0x00, 0x00, 0x66, 0x89, 0x87, 0xDC, 0x00, 0x00, 0x00},
     .assumed = true},  // mov ax, [esi+0DCh] ; mov [edi+0DCh], ax
    {.site = TESObjectBOOK_SaveData, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::SaveHidingDynamicCode),
     .covers = CallAt(TESObjectBOOK_SaveData, BookDataCall.address)},
    {.site = TESObjectBOOK_LoadedBook, .kind = Kind::Bytes, .bytes = {0x8B, 0xCE}, .covers = {0x8B, 0xC6},
     .assumed = true},  // mov ecx, esi (the book) over mov eax, esi
    {.site = TESObjectBOOK_CheckSkill, .kind = Kind::Call, .function = Fn(&TESObjectBOOK::ValidateTeachesSkill),
     .room = kStretch, .covers = kBookSkillCheck, .assumed = true},
    {.site = TESObjectBOOK_VirtualSlot, .kind = Kind::Dword, .function = Fn(&TESObjectBOOK::ClearReferencesEx),
     .holds = BookVirtualBase.address},

    // 16, 17: skill records. Row 16 is entered by a jump with the skill in ECX and
    // the caller's return address on top: the function ends the save itself.
    {.site = TESSkill_SaveEnd, .function = Fn(&TESSkillEx::SaveAdditionalFormChunks),
     .covers = CallAt(TESSkill_SaveEnd, TESForm_FinishSave.address), .assumed = true},
    {.site = TESSkill_LoadCompare, .handler = LoadFormChunk, .continuation = TESSkill_LoadCompareGoOn,
     .replay = {0x3D, 0x45, 0x4E, 0x41, 0x4D}, .assumed = true},  // cmp eax, "ENAM"
    {.site = ByteAt40C19D, .kind = Kind::Bytes, .bytes = {0x07}, .covers = {0x06}, .assumed = true},  // mov eax, 6

    // 19 to 24: the Skill dialog. Row 19's call may change EAX, ECX, EDX and the
    // flags: the 32 no-ops after it lead to the command's ret. Rows 20 and 21 are
    // members that remove their one argument. Rows 22 and 23 leave the combo and
    // the flags pushed (the NPC's 1, the book's 0) for their callers to remove.
    // Row 24 ends the list's function as its epilogue does: pop esi, ebx, ebp;
    // add esp, 8; a plain ret (its caller removes the list view).
    {.site = SkillDialogOpening, .kind = Kind::Call, .function = Fn(&TESSkillEx::OpenDialog), .room = kStretch,
     .covers = kSkillDialogOpening, .assumed = true},
    {.site = TESSkill_SetInDialog, .function = Fn(&TESSkillEx::SetInDialogEx), .covers = kDialogSlot,
     .assumed = true},
    {.site = TESSkill_GetFromDialog, .function = Fn(&TESSkillEx::GetFromDialogEx), .covers = kDialogSlot,
     .assumed = true},
    {.site = kSkillComboFills[0], .kind = Kind::Call, .function = Fn(&FillSkillCombo),
     .covers = CallAt(NPCSkillComboFill, SkillComboFiller), .assumed = true},
    {.site = kSkillComboFills[1], .kind = Kind::Call, .function = Fn(&FillSkillCombo),
     .covers = CallAt(BookSkillComboFill, SkillComboFiller), .assumed = true},
    {.site = SkillListFill, .handler = FillSkillListOfEbp, .continuation = kLeave,
     .epilogue = {0x5E, 0x5B, 0x5D, 0x83, 0xC4, 0x08, 0xC3}, .covers = {0x8B, 0x1D, 0x64, 0xE0, 0xA0, 0x00},
     .assumed = true},  // mov ebx, [data handler]

    // The other plugin's routine, from its module's base: it takes no arguments and
    // returns with a plain ret; its caller relies on every register.
    {.site = kPeerRoutineOffset, .handler = RunUpdateExtraSkills, .continuation = kLeave, .epilogue = {0xC3},
     .covers = {0x50, 0x51, 0x52, 0x53, 0x55}, .assumed = true},  // push eax, ecx, edx, ebx, ebp
};
static_assert(std::size(kRows) == 25);
constexpr size_t kEditorRows = 24;

}  // namespace

std::span<const Row> Rows() { return kRows; }

Parts Prepare(Patch::Table& table) {
    // The other plugin's routine from its module's base; without the module the
    // site is 0 and the row is skipped. Kept for the stub made from it.
    static Row peer;
    peer = kRows[kEditorRows];
    const auto base = reinterpret_cast<uint32_t>(Ovarix::ModuleHandle());
    peer.site = base ? base + peer.site : 0;
    const Patch::Table::Part editor = table.Add(kRows, kEditorRows);
    return {editor, table.Add(&peer, 1)};
}

}  // namespace EditorHooks

void InstallEditorHooks(Patch::Table& table, Patch::Table::Part rows) { table.Write(rows); }

void InitShortCodes(Patch::Table& table, Patch::Table::Part peer) {
    ResetShortCodeTable();
    table.Write(peer);
}

}  // namespace ZEL::XSkills
