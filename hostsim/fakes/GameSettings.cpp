// The simulator's setting store: a hash map at +0x10C of the global store, whose
// own table hashes names into buckets and compares them without regard to case,
// as a program that walks it through the table must then find them.
#include <cctype>

#include "fakes/GameDataInternals.h"

using HostSim::GameData::Layout::Setting;
using HostSim::GameData::Layout::SettingMap;
using HostSim::GameData::Layout::SettingNode;
using HostSim::GameData::Layout::SettingStore;

extern "C" SettingStore HostGlobal_GameSettingStore_Instance;

namespace HostSim::GameData {
namespace {

constexpr uint32_t kBuckets = 7;

uint32_t NameHash(const char* name) {
    uint32_t hash = 2166136261u;
    for (const char* c = name; c && *c; ++c) hash = (hash ^ static_cast<uint8_t>(std::tolower(*c))) * 16777619u;
    return hash;
}

uint32_t __thiscall Hash(SettingMap* map, const char* name) {
    Record("GameSettingMap::Hash", map, {Word(name)});
    return NameHash(name) % map->bucketCount;
}
bool __thiscall Equals(SettingMap* map, const char* name, const char* key) {
    Record("GameSettingMap::Equals", map, {Word(name), Word(key)});
    return name && key && _stricmp(name, key) == 0;
}
void* const g_mapTable[3] = {nullptr, reinterpret_cast<void*>(&Hash), reinterpret_cast<void*>(&Equals)};

SettingMap& Map() { return HostGlobal_GameSettingStore_Instance.map; }

Setting* Put(const char* name) {
    SettingMap& map = Map();
    if (!map.buckets) {
        map.bucketCount = kBuckets;
        map.buckets = static_cast<SettingNode**>(NewStorage(kBuckets * sizeof(SettingNode*)));
    }
    SettingNode*& bucket = map.buckets[NameHash(name) % map.bucketCount];
    for (SettingNode* node = bucket; node; node = node->next)
        if (_stricmp(node->key, name) == 0) return node->setting;
    auto* setting = New<Setting>();
    setting->name = KeepText(name);
    auto* node = New<SettingNode>();
    *node = SettingNode{bucket, setting->name, setting};
    bucket = node;
    return setting;
}

}  // namespace

void SetSetting(const char* name, int32_t value) { Put(name)->value.i = value; }
void SetSetting(const char* name, float value) { Put(name)->value.f = value; }
void SetSetting(const char* name, const char* value) { Put(name)->value.s = KeepText(value); }

void ClearSettings() {
    Map().buckets = nullptr;
    Map().bucketCount = 0;
}

void ResetSettings() {
    HostGlobal_GameSettingStore_Instance = SettingStore{};
    Map().vtable = g_mapTable;
    SetSetting("fTrainingCostMult", 10.0f);
    SetSetting("iTrainingSkills", 5);
    SetSetting("sGold", "gold");  // lower case: the training menu's gold line capitalises it
    SetSetting("sYour", "Your");
    SetSetting("sCanNotTrainHigher", "Your trainer cannot teach you any more of this skill.");
    SetSetting("sCanNotTrainAnymore", "You cannot train again until you reach the next level.");
}

}  // namespace HostSim::GameData
