// The editor's run-time type cast (0x88DC0C) over the simulator's editor forms:
// every form is a TESForm; a book is a TESObjectBOOK; an NPC a TESNPC whose AI
// part (+0x9C) is its TESAIForm, which casts back to the NPC.
#include <cstddef>

#include "editor/EditorForms.h"
#include "fakes/GameDataInternals.h"
#include "host/EditorAddresses.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::Editor::Layout;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

namespace {

const void* Descriptor(const Host::Global<TypeDescriptor>& global) { return global.get(); }

// The editor form the object is, or whose AI part it is (then `aiPart`).
Layout::Form* Known(void* object, bool& aiPart) {
    for (const HostSim::Editor::Forms::Made& made : HostSim::Editor::Forms::All()) {
        if (made.form == object) {
            aiPart = false;
            return made.form;
        }
        if (made.form->type == FormType::NPC && &reinterpret_cast<Layout::NPC*>(made.form)->ai == object) {
            aiPart = true;
            return made.form;
        }
    }
    return nullptr;
}

}  // namespace

extern "C" void* __cdecl EditorFake_DynamicCast(void* object, int32_t, const void* from, const void* to, int32_t) {
    Record("DynamicCast", object, {Word(from), Word(to)});
    bool aiPart = false;
    Layout::Form* form = object ? Known(object, aiPart) : nullptr;
    if (!form) return nullptr;
    const bool npc = form->type == FormType::NPC;
    const bool isOfFrom = aiPart ? from == Descriptor(EditorHost::TypeDescriptor_TESAIForm)
                                 : from == Descriptor(EditorHost::TypeDescriptor_TESForm) ||
                                           (npc && from == Descriptor(EditorHost::TypeDescriptor_TESNPC)) ||
                                           (form->type == FormType::Book &&
                                            from == Descriptor(EditorHost::TypeDescriptor_TESObjectBOOK));
    if (!isOfFrom) return nullptr;
    if (to == Descriptor(EditorHost::TypeDescriptor_TESForm)) return form;
    if (to == Descriptor(EditorHost::TypeDescriptor_TESNPC)) return npc ? form : nullptr;
    if (to == Descriptor(EditorHost::TypeDescriptor_TESObjectBOOK)) return form->type == FormType::Book ? form : nullptr;
    if (to == Descriptor(EditorHost::TypeDescriptor_TESAIForm))
        return npc ? static_cast<void*>(&reinterpret_cast<Layout::NPC*>(form)->ai) : nullptr;
    return nullptr;
}
