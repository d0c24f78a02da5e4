#pragma once
// The simulated editor's 21 built-in skills as its data and its use-value label
// table (0x9F0808) hold them, and the Skill dialog's control ids its code knows.
#include <cstdint>

#include "host/EditorAddresses.h"

namespace HostSim::Editor {

struct BuiltinSkill {
    uint32_t attribute;       // 0 Strength .. 7 Luck
    uint32_t specialization;  // 0 combat, 1 magic, 2 stealth
    float useValues[2];
    const char* labels[2];    // the action of each use value; null: it does not exist
};

inline constexpr BuiltinSkill kBuiltinSkills[21] = {
    {5, 0, {1.0f, 0.0f}, {"Successful Repair", nullptr}},            // Armorer
    {4, 0, {0.075f, 0.075f}, {"Running", "Swimming"}},               // Athletics
    {0, 0, {0.6f, 0.0f}, {"Successful Attack", nullptr}},            // Blade
    {5, 0, {1.25f, 0.0f}, {"Successful Block", nullptr}},            // Block
    {0, 0, {0.6f, 0.0f}, {"Successful Attack", nullptr}},            // Blunt
    {0, 0, {0.5f, 0.0f}, {"Successful Attack", nullptr}},            // HandToHand
    {5, 0, {0.2f, 0.0f}, {"Hit", nullptr}},                          // HeavyArmor
    {1, 1, {1.0f, 0.25f}, {"Make Potion", "Eat Ingredient"}},        // Alchemy
    {2, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Alteration
    {1, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Conjuration
    {2, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Destruction
    {6, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Illusion
    {1, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Mysticism
    {2, 1, {0.5f, 0.0f}, {"Successful Cast", nullptr}},              // Restoration
    {4, 2, {0.3f, 1.0f}, {"Jump", "Fall"}},                          // Acrobatics
    {4, 2, {0.4f, 0.0f}, {"Hit", nullptr}},                          // LightArmor
    {3, 2, {0.8f, 0.0f}, {"Successful Hit", nullptr}},               // Marksman
    {6, 2, {0.2f, 0.05f}, {"Successful Haggle", "Successful Sale"}}, // Mercantile
    {3, 2, {1.25f, 0.25f}, {"Successful Pick", "Broken Pick"}},      // Security
    {3, 2, {0.25f, 2.0f}, {"Sneak Step", "Sneak Attack"}},           // Sneak
    {6, 2, {0.4f, 0.1f}, {"Persuasion", "Bribe"}},                   // Speechcraft
};

// The skill forms' dialog functions, as their table holds them.
inline constexpr uint32_t kSkillSetInDialog = EditorHost::TESSkill_SetInDialog;
inline constexpr uint32_t kSkillGetFromDialog = EditorHost::TESSkill_GetFromDialog;

// The Skill dialog's controls that the editor's code fills and reads.
namespace Control {
constexpr int ActorValue = 1018;
constexpr int LabelEdit = 1044;   // + use value (1, 2): its action
constexpr int ValueEdit = 1046;   // + use value (1, 2): its value
constexpr int Description = 1138;
constexpr int FirstPerk = 1139;   // to 1142
constexpr int Attribute = 1156;
constexpr int Specialization = 1157;
constexpr int Icon = 1058;
constexpr int SkillList = 2064;
}  // namespace Control
inline constexpr uint32_t kFirstPerkControl = Control::FirstPerk;

}  // namespace HostSim::Editor
