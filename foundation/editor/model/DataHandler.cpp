/*
 * Reaches the editor's data handler and its skill forms in place: index 3 lies 0x1E0 bytes into
 * skillForms, 21 or more gives null.
 */
#include "model/DataHandler.h"

#include "host/EditorAddresses.h"

DataHandler* DataHandler::GetSingleton() { return *EditorHost::DataHandlerInstance; }

TESSkill* DataHandler::SkillForm(uint32_t index) {
    return index < ActorValueCode::SkillCount ? reinterpret_cast<TESSkill*>(skillForms + kSkillFormStride * index)
                                              : nullptr;
}
