/*
 * Supplies the bodies that the host routines' remnants call at the extra skills' sites: each
 * records its call in the game-data journal, and a few act as well. LayTables builds the skill
 * forms' virtual table from the generic form table and fills the slot at 0xA44458. The data
 * handler's clearing checks where EBP points and then makes the data set forget its forms. The AI
 * list clearing returns nodes to the host heap, and a skill record's saving and reading go through
 * the byte buffers of SkillRecords.
 */
#include "fakes/SkillHost.h"

#include <cstring>

#include "fakes/GameDataInternals.h"
#include "fakes/Heap.h"
#include "fakes/SkillData.h"
#include "fakes/SkillRecords.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::GameData::Layout;
using HostSim::GameData::Problem;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

namespace HostSim::SkillHost {
namespace {

constexpr uint32_t kSlotA44458 = 0xA44458;
constexpr uint32_t kSlotA44458Function = 0x44E700;
// The clearing's body expects EBP at this offset from the data handler; any other value is
// reported as a problem.
constexpr uint32_t kFormListsOffset = 0x104;  // where the clearing points EBP
// The number of slots copied from the generic form table; the three replaced below (indices 4, 53
// and 54) all fall within them.
constexpr size_t kSkillTableSlots = 64;

// Stands in for slot 4 of the skill table and only records the form and its argument.
void __thiscall SkillSlot4(Layout::Form* form, uint32_t argument) { Record("TESSkill::Slot4", form, {argument}); }

}  // namespace

void LayTables() {
    auto* table = reinterpret_cast<void**>(kSkillTable);
    // The copy comes first so that the entries set below replace generic ones instead of being
    // overwritten; the offsets 0xD4 and 0xD8 land at 0xA54FD0 and 0xA54FD4, the editor-ID sites
    // that the start-up report checks.
    std::memcpy(table, GameData::FormTable(), kSkillTableSlots * sizeof(void*));
    table[0x10 / 4] = reinterpret_cast<void*>(&SkillSlot4);
    table[0xD4 / 4] = reinterpret_cast<void*>(kHostEditorIDGetter);
    table[0xD8 / 4] = reinterpret_cast<void*>(kHostEditorIDSetter);
    *reinterpret_cast<uint32_t*>(kSlotA44458) = kSlotA44458Function;
}

}  // namespace HostSim::SkillHost

namespace HostSim::GameData {
void* const* SkillTable() { return reinterpret_cast<void* const*>(SkillHost::kSkillTable); }
}  // namespace HostSim::GameData

extern "C" {

// The data handler.
void __cdecl HostFake_DataHandler_ClearBody(Layout::DataHandler* handler, const uint8_t* formLists) {
    // A mismatch is only reported; the clearing still records the call and forgets the forms.
    if (formLists != reinterpret_cast<const uint8_t*>(handler) + HostSim::SkillHost::kFormListsOffset)
        Problem("the data handler's clearing found EBP at %p, not at its form lists", formLists);
    Record("DataHandler::Clear", handler, {});
    HostSim::SkillData::ForgetForms();
}
void __cdecl HostFake_DataHandler_AfterLink(Layout::DataHandler* handler) {
    Record("DataHandler::AfterLink", handler, {});
}
// Always accepts the form; nothing is stored here.
bool __cdecl HostFake_DataHandler_AddOther(Layout::DataHandler* handler, Layout::Form* form) {
    Record("DataHandler::AddForm", handler, {form->id});
    return true;
}
bool __cdecl HostFake_DataHandler_AddSkill(Layout::DataHandler* handler, Layout::Form* form) {
    Record("DataHandler::AddSkill", handler, {form->id});
    return true;
}
void __cdecl HostFake_DataHandler_LinkBody(Layout::DataHandler* handler) {
    Record("DataHandler::LinkForms", handler, {});
}
// Only the low byte is journaled, because that is the flag byte the host's routine compares.
void __cdecl HostFake_DataHandler_ReloadBody(uint32_t flag) { Record("DataHandler::Reload", nullptr, {flag & 0xFF}); }

// The AI form's list: further nodes back to the host heap, the first entry cleared.
void __cdecl HostFake_TESAIForm_ClearList(Layout::AIForm* ai) {
    Record("TESAIForm::ClearList", ai, {});
    // The first entry lives inside the AI form itself, so only the nodes from listNext on are
    // freed; each node keeps its next pointer in its second word.
    auto* node = static_cast<uint32_t*>(ai->listNext);
    while (node) {
        auto* next = reinterpret_cast<uint32_t*>(node[1]);
        HostSim::Heap::Free(node);
        node = next;
    }
    ai->listItem = nullptr;
    ai->listNext = nullptr;
}

void __cdecl HostFake_Slot_A44458(void* object) { Record("Slot A44458", object, {}); }

// Skill records and names.
// The host's own subrecords of a skill record: its actor value.
void __cdecl HostFake_TESSkill_SaveSubrecords(Layout::Skill* skill) {
    Record("TESSkill::SaveSubrecords", skill, {});
    // The skill's actor value goes out as one four-byte INDX subrecord into the file being saved.
    HostSim::SkillRecords::Write(HostSim::SkillRecords::TypeOf("INDX"), &skill->actorValue, 4);
}
void __cdecl HostFake_TESSkill_ReadENAM(Layout::Skill* skill) { Record("TESSkill::ReadENAM", skill, {}); }
uint32_t __cdecl HostFake_ModFile_NextSubrecord(Layout::ModFile* file) {
    Record("ModFile::NextSubrecord", nullptr, {Word(file)});
    // Returns 0 once the record has no whole header left, which ends the loader's reading.
    return HostSim::SkillRecords::TakeSubrecord();
}
const char* __cdecl HostFake_ActorValue_Description(uint32_t actorValue) {
    Record("ActorValue::Description", nullptr, {actorValue});
    return "an actor value of the host";
}

}  // extern "C"
