#include "fakes/Quests.h"

#include <algorithm>

#include "extender/ScriptData.h"
#include "fakes/GameDataInternals.h"
#include "fakes/RTTICast.h"

namespace HostSim::Quests {
namespace {

using GameData::Layout::Form;
using GameData::Layout::Reference;

const char kMainFile[] = "Oblivion.esm";
// Form types as the simulator gives them.
constexpr uint8_t kScriptType = 0x13, kQuestType = 0x2F, kActivatorType = 0x17, kClassType = 0x07,
                  kWeaponType = 0x19, kStaticType = 0x1C;

struct State {
    std::vector<Layout::Quest*> quests;
    Layout::Quest* active = nullptr;
    std::vector<const Layout::Quest*> completed;
    const void* selectedClass = nullptr;
    const void* highlightedClass = nullptr;
    const void* baseItem = nullptr;
    std::vector<const void*> markers;
} g_state;

template <typename T>
T* Add(uint8_t type, uint32_t localId) {
    T* form = GameData::New<T>();
    GameData::RegisterForm(&form->form, type, GameData::AddFile(kMainFile), localId);
    ScriptData::RegisterForm(form->form.id, form);  // a console line can name it
    return form;
}

Layout::Script* AddScript(uint32_t localId) {
    auto* script = Add<Layout::Script>(kScriptType, localId);
    Forms::SetClass(script, Forms::Class::Script);
    return script;
}

Layout::Quest* AddQuest(uint32_t localId, Layout::Script* script) {
    auto* quest = Add<Layout::Quest>(kQuestType, localId);
    quest->scriptable.script = script ? &script->form : nullptr;
    Forms::SetClass(quest, Forms::Class::Quest);
    Forms::SetScriptablePart(quest, &quest->scriptable);
    g_state.quests.push_back(quest);
    return quest;
}

Reference* AddReference(uint32_t localId, Form* base, uint32_t flags) {
    Reference* ref = GameData::AddReference(kMainFile, localId, GameData::Player().ref.cell);
    ref->base = base;
    ref->form.flags = flags;
    ScriptData::RegisterForm(ref->form.id, ref);
    Forms::SetClass(ref, Forms::Class::Form);
    return ref;
}

// A form of some kind that is only ever handed back as a result.
struct PlainForm {
    Form form;
    uint8_t bytes10[0x20];
};
const void* AddPlain(uint8_t type, uint32_t localId) {
    auto* form = Add<PlainForm>(type, localId);
    Forms::SetClass(form, Forms::Class::Form);
    return form;
}

}  // namespace

uint32_t IdOf(uint32_t localId) { return GameData::LoadedID(kMainFile, localId); }

Layout::Quest* Find(const void* form) {
    auto it = std::find(g_state.quests.begin(), g_state.quests.end(), form);
    return it == g_state.quests.end() ? nullptr : *it;
}
Layout::Quest* Active() { return g_state.active; }
void SetActive(Layout::Quest* quest) { g_state.active = quest; }
bool IsCompleted(const Layout::Quest* quest) {
    return std::find(g_state.completed.begin(), g_state.completed.end(), quest) != g_state.completed.end();
}
void SetCompleted(Layout::Quest* quest, bool completed) {
    auto& list = g_state.completed;
    list.erase(std::remove(list.begin(), list.end(), quest), list.end());
    if (completed) list.push_back(quest);
}
std::vector<const void*> Completed() {
    std::vector<const void*> out;
    for (const Layout::Quest* quest : g_state.quests)
        if (IsCompleted(quest)) out.push_back(quest);
    return out;
}
const void* SelectedClass() { return g_state.selectedClass; }
const void* HighlightedClass() { return g_state.highlightedClass; }
const void* EnchantmentBaseItem() { return g_state.baseItem; }
std::vector<const void*> MapMarkers() { return g_state.markers; }

void Lay() {
    g_state = State{};
    Layout::Script* mq01 = AddScript(0x000E01);
    Layout::Script* mq02 = AddScript(0x000E02);
    Layout::Script* chestScript = AddScript(0x000E03);
    SetCompleted(AddQuest(0x000D01, mq01), true);
    AddQuest(0x000D02, mq02);
    AddQuest(0x000D03, nullptr);

    auto* chest = Add<Layout::ScriptedBase>(kActivatorType, 0x000D10);
    chest->scriptable.script = &chestScript->form;
    Forms::SetClass(chest, Forms::Class::Form);
    Forms::SetScriptablePart(chest, &chest->scriptable);
    auto* rock = Add<Layout::ScriptedBase>(kStaticType, 0x000D11);
    Forms::SetClass(rock, Forms::Class::Form);  // no scriptable part
    AddReference(0x000D20, &chest->form, 0);
    AddReference(0x000D21, &chest->form, 0x4000);
    AddReference(0x000D22, &rock->form, 0);

    g_state.selectedClass = AddPlain(kClassType, 0x000D30);
    g_state.highlightedClass = AddPlain(kClassType, 0x000D31);
    g_state.baseItem = AddPlain(kWeaponType, 0x000D40);
    auto* markerBase = AddPlain(kStaticType, 0x000D4F);
    for (uint32_t localId : {0x000D50u, 0x000D51u})
        g_state.markers.push_back(AddReference(localId, static_cast<Form*>(const_cast<void*>(markerBase)), 0));
}

}  // namespace HostSim::Quests
