// The simulator's forms: plugin files in a load order, each with the files it
// builds on, the forms they hold, lookups by id and the resolution of ids
// relative to a file; books, NPCs with their AI part and actor-value tokens.
#include <map>
#include <tuple>

#include "fakes/GameDataInternals.h"
#include "fakes/RTTICast.h"
#include "host/GameDataConstants.h"

using HostSim::GameData::Layout::AIForm;
using HostSim::GameData::Layout::Form;
using HostSim::GameData::Layout::ModFile;

namespace HostSim::GameData {
namespace {

// The host's built-in forms have ids below this.
constexpr uint32_t kFirstPluginFormID = 0x800;
constexpr uint32_t kTokenFlags = 0xC0;  // what the other plugin sets on its tokens
const char kMainFile[] = "Oblivion.esm";

struct Entry {
    Form* form;
    ModFile* file;  // null for a built-in form
    uint32_t localId;
};

std::vector<std::unique_ptr<ModFile>> g_files;
std::vector<std::string> g_loadOrder;
std::vector<Entry> g_forms;
std::map<const Form*, const char*> g_tokenNames;

bool Loaded(const Entry& entry) { return !entry.file || LoadIndex(entry.file->name) >= 0; }

void Renumber() {
    for (Entry& entry : g_forms) {
        if (!entry.file) continue;
        int index = LoadIndex(entry.file->name);
        if (index >= 0) entry.form->id = (static_cast<uint32_t>(index) << 24) | entry.localId;
    }
}

const Entry* EntryOf(const Form* form) {
    for (const Entry& entry : g_forms)
        if (entry.form == form) return &entry;
    return nullptr;
}

}  // namespace

void RegisterForm(Form* form, uint8_t type, ModFile* file, uint32_t localId) {
    if (!form->vtable) form->vtable = FormTable();
    form->type = type;
    g_forms.push_back({form, file, localId & 0xFFFFFF});
    Renumber();
}

void RegisterBuiltinForm(Form* form, uint8_t type, uint32_t id) {
    if (!form->vtable) form->vtable = FormTable();
    form->type = type;
    form->id = id;
    g_forms.push_back({form, nullptr, id});
}

void UnregisterForm(const Form* form) {
    std::erase_if(g_forms, [form](const Entry& entry) { return entry.form == form; });
    g_tokenNames.erase(form);
}

const char* TokenName(uint32_t actorValue) {
    for (const auto& [form, name] : g_tokenNames) {
        const Entry* entry = EntryOf(form);
        if (entry && Loaded(*entry) && form->id == actorValue) return name;
    }
    return nullptr;
}

void ResetForms() {
    ResetWorlds();
    g_files.clear();
    g_loadOrder.clear();
    g_forms.clear();
    g_tokenNames.clear();
}

ModFile* AddFile(const std::string& name, const std::vector<std::string>& masters) {
    if (ModFile* known = FindFile(name)) return known;
    g_files.push_back(std::make_unique<ModFile>(ModFile{name, masters}));
    g_loadOrder.push_back(name);
    Renumber();
    return g_files.back().get();
}

ModFile* FindFile(const std::string& name) {
    for (const auto& file : g_files)
        if (_stricmp(file->name.c_str(), name.c_str()) == 0) return file.get();
    return nullptr;
}

bool SetLoadOrder(const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const std::string& name : names) {
        ModFile* file = FindFile(name);
        if (!file) return false;
        order.push_back(file->name);
    }
    g_loadOrder = order;
    Renumber();
    return true;
}

const std::vector<std::string>& LoadOrder() { return g_loadOrder; }

int LoadIndex(const std::string& name) {
    for (size_t i = 0; i < g_loadOrder.size(); ++i)
        if (_stricmp(g_loadOrder[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

uint32_t LoadedID(const std::string& file, uint32_t localId) {
    int index = LoadIndex(file);
    return index < 0 ? 0 : (static_cast<uint32_t>(index) << 24) | (localId & 0xFFFFFF);
}

Form* LoadedForm(uint32_t formId) {
    for (const Entry& entry : g_forms)
        if (Loaded(entry) && entry.form->id == formId) return entry.form;
    return nullptr;
}

Layout::Book* AddBook(const std::string& file, uint32_t localId, uint8_t skillTaught) {
    auto* book = New<Layout::Book>();
    book->skill = skillTaught;
    RegisterForm(&book->form, FormType::Book, AddFile(file), localId);
    Forms::SetClass(book, Forms::Class::Book);
    return book;
}

Layout::NPC* AddNPC(const std::string& file, uint32_t localId, uint32_t services, uint8_t trainingSkill,
                    uint8_t trainingLevel) {
    auto* npc = New<Layout::NPC>();
    npc->ai.vtable = FormTable();
    npc->ai.services = services;
    npc->ai.trainingSkill = trainingSkill;
    npc->ai.trainingLevel = trainingLevel;
    RegisterForm(&npc->form, FormType::NPC, AddFile(file), localId);
    Forms::SetClass(npc, Forms::Class::NPC);
    Forms::SetAIPart(npc, &npc->ai);
    return npc;
}

Layout::ActorValueToken* AddActorValueToken(const std::string& file, uint32_t localId, const std::string& name,
                                            float group) {
    auto* token = New<Layout::ActorValueToken>();
    token->form.flags = kTokenFlags;
    token->group = group;
    RegisterForm(&token->form, FormType::ActorValueToken, AddFile(file), localId);
    g_tokenNames[&token->form] = KeepText(name);
    return token;
}

void LayDefaultForms() {
    AddFile(kMainFile, {});
    AddFile("Extra Values.esp", {kMainFile});
    AddNPC(kMainFile, 0x000B01, ServiceFlag::Training, 2, 50);  // trains Blade up to 50
    Layout::Book* block = AddBook(kMainFile, 0x000A01, 3);      // teaches Block
    AddBook(kMainFile, 0x000A02, 0xFF);                         // teaches nothing
    AddActorValueToken("Extra Values.esp", 0x000800, "Smithing");
    AddActorValueToken("Extra Values.esp", 0x000801, "Cooking");
    Layout::Worldspace* world = AddWorldspace(kMainFile, 0x000C01, nullptr, "Data\\Textures\\Menus\\Wilderland.dds");
    world->map = {1024, 768, -16, 12, 16, -12};
    // The player stands in a child world space without a map image of its own.
    Layout::Worldspace* vale = AddWorldspace(kMainFile, 0x000C03, world);
    vale->map = {256, 256, -4, 4, 4, -4};
    World().current = vale;
    Player().ref.cell = AddCell(kMainFile, 0x000C02, vale);
    // Three NPCs standing beside the player: a trainer whose AI part holds code 2,
    // which the host's getter answers as 14 (Blade), up to 75, one who offers no
    // training, and one who offers it in no skill.
    for (const auto& [npcId, refId, services, skill, level] :
         {std::tuple{0x000B02u, 0x000B12u, ServiceFlag::Training, uint8_t{2}, uint8_t{75}},
          std::tuple{0x000B03u, 0x000B13u, 0u, uint8_t{0}, uint8_t{0}},
          std::tuple{0x000B04u, 0x000B14u, ServiceFlag::Training, uint8_t{0xFF}, uint8_t{0}}}) {
        Layout::Reference* ref = AddReference(kMainFile, refId, Player().ref.cell, true);
        ref->base = &AddNPC(kMainFile, npcId, services, skill, level)->form;
    }
    // The Block book lies on the ground beside the player.
    AddReference(kMainFile, 0x000A11, Player().ref.cell)->base = &block->form;
}

}  // namespace HostSim::GameData

using namespace HostSim::GameData;

extern "C" {

Form* __cdecl HostFake_TESForm_LookupByID(uint32_t formID) {
    Record("TESForm::LookupByID", nullptr, {formID});
    for (const Entry& entry : g_forms)
        if (Loaded(entry) && entry.form->id == formID) return entry.form;
    return nullptr;
}

bool __cdecl HostFake_TESForm_IsBuiltinFormID(uint32_t formID) {
    Record("TESForm::IsBuiltinFormID", nullptr, {formID});
    return formID < kFirstPluginFormID;
}

// -1 asks for the file the form comes from; the built-in forms come from the main file.
ModFile* __thiscall HostFake_TESForm_GetFile(Form* form, int32_t index) {
    Record("TESForm::GetFile", form, {static_cast<uint32_t>(index)});
    const Entry* entry = EntryOf(form);
    if (!entry || index != -1) return nullptr;
    return entry->file ? entry->file : FindFile(kMainFile);
}

// The id's high byte names one of the file's masters, or the file itself when it
// is their count; the loaded id takes that file's place in the load order. An id
// whose file is not loaded becomes 0.
void __cdecl HostFake_ModFile_ResolveFormID(uint32_t* formID, ModFile* file) {
    Record("ModFile::ResolveFormID", nullptr, {Word(formID), Word(file)});
    if (!formID || !file) return;
    const uint32_t index = *formID >> 24;
    const std::string& target = index < file->masters.size() ? file->masters[index] : file->name;
    *formID = LoadedID(target, *formID);
}

bool __thiscall HostFake_TESAIForm_HasServiceFlags(AIForm* ai, uint32_t mask) {
    Record("TESAIForm::HasServiceFlags", ai, {mask});
    return (ai->services & mask) == mask;
}
// The rest of the host's getter and setter (hostsim/game/DataRoutines.S).
// The host's skill codes: 0..20 the built-in skills, actor values 12..32.
constexpr uint8_t kLastSkillCode = 20;
constexpr uint32_t kFirstSkill = 12, kLastSkill = 32;

uint32_t __cdecl HostFake_TESAIForm_GetTrainingSkillBody(AIForm* ai) {
    Record("TESAIForm::GetTrainingSkill", ai, {});
    const uint8_t code = ai->trainingSkill;
    return code <= kLastSkillCode ? kFirstSkill + code : code;
}
uint8_t __thiscall HostFake_TESAIForm_GetTrainingLevel(AIForm* ai) {
    Record("TESAIForm::GetTrainingLevel", ai, {});
    return ai->trainingLevel;
}
void __cdecl HostFake_TESAIForm_SetTrainingSkillBody(AIForm* ai, uint32_t skill) {
    Record("TESAIForm::SetTrainingSkill", ai, {skill});
    ai->trainingSkill = static_cast<uint8_t>(skill >= kFirstSkill && skill <= kLastSkill ? skill - kFirstSkill : skill);
}

}  // extern "C"
