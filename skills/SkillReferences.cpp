/*
 * Keeps a list of ref records for each skill form, naming the books and NPCs that teach it. The
 * lists are read from XRDT and XRID subrecords while a plugin file loads, and written back as XRID
 * subrecords when the skill is saved. After linking they are applied by setting each book's taught
 * skill or each NPC's training skill to the skill's actor value. The map owns the lists, which
 * live on the submodule heap, and ClearRefRecords frees all of them along with their records.
 */
#include "SkillReferences.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "host/GameDataConstants.h"
#include "host/SubmoduleHeap.h"
#include "log/ModuleLog.h"
#include "model/ModFile.h"
#include "model/TESNPC.h"
#include "model/TESObjectBOOK.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

constexpr uint32_t kXRID = 0x44495258;  // "XRID" as the host reads the four characters
constexpr uint32_t kXRDT = 0x54445258;  // "XRDT"
// Only the first four bytes of a subrecord are read or written, which is one form id or one data
// word.
constexpr uint32_t kSubrecordData = 4;

// Each list and each record in it is owned here until ClearRefRecords runs.
std::map<TESSkill*, RefRecordList*> g_refRecords;
// An XRDT word waits here until the next XRID completes the record. It is reset after every add,
// so an XRID with no XRDT before it gets data 0.
RefRecord g_pending{0, 0};

// The host copies a subrecord's data without being told a size; a subrecord's
// length has 16 bits. Off the host thread's stack, which is not the program's to fill.
uint8_t g_chunk[0xFFFF];

// The current subrecord's first four bytes; a shorter one's rest reads as 0.
uint32_t ChunkWord(ModFile* file) {
    std::memset(g_chunk, 0, kSubrecordData);
    file->GetChunkData(g_chunk);
    uint32_t word;
    std::memcpy(&word, g_chunk, kSubrecordData);
    return word;
}

void* AsPointer(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

void LogReferencingForm(const char* function, TESForm* form) {
    LOG(LogLevel::Debug, function, "Referencing form %08X w/ formID %08X and formFlags %08X",
        reinterpret_cast<uint32_t>(form), form->formID, form->flags);
}

}  // namespace

// Works on a copy, so the caller's value is left unresolved.
bool IsValidSkill(uint32_t value) { return ResolveSkillActorValue(&value); }

namespace TESSkillEx {

std::map<TESSkill*, RefRecordList*>& RefRecordMap() { return g_refRecords; }

// A skill without a list gives null when create is false; with create true a list is allocated and
// stored.
RefRecordList* GetRefRecordList(TESSkill* skill, bool create) {
    auto found = g_refRecords.find(skill);
    if (found != g_refRecords.end()) return found->second;
    if (!create) return nullptr;
    auto* list = new (SubmoduleHeap::Allocate(sizeof(RefRecordList))) RefRecordList();
    g_refRecords[skill] = list;
    return list;
}

void AddRefRecord(TESSkill* skill, const RefRecord* record) {
    // The record is copied so the caller can reuse its own. PushFront keeps the newest first, so a
    // list is walked in the reverse of file order.
    GetRefRecordList(skill, true)->PushFront(new RefRecord(*record));
}

void ClearRefRecords() {
    for (auto& [skill, list] : g_refRecords) {
        // Records were made with new and the list on the submodule heap; each is emptied before
        // its memory is freed.
        for (RefRecord* record : *list) delete record;
        list->RemoveAll();
        SubmoduleHeap::Free(list);
    }
    g_refRecords.clear();
    // A pending XRDT from a cleared load cannot join the next load's first XRID.
    g_pending = {0, 0};
}

void LoadAdditionalFormChunk(TESSkill* skill, uint32_t subrecordType, ModFile* file) {
    // Any other subrecord type is ignored.
    if (subrecordType == kXRDT) {
        g_pending.data = ChunkWord(file);
    } else if (subrecordType == kXRID) {
        g_pending.formId = ChunkWord(file);
        AddRefRecord(skill, &g_pending);
        g_pending = {0, 0};
    }
}

void __thiscall SaveAdditionalFormChunks(TESSkill* skill) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::SaveAdditionalFormChunks";
    LOG(LogLevel::Debug, kFunction, "TESSkillEx::SaveAdditionalFormChunks() for <%p>", skill);
    g_log->Indent();
    LOG(LogLevel::Debug, kFunction, "FormID=%p, EditorID=%s", AsPointer(skill->formID), skill->GetEditorID());
    uint32_t actorValue = skill->actorValue;
    std::vector<ExtraSkill*> extras;
    // A value that does not resolve leaves no ExtraSkills, so only FinishSave runs.
    if (ResolveSkillActorValue(&actorValue)) extras = ExtraSkillsOn(actorValue);
    std::vector<TESForm*> written;  // a form that two ExtraSkills name goes in once
    for (ExtraSkill* extra : extras) {
        LOG(LogLevel::Debug, kFunction, "ExtraSkill %p for %08X", extra, actorValue);
        g_log->Indent();
        for (TESForm* form : extra->references) {
            if (std::find(written.begin(), written.end(), form) != written.end()) continue;
            written.push_back(form);
            LogReferencingForm(kFunction, form);
            // Deleted forms and types other than books and NPCs are logged and skipped. No XRDT is
            // written, so records loaded back carry data 0.
            if (form->flags & FormFlag::Deleted) {
                LOG(LogLevel::Debug, kFunction, "\tMarked as deleted and will not be added to the record");
            } else if (form->typeID == FormType::Book || form->typeID == FormType::NPC) {
                ModFile::WriteSubrecord(kXRID, &form->formID, kSubrecordData);
            } else {
                LOG(LogLevel::Debug, kFunction, "\tUnknown form type '%02X'", form->typeID);
            }
        }
        g_log->Outdent();
    }
    g_log->Outdent();
    // Runs in every case, after the XRID subrecords.
    skill->FinishSave();
}

void ApplyRefRecords(TESSkill* skill, ModFile* file) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::ApplyRefRecords";
    RefRecordList* list = GetRefRecordList(skill, false);
    // With no file given, the skill's own file is used; with neither a file nor a list, nothing is
    // applied.
    if (!file) file = skill->GetFile();
    if (!list || !file) return;
    int count = 0;
    for (RefRecord* record : *list) count += record != nullptr;
    LOG(LogLevel::Debug, kFunction, "Found ref record list /w %d records", count);
    g_log->Indent();
    for (RefRecord* record : *list) {
        // The record keeps the file's id: applied again after a reload, it is
        // resolved again against the file.
        uint32_t formID = record->formId;
        ModFile::ResolveFormID(&formID, file);
        TESForm* form = TESForm::LookupByID(formID);
        // An id that no loaded form has is skipped.
        if (!form) continue;
        LogReferencingForm(kFunction, form);
        g_log->Indent();
        // The value written is the skill's current actor value, so this runs after linking has set
        // it.
        if (MayApplyToForm(form)) ApplyToForm(form, skill->actorValue);
        g_log->Outdent();
    }
    g_log->Outdent();
}

// Only books and NPCs change; other types are logged.
void ApplyToForm(TESForm* form, uint32_t value) {
    if (form->typeID == FormType::Book) {
        if (auto* book = ::TESObjectBOOK::FromForm(form)) TESObjectBOOK::SetTeachesSkillEx(book, value);
    } else if (form->typeID == FormType::NPC) {
        if (TESNPC* npc = TESNPC::FromForm(form)) npc->aiForm.SetTrainingSkill(value);
    } else {
        LOG(LogLevel::Debug, "ZEL::XSkills::TESSkillEx::ApplyToForm", "Unknown formType %d", form->typeID);
    }
}

}  // namespace TESSkillEx

}  // namespace ZEL::XSkills
