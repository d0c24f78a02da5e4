#include "SkillEditorIDs.h"

#include <cstring>
#include <new>

#include "PluginAPI.h"
#include "core/Submodule.h"
#include "host/GameAddresses.h"
#include "host/SubmoduleHeap.h"
#include "model/BSStringT.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

enum class Mode { Undecided, OwnTable, Messaging };

std::map<uint32_t, BSStringT*> g_editorIDs;
Mode g_mode = Mode::Undecided;
EditorIDRequest g_requests[kEditorIDRequests];
size_t g_requestIndex = 0;
uint32_t g_lastRequest = 0;

// Another plugin keeps editor IDs when a setter of neither the host nor this
// component stands in the form's own slot.
Mode DecideMode(TESSkill* skill) {
    const auto setter = reinterpret_cast<uint32_t>(skill->vtable->setEditorID);
    const bool ours = setter == Host::TESForm::SetEditorID.address ||
                      setter == reinterpret_cast<uint32_t>(&TESSkillEx::SetEditorIDEx);
    return ours ? Mode::OwnTable : Mode::Messaging;
}

void Dispatch(EditorIDRequest& request) {
    auto* messaging = g_interfaceMap ? static_cast<OBSE::MessagingInterface*>(g_interfaceMap->messaging) : nullptr;
    if (messaging && messaging->Dispatch)
        messaging->Dispatch(g_pluginHandle, kEditorIDMessage, &request, 0, nullptr);
    // An answer without its NUL is never read past the record.
    request.editorID[sizeof request.editorID - 1] = 0;
}

}  // namespace

std::map<uint32_t, BSStringT*>& SkillEditorIDMap() { return g_editorIDs; }

const char* RequestEditorID(uint32_t formID) {
    if (formID == 0) return "<INVALID>";
    EditorIDRequest* request = &g_requests[g_requestIndex];
    if (formID != g_lastRequest) {
        g_requestIndex = (g_requestIndex + 1) % kEditorIDRequests;
        g_lastRequest = formID;
        request = &g_requests[g_requestIndex];
        request->formID = formID;
        request->found = 0;
        // The whole text cleared, not its first byte only: an answer written without
        // its NUL then ends with itself, not with what an earlier answer left behind.
        std::memset(request->editorID, 0, sizeof request->editorID);
        Dispatch(*request);
    }
    return request->found ? request->editorID : "<NONE>";
}

namespace TESSkillEx {

const char* __thiscall GetEditorIDEx(TESSkill* skill) {
    if (g_mode == Mode::Undecided) g_mode = DecideMode(skill);
    if (g_mode == Mode::Messaging) return RequestEditorID(skill->formID);
    auto found = g_editorIDs.find(skill->formID);
    if (found == g_editorIDs.end() || !found->second->c_str()) return "";
    return found->second->c_str();
}

bool __thiscall SetEditorIDEx(TESSkill* skill, const char* editorID) {
    BSStringT*& entry = g_editorIDs[skill->formID];
    if (!entry) entry = new (SubmoduleHeap::Allocate(sizeof(BSStringT))) BSStringT();
    entry->Set(editorID, 0);
    return true;
}

}  // namespace TESSkillEx

}  // namespace ZEL::XSkills
