/*
 * Lays a fixed set of quests, scripts, scripted bases, references and menu forms that the quest
 * commands read, and answers the queries over them. Each form is made on the simulated heap,
 * registered under the main file with its local id, made nameable by console lines, and given a
 * class for the run-time cast. Forms with a script also get their scriptable part recorded for
 * that cast. Lists follow the host's shape: the first item sits in the embedded head and later
 * items in separate nodes. The queries only read what Lay laid, so Lay must run first.
 */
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
                  kWeaponType = 0x19, kStaticType = 0x1C, kDoorType = 0x18;

constexpr uint8_t kRunning = 0x01, kCompleted = 0x02;

// The simulator's own view of the laid state. Quests are kept in the order they were laid, which
// is the order Completed reports; the other fields are the forms that the menu and marker queries
// hand back.
struct State {
    std::vector<Layout::Quest*> quests;
    const void* selectedClass = nullptr;
    const void* highlightedClass = nullptr;
    const void* baseItem = nullptr;
    std::vector<const void*> markers;
} g_state;

// Makes and registers a form of layout T, which must start with its Form member. Setting the class
// and any scriptable part is left to the caller.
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

// Declared here because AddQuest, above its definition, links each quest into the data handler's
// list.
void Append(GameData::Layout::ListNode& head, void* item);

Layout::Quest* AddQuest(uint32_t localId, Layout::Script* script, uint8_t flags) {
    auto* quest = Add<Layout::Quest>(kQuestType, localId);
    quest->scriptable.script = script ? &script->form : nullptr;
    quest->flags = flags;
    Forms::SetClass(quest, Forms::Class::Quest);
    // The cast to TESScriptableForm answers with this part, at offset 0x24, even when the quest
    // has no script.
    Forms::SetScriptablePart(quest, &quest->scriptable);
    g_state.quests.push_back(quest);
    Append(GameData::Handler().quests, quest);
    return quest;
}

// Lists as the host keeps them: the head embedded, further nodes apart.
void Append(GameData::Layout::ListNode& head, void* item) {
    // Only a head with neither an item nor a next takes the item itself. Otherwise the walk goes
    // to the last node and links a new one after it.
    if (!head.item && !head.next) {
        head.item = item;
        return;
    }
    GameData::Layout::ListNode* last = &head;
    while (last->next) last = last->next;
    last->next = GameData::New<GameData::Layout::ListNode>();
    last->next->item = item;
}

// A stage of kind 0 or 1 whose items carry these marks; no marks: an empty item list.
void AddStage(Layout::Quest* quest, uint8_t kind, std::initializer_list<uint8_t> marks) {
    auto* stage = GameData::New<Layout::Stage>();
    // Stage indexes count up by ten from 10: the walk adds ten for each node with an item, so a
    // quest's third stage gets 30.
    uint8_t index = 10;
    for (auto* node = &quest->stages; node && node->item; node = node->next) index += 10;
    stage->index = index;
    stage->kind = kind;
    for (uint8_t mark : marks) {
        auto* item = GameData::New<Layout::StageItem>();
        item->marked = mark;
        Append(stage->items, item);
    }
    Append(quest->stages, stage);
}

void AddTarget(Reference* target, Reference* door) {
    auto* made = GameData::New<Layout::Target>();
    made->target = target;
    made->door = door;
    Append(GameData::Player().questTargets, made);
}

Reference* AddReference(uint32_t localId, Form* base, uint32_t flags) {
    // The reference is placed in the player's current cell; its base and flags are set after it is
    // made.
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
// Handed out as const void*. Callers that need a Form cast back, which works because PlainForm
// starts with its Form.
const void* AddPlain(uint8_t type, uint32_t localId) {
    auto* form = Add<PlainForm>(type, localId);
    Forms::SetClass(form, Forms::Class::Form);
    return form;
}

}  // namespace

uint32_t IdOf(uint32_t localId) { return GameData::LoadedID(kMainFile, localId); }

// Compares the address against every laid quest, so any other form, or null, gives null.
Layout::Quest* Find(const void* form) {
    auto it = std::find(g_state.quests.begin(), g_state.quests.end(), form);
    return it == g_state.quests.end() ? nullptr : *it;
}
// The player holds a Form*, and a quest's Form is its first member, so both name the same address;
// the cast here and the store in SetActive rely on that.
Layout::Quest* Active() { return reinterpret_cast<Layout::Quest*>(GameData::Player().activeQuest); }
void SetActive(Layout::Quest* quest) { GameData::Player().activeQuest = quest ? &quest->form : nullptr; }
bool IsCompleted(const Layout::Quest* quest) { return quest->flags & kCompleted; }
// Only bit 0x02 changes and the running bit stays: flags 0x03 with false become 0x01.
void SetCompleted(Layout::Quest* quest, bool completed) {
    quest->flags = completed ? quest->flags | kCompleted : quest->flags & ~kCompleted;
}
// Right after Lay, this gives 000D01 and 000D06, the two quests laid with the completed bit.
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
    // Empties the quest list and menu state first, so a second Lay does not keep the quests of the
    // first.
    g_state = State{};
    Layout::Script* mq01 = AddScript(0x000E01);
    Layout::Script* mq02 = AddScript(0x000E02);
    Layout::Script* chestScript = AddScript(0x000E03);
    AddQuest(0x000D01, mq01, kCompleted);
    Layout::Quest* markedFirst = AddQuest(0x000D02, mq02, kRunning);  // marked, then a kind-1 stage with an item
    AddStage(markedFirst, 0, {1});
    AddStage(markedFirst, 1, {0});
    AddQuest(0x000D03, nullptr, 0);
    Layout::Quest* markedLast = AddQuest(0x000D04, nullptr, kRunning);  // the kind-1 stage first
    AddStage(markedLast, 1, {0});
    AddStage(markedLast, 0, {1});
    AddStage(AddQuest(0x000D05, nullptr, kRunning), 1, {0, 0});  // nothing marked
    AddQuest(0x000D06, nullptr, kRunning | kCompleted);           // no stages
    Layout::Quest* emptyItems = AddQuest(0x000D07, nullptr, kRunning);
    AddStage(emptyItems, 0, {1});
    AddStage(emptyItems, 1, {});  // its list's head, with no item, still counts

    auto* chest = Add<Layout::ScriptedBase>(kActivatorType, 0x000D10);
    chest->scriptable.script = &chestScript->form;
    Forms::SetClass(chest, Forms::Class::Form);
    Forms::SetScriptablePart(chest, &chest->scriptable);
    auto* rock = Add<Layout::ScriptedBase>(kStaticType, 0x000D11);
    // No scriptable part is recorded for the rock, so its cast to TESScriptableForm gives null.
    Forms::SetClass(rock, Forms::Class::Form);  // no scriptable part
    Reference* chestRef = AddReference(0x000D20, &chest->form, 0);
    AddReference(0x000D21, &chest->form, 0x4000);
    Reference* rockRef = AddReference(0x000D22, &rock->form, 0);
    auto* doorBase = AddPlain(kDoorType, 0x000D5F);
    // Both doors are references of the same door base.
    Reference* door = AddReference(0x000D60, static_cast<Form*>(const_cast<void*>(doorBase)), 0);
    Reference* farDoor = AddReference(0x000D61, static_cast<Form*>(const_cast<void*>(doorBase)), 0);
    GameData::LinkDoors(door, farDoor);
    AddTarget(chestRef, door);  // the player's targets, read only while a quest is active
    AddTarget(rockRef, nullptr);

    g_state.selectedClass = AddPlain(kClassType, 0x000D30);
    g_state.highlightedClass = AddPlain(kClassType, 0x000D31);
    g_state.baseItem = AddPlain(kWeaponType, 0x000D40);
    auto* markerBase = AddPlain(kStaticType, 0x000D4F);
    for (uint32_t localId : {0x000D50u, 0x000D51u})
        g_state.markers.push_back(AddReference(localId, static_cast<Form*>(const_cast<void*>(markerBase)), 0));
}

}  // namespace HostSim::Quests
