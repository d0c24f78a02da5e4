/*
 * Builds the simulated editor's forms in zeroed blocks this file owns, registers each one with the
 * shared GameData registry, and records it in a list that Knows, Tokens, TokenName and
 * SetActiveFile walk. Reset must run first: it empties the registry and every list, adds the two
 * plugin files, fills the data handler's built-in skills and makes the sample book, NPC and
 * tokens. Each form points at a slot table built once at start-up, so calls through its slots land
 * on the functions set there. Texts live in owned strings, so the char pointers that forms hold
 * stay valid until the next Reset.
 */
#include "editor/EditorForms.h"

#include <windows.h>

#include <memory>

#include "editor/EditorSkillTable.h"
#include "fakes/GameData.h"
#include "fakes/GameDataInternals.h"
#include "host/GameDataConstants.h"

extern "C" const char* __cdecl HostFake_ActorValue_GetName(uint32_t actorValue);

namespace HostSim::Editor::Forms {
namespace {

using GameData::Record;

constexpr uint32_t kFirstSkillFormID = 0x100;  // the built-in skill forms: 0x100 + index
const char kMainFile[] = "Oblivion.esm";
const char kValuesFile[] = "Extra Values.esp";

Layout::DataHandler g_handler;
std::vector<Made> g_made;
// Each block is its own allocation, so growing the vector moves only the owners, and form
// addresses held by the registry stay fixed until Reset.
std::vector<std::unique_ptr<uint8_t[]>> g_storage;
// Strings sit behind pointers for the same reason: a short string moved along with its vector
// would change its c_str address.
std::vector<std::unique_ptr<std::string>> g_texts;
std::string g_activeFile;

const char* Keep(const std::string& text) {
    g_texts.push_back(std::make_unique<std::string>(text));
    return g_texts.back()->c_str();
}

template <typename T>
T* NewObject() {
    g_storage.push_back(std::make_unique<uint8_t[]>(sizeof(T)));
    // Zero-filled, so every field the maker does not set starts as 0 or null.
    std::memset(g_storage.back().get(), 0, sizeof(T));
    return reinterpret_cast<T*>(g_storage.back().get());
}

// The forms' virtual functions the editor and the program call.
const char* __thiscall EditorID(Layout::Form* form) { return form->editorID ? form->editorID : ""; }
void __thiscall SkillClear(Layout::Skill* skill, uint32_t argument) { Record("TESSkill::Clear", skill, {argument}); }
void __thiscall PerkFill(Layout::PerkText* perk, HWND dialog) {
    Record("PerkText::SetInDialog", perk, {reinterpret_cast<uint32_t>(dialog)});
    // Each perk writes its text into its own control, set in ShapeSkill; a null text shows as
    // empty.
    SetDlgItemTextA(dialog, static_cast<int>(perk->controlId), perk->text ? perk->text : "");
}
void __thiscall PerkRead(Layout::PerkText* perk, HWND dialog) {
    Record("PerkText::GetFromDialog", perk, {reinterpret_cast<uint32_t>(dialog)});
    char text[1024] = {};
    GetDlgItemTextA(dialog, static_cast<int>(perk->controlId), text, sizeof text);
    // A kept copy replaces the pointer, so the text outlives the local buffer.
    perk->text = Keep(text);
}

struct Table {
    void* slots[Layout::Slot::kTableSlots] = {};
    // Slots are indexed by byte offset divided by 4, so offset 8 fills slot 2; unset slots stay
    // null.
    void Set(uint32_t offset, const void* function) { slots[offset / 4] = const_cast<void*>(function); }
};
Table MakeFormTable() {
    Table table;
    table.Set(Layout::Slot::EditorID, reinterpret_cast<const void*>(&EditorID));
    return table;
}
Table MakeSkillTable() {
    Table table = MakeFormTable();
    table.Set(Layout::Slot::Clear, reinterpret_cast<const void*>(&SkillClear));
    table.Set(Layout::Slot::SetInDialog, reinterpret_cast<const void*>(kSkillSetInDialog));
    table.Set(Layout::Slot::GetFromDialog, reinterpret_cast<const void*>(kSkillGetFromDialog));
    return table;
}
Table MakePerkTable() {
    Table table;
    table.Set(Layout::Slot::FillDialog, reinterpret_cast<const void*>(&PerkFill));
    table.Set(Layout::Slot::ReadDialog, reinterpret_cast<const void*>(&PerkRead));
    return table;
}
const Table g_formTable = MakeFormTable();
const Table g_skillTable = MakeSkillTable();
const Table g_perkTable = MakePerkTable();

// The type is set before registration because the registry reads it; "-" or an empty name
// registers localId as a built-in id, any other name registers the id relative to the file AddFile
// returns.
void Register(Layout::Form* form, uint8_t type, const std::string& file, uint32_t localId, bool fromDataSet) {
    form->type = type;
    if (file == "-" || file.empty()) {
        GameData::RegisterBuiltinForm(Shared(form), type, localId);
    } else {
        GameData::RegisterForm(Shared(form), type, GameData::AddFile(file), localId);
        if (file == g_activeFile) form->flags |= kFromActiveFile;
    }
    // "-" is stored as an empty file, the mark of a built-in form in Made.
    g_made.push_back({form, file == "-" ? "" : file, fromDataSet});
}

void ShapeSkill(Layout::Skill* skill, const std::string& editorID) {
    skill->form.vtable = g_skillTable.slots;
    skill->form.editorID = Keep(editorID);
    // Four perks, on controls kFirstPerkControl to kFirstPerkControl + 3, each starting with an
    // empty text.
    for (uint32_t i = 0; i < 4; ++i) {
        skill->perks[i].vtable = g_perkTable.slots;
        skill->perks[i].text = "";
        skill->perks[i].controlId = kFirstPerkControl + i;
    }
}

}  // namespace

Layout::DataHandler& Handler() { return g_handler; }

Layout::Skill* NewSkill(const std::string& file, uint32_t localId, const std::string& editorID, bool fromDataSet) {
    auto* skill = NewObject<Layout::Skill>();
    ShapeSkill(skill, editorID);
    skill->actorValue = 0xFFFFFFFF;
    Register(&skill->form, FormType::Skill, file, localId, fromDataSet);
    return skill;
}

namespace {
// A form of the type and table, its editor ID kept.
template <typename T>
T* Make(const std::string& file, uint32_t localId, const std::string& editorID, uint8_t type, void* const* table,
        bool fromDataSet) {
    auto* object = NewObject<T>();
    object->form.vtable = table;
    object->form.editorID = Keep(editorID);
    if (type == FormType::ActorValueToken) object->form.flags = FormFlag::ActorValueToken;
    Register(&object->form, type, file, localId, fromDataSet);
    return object;
}
}  // namespace

Layout::Book* NewBook(const std::string& file, uint32_t localId, const std::string& editorID, uint8_t skill,
                      bool fromDataSet) {
    auto* book = Make<Layout::Book>(file, localId, editorID, FormType::Book,
                                    reinterpret_cast<void* const*>(Layout::kBookTable), fromDataSet);
    book->skill = skill;
    return book;
}

Layout::NPC* NewNPC(const std::string& file, uint32_t localId, const std::string& editorID, uint8_t trainingSkill,
                    uint8_t trainingLevel, bool fromDataSet) {
    auto* npc = Make<Layout::NPC>(file, localId, editorID, FormType::NPC, g_formTable.slots, fromDataSet);
    // The AI part gets the form table, the training service flag, and the skill and level it
    // trains.
    npc->ai = {g_formTable.slots, 0, ServiceFlag::Training, trainingSkill, trainingLevel, {}, {}};
    return npc;
}

Layout::Token* NewToken(const std::string& file, uint32_t localId, const std::string& name, float group,
                        bool fromDataSet) {
    auto* token = Make<Layout::Token>(file, localId, name, FormType::ActorValueToken, g_formTable.slots, fromDataSet);
    token->group = group;
    return token;
}

const std::vector<Made>& All() { return g_made; }

bool Knows(const void* object, const char* function) {
    // Linear search over every made form; anything else is reported under the caller's name.
    for (const Made& made : g_made)
        if (made.form == object) return true;
    GameData::Problem("%s got %p, no form of the editor's", function, object);
    return false;
}
void* const* FormTable() { return g_formTable.slots; }

std::vector<Layout::Token*> Tokens() {
    std::vector<Layout::Token*> tokens;
    for (const Made& made : g_made)
        if (made.form->type == FormType::ActorValueToken) tokens.push_back(reinterpret_cast<Layout::Token*>(made.form));
    return tokens;
}

const char* TokenName(uint32_t actorValue) {
    for (Layout::Token* token : Tokens())
        if (token->form.id == actorValue) return token->form.editorID;
    return nullptr;
}

void SetActiveFile(const std::string& name) {
    g_activeFile = name;
    for (const Made& made : g_made) {
        // Built-in forms, with an empty file, never match; every other form has the flag set or
        // cleared, so switching files moves it. Setting "extra values.esp" flags both sample
        // tokens, since names are compared case-insensitively.
        if (!made.file.empty() && _stricmp(made.file.c_str(), name.c_str()) == 0)
            made.form->flags |= kFromActiveFile;
        else
            made.form->flags &= ~kFromActiveFile;
    }
}

const std::string& ActiveFile() { return g_activeFile; }

void ForgetDataSet() {
    // Data-set forms leave the registry and the list, but their blocks stay in g_storage until
    // Reset.
    std::erase_if(g_made, [](const Made& made) {
        if (made.fromDataSet) GameData::UnregisterForm(Shared(made.form));
        return made.fromDataSet;
    });
}

void Reset() {
    // The registry is emptied before the storage its forms live in is freed.
    GameData::ResetForms();
    g_made.clear();
    g_storage.clear();
    g_texts.clear();
    g_activeFile.clear();
    // Clearing the handler wipes the built-in skills, which live inside it rather than in
    // g_storage.
    g_handler = {};
    GameData::AddFile(kMainFile, {});
    GameData::AddFile(kValuesFile, {kMainFile});
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) {
        Layout::Skill& skill = g_handler.skills[i];
        const BuiltinSkill& row = kBuiltinSkills[i];
        // Skill i takes the host's name for actor value FirstSkill + i and the built-in id 0x100 +
        // i, so skill 0 gets id 0x100 and the description "The skill of <name>."
        const std::string name = HostFake_ActorValue_GetName(ActorValueCode::FirstSkill + i);
        ShapeSkill(&skill, name);
        skill.description = Keep("The skill of " + name + ".");
        skill.iconPath = Keep("Skills\\" + name + ".dds");
        skill.actorValue = ActorValueCode::FirstSkill + i;
        // Attribute, specialization and use values come from row i of kBuiltinSkills.
        skill.attribute = row.attribute;
        skill.specialization = row.specialization;
        skill.useValues[0] = row.useValues[0];
        skill.useValues[1] = row.useValues[1];
        Register(&skill.form, FormType::Skill, "-", kFirstSkillFormID + i, false);
    }
    // The sample book, NPC and tokens are not data-set forms, so ForgetDataSet keeps them.
    NewBook(kMainFile, 0x000A01, "BookOfBlock", 3);
    NewNPC(kMainFile, 0x000B01, "BladeTrainer", 2, 50);
    NewToken(kValuesFile, 0x000800, "Smithing", 2.0f, false);
    NewToken(kValuesFile, 0x000801, "Cooking", 2.0f, false);
}

}  // namespace HostSim::Editor::Forms

// The editor's own functions of its forms: the simulator's one registry answers them.
extern "C" {
HostSim::GameData::Layout::Form* __cdecl HostFake_TESForm_LookupByID(uint32_t formID);
bool __cdecl HostFake_TESForm_IsBuiltinFormID(uint32_t formID);
HostSim::GameData::Layout::ModFile* __thiscall HostFake_TESForm_GetFile(HostSim::GameData::Layout::Form* form,
                                                                        int32_t index);
void __cdecl HostFake_ModFile_ResolveFormID(uint32_t* formID, HostSim::GameData::Layout::ModFile* file);

HostSim::GameData::Layout::Form* __cdecl EditorFake_LookupFormByID(uint32_t formID) {
    return HostFake_TESForm_LookupByID(formID);
}
bool __cdecl EditorFake_IsBuiltinFormID(uint32_t formID) { return HostFake_TESForm_IsBuiltinFormID(formID); }
HostSim::GameData::Layout::ModFile* __thiscall EditorFake_TESForm_GetFile(HostSim::GameData::Layout::Form* form,
                                                                          int32_t index) {
    // An unknown form is reported, yet the call still goes on to the host's fake.
    HostSim::Editor::Forms::Knows(form, "TESForm_GetFile");
    return HostFake_TESForm_GetFile(form, index);
}
void __cdecl EditorFake_ResolveFormID(uint32_t* formID, HostSim::GameData::Layout::ModFile* file) {
    HostFake_ModFile_ResolveFormID(formID, file);
}
}  // extern "C"
