#pragma once
// The life of the skills around the host's data handler: extra skill forms
// collected as the host adds them, every skill linked once the host has linked
// its forms, the ref records applied again after a reload, and everything gone
// when the host clears its data. The game and the editor each have their own
// variants of these; the steps they share are below them.
#include <cstdint>

class ModFile;
struct TESForm;
struct TESSkill;

namespace ZEL::XSkills {

namespace TESSkillEx {
// A skill form the host adds while it loads plugin files (not a built-in one).
void AddToDataHandler(TESSkill* skill);
// Makes the skill's ExtraSkill: a built-in skill under its actor value, an extra
// skill under its token's form id with a dynamic code (in the game that code then
// stands in its actor-value field). False, with the reason logged, when it cannot
// be linked.
bool LinkFormEx(TESSkill* skill);

// The steps both variants share.
// AddToDataHandler's first ones: logged, a built-in form refused (false), a
// copy of a built-in skill's value cleared; the log is indented until Finish.
bool StartAddToDataHandler(TESSkill* skill);
// "Added": the form goes last in ExtraSkillList.
void FinishAddToDataHandler(TESSkill* skill);
// LinkFormEx's first ones: logged, a built-in value on an extra form cleared, a
// dynamic value resolved to its token's loaded id. The log stays indented; when
// no actor value is left, "Invalid actor value" is logged, the log outdented and
// actorValue is -1.
struct LinkStart {
    ModFile* file;
    bool builtin;
    uint32_t actorValue;
};
LinkStart StartLinkFormEx(TESSkill* skill);
// Logs why the skill is not linked and outdents; false.
bool RefuseLink(const char* why);
// LinkFormEx's last ones: the skill's ref records applied, "Linked"; true.
bool FinishLinkFormEx(TESSkill* skill, ModFile* file);
}  // namespace TESSkillEx

namespace Hooks {
// The host's add-form case of skill forms: true when the form was taken.
bool AddFormToDataHandler(TESForm* form);
void DataHandler_PostLink();
void DataHandler_PostReload();
void DataHandler_Clear();
// PostLink's steps both variants share: the 21 built-in skill forms linked, then
// ExtraSkillList's; linked is true.
void LinkEverySkill();
}  // namespace Hooks

}  // namespace ZEL::XSkills
