#pragma once
// The skill forms' editor IDs, which the game keeps none of, when bUseEditorIDs
// is on: the getter and setter put into the skill forms' virtual table. The IDs
// come from the component's own table, filled by the setter, or, when another
// plugin keeps editor IDs (its setter stood in the slot at the first request),
// from that plugin's answer to a message.
#include <cstddef>
#include <cstdint>
#include <map>

class BSStringT;
struct TESSkill;

namespace ZEL::XSkills {

// What a request hands the answering plugin, which fills it during the dispatch.
struct EditorIDRequest {
    uint32_t formID;     // +0x00 the form asked about
    uint8_t found;       // +0x04 non-zero when editorID holds the answer
    char editorID[515];  // +0x05 NUL-terminated
};
static_assert(offsetof(EditorIDRequest, found) == 4);
static_assert(offsetof(EditorIDRequest, editorID) == 5);
static_assert(sizeof(EditorIDRequest) == 520);

// The message type: the characters E, D, I, D as a big-endian constant.
constexpr uint32_t kEditorIDMessage = 0x45444944;
constexpr size_t kEditorIDRequests = 256;

// The editor IDs the setter was given, by form id; the strings are the host
// heap's and never freed.
std::map<uint32_t, BSStringT*>& SkillEditorIDMap();

// "<INVALID>" for 0; the same form as the last request answers from the same
// record, without a message; else the next of the 256 records is sent to every
// listening plugin. The answer, or "<NONE>" when none came; it stays valid until
// 256 requests for other forms have reused the record.
const char* RequestEditorID(uint32_t formID);

namespace TESSkillEx {
const char* __thiscall GetEditorIDEx(TESSkill* skill);
// Always true.
bool __thiscall SetEditorIDEx(TESSkill* skill, const char* editorID);
}  // namespace TESSkillEx

}  // namespace ZEL::XSkills
