#pragma once
// The editor side of the extra skills. The game's sources it shares (skills/)
// are compiled for it against the editor's model; what the editor does
// differently, and what only the editor has, is declared here.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "patch/PatchTable.h"

struct TESSkill;
struct TESAIForm;
struct TESObjectBOOK;

namespace ZEL::Ovarix {
struct AVTokenMap;
// The other plugin's token map in its editor module, or null when the plugin is
// not installed. Logs the map whenever its size differs from the size last logged.
AVTokenMap* GetAVTokenMap();
}  // namespace ZEL::Ovarix

namespace ZEL::XSkills {

class ExtraSkill;

// Started by the editor's init sequence: with the other plugin's editor module
// installed and bEnabled on, the command overrides, the editor's patches and the
// other plugin's routine.
void Initialize();
// The editor's patch table, rows 1 to 24, as EditorHooks::Prepare checked them.
void InstallEditorHooks(Patch::Table& table, Patch::Table::Part rows);
// The ShortCodeTable reset; the other plugin's routine at its module + 0x2F068
// made to bring the extra skills in step with its tokens instead.
void InitShortCodes(Patch::Table& table, Patch::Table::Part peer);
// Codes of tokens that left the skill group freed with their ExtraSkills; every
// skill token without a code given an ExtraSkill of its own.
void UpdateExtraSkills();
// Logs the actor value and the ExtraSkill it has; changes nothing.
void ResetExtraSkill(uint32_t actorValue);

// The ExtraSkills that a second skill form on the same token displaced from
// ExtraSkillMap: kept for their references until the next clear.
std::vector<ExtraSkill*>& DisplacedExtraSkills();
// The ExtraSkill goes into ExtraSkillMap under its actor value; one already there is displaced.
void PutInExtraSkillMap(ExtraSkill* skill);

namespace TESAIForm {
// The AI data's save at 0x48CA6E (the AI form in ECX; the three pushed arguments
// stay for the editor's caller): "AIDT", the 12 bytes from +4, with 0 in place of
// a dynamic code.
void __thiscall SaveHidingDynamicCode(::TESAIForm* ai);
}  // namespace TESAIForm

namespace TESObjectBOOK {
// The books' virtual slot at 0x954520: the book leaves its extra skill's
// references, then the editor's own function of the slot runs.
void __thiscall ClearReferencesEx(::TESObjectBOOK* book);
}  // namespace TESObjectBOOK

// The Skill dialog (SkillDialog.cpp).
namespace TESSkillEx {
// In place of the editor's opening (0x41A4E0): the open one activated, or one
// made from the submodule's template 161 under the editor's dialog procedure.
void OpenDialog();
// The skill form's dialog fill (0x4EC5D0) and read-back (0x4EC790); each removes its argument.
void __thiscall SetInDialogEx(TESSkill* skill, HWND dialog);
void __thiscall GetFromDialogEx(TESSkill* skill, HWND dialog);
}  // namespace TESSkillEx
// The 21 built-in skill forms, then ExtraSkillList's, into the list view.
void FillSkillList(HWND listView);
// flags bit 0: " NONE " (-1) first; bit 1: no built-in skills; then the other
// plugin's skill tokens. The caller removes its arguments.
void __cdecl FillSkillCombo(HWND combo, uint32_t flags);

}  // namespace ZEL::XSkills
