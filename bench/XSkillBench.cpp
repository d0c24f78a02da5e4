// Cost of the extra skills on the host's paths, in one run: host 0x65CB00 (one of
// the three host functions that take an actor value) called with a dynamic code
// and with a built-in value before the component starts and after it (its
// short-code hook converts the argument first); the skill form of a value at
// the use's second lookup of the form (0x668C4A) inside the player's use of a skill, the host's own lookup before
// and the component's after; the player's whole use of a skill through its slot
// +0x39C and Player::GetSkillProgress (0x65FCA0), for a built-in skill before and
// after and for an extra skill; and the scans of the short-code table for a value
// no entry holds.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BenchExtender.h"
#include "BenchTimer.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "extender/CoSave.h"
#include "extender/CommandTable.h"
#include "fakes/GameData.h"
#include "fakes/SkillData.h"
#include "fakes/SkillUse.h"
#include "image/HostImage.h"
#include "patch/HookSite.h"

namespace {

namespace Sim = HostSim::GameData;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

constexpr uint32_t kTakesActorValue = 0x65CB00;
// Scratch code of the image: enters the player's use of a skill at its second form lookup
// with the frame the host has there (EBX the value, ESI the player).
constexpr uint32_t kEntry = 0x405000;
constexpr uint32_t kSkillFormSite = 0x668C4A;
constexpr int kCalls = 200000;

volatile uint32_t g_sink;

std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/"));
}

void LayEntry() {
    const uint32_t player = reinterpret_cast<uint32_t>(&Sim::Player());
    uint8_t code[] = {0x53, 0x55, 0x56, 0x57,               // push ebx, ebp, esi, edi, as the host's function
                      0xBE, 0, 0, 0, 0,                     // mov esi, the player
                      0x8B, 0x5C, 0x24, 0x14,               // mov ebx, [esp+14h]: the value
                      0xE9, 0, 0, 0, 0};                    // jmp to the site
    std::memcpy(code + 5, &player, 4);
    const uint32_t rel = kSkillFormSite - (kEntry + sizeof code);
    std::memcpy(code + 14, &rel, 4);
    ZEL::Patch::WriteBytes(kEntry, code, sizeof code);
}

double TakesActorValueNs(uint32_t value) {
    auto function = reinterpret_cast<uint32_t(__thiscall*)(void*, uint32_t)>(kTakesActorValue);
    void* object = &Sim::Player();
    return BenchTimer::NsPerCall(kCalls, [&] { g_sink = function(object, value); });
}

// The rest of the use from its second form lookup on, with a use index of no use value (nothing gained).
double SkillFormAtSecondLookupNs(uint32_t value) {
    auto entry = reinterpret_cast<void(__stdcall*)(uint32_t, uint32_t, float)>(kEntry);
    return BenchTimer::NsPerCall(kCalls, [&] {
        entry(value, 7, 0.0f);
        Sim::ClearCalls();  // the host's use of the form records it
    });
}

// One use (use value 1.0, count 1) through the player's slot, as the host calls
// it; the requirement is out of reach, so no use advances the skill.
double SkillUseNs(uint32_t value) {
    Sim::Layout::Player* player = &Sim::Player();
    auto use = reinterpret_cast<void(__thiscall*)(Sim::Layout::Player*, uint32_t, uint32_t, float)>(
            player->ref.form.vtable[0x39C / 4]);
    return BenchTimer::NsPerCall(kCalls, [&] {
        use(player, value, 0, 1.0f);
        Sim::ClearCalls();  // the host's use records its steps
    });
}

double SkillProgressNs(uint32_t value) {
    auto progress = reinterpret_cast<float(__thiscall*)(void*, uint32_t)>(0x65FCA0);
    void* player = &Sim::Player();
    volatile float sink = 0;
    return BenchTimer::NsPerCall(kCalls, [&] {
        sink = progress(player, value);
        Sim::ClearCalls();
    });
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    BenchExtender::Use();
    g_interfaceMap->commandTable = HostSim::CommandTable::Interface();
    g_interfaceMap->serialization = HostSim::CoSave::Interface();
    FakeExtender::StartPlugin(ExeFolder() + "\\Ovarix.dll");
    LayEntry();

    const double codeBefore = TakesActorValueNs(0x60);
    const double builtinBefore = TakesActorValueNs(14);
    const double formBefore = SkillFormAtSecondLookupNs(14);
    HostSim::SkillUse::SetLinear({1e30f, 0.0f, 1.0f, 1.0f});  // a requirement no use reaches
    Sim::Player().requiredExperience[2] = 1e30f;
    const double useBefore = SkillUseNs(14);
    const double progressBefore = SkillProgressNs(14);

    PluginCore::Commands::BindExecuteFunctions();
    ZEL::XSkills::Initialize();
    const char* dataSet = "XSkillBench.txt";
    if (FILE* file = std::fopen(dataSet, "w")) {
        std::fputs("file Bench.esp Oblivion.esm \"Extra Values.esp\"\n"
                   "skill Bench.esp 000900 SmithingSkill 01000800\n"
                   "skilluse SmithingSkill 0 1 1\n",
                   file);
        std::fclose(file);
    }
    HostSim::SkillData::Load(dataSet);
    DeleteFileA(dataSet);
    if (!ZEL::XSkills::GetSkillForm(0x60)) {
        std::printf("note: the extra skill did not link; the component did not start\n");
        return 1;
    }

    const double codeAfter = TakesActorValueNs(0x60);
    const double builtinAfter = TakesActorValueNs(14);
    const double formBuiltinAfter = SkillFormAtSecondLookupNs(14);
    const double formCodeAfter = SkillFormAtSecondLookupNs(0x60);
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(0x663C50)(&Sim::Player(), 0x60);  // its requirement
    const double useBuiltinAfter = SkillUseNs(14);
    const double useExtraAfter = SkillUseNs(0x60);
    const double progressBuiltinAfter = SkillProgressNs(14);
    const double progressExtraAfter = SkillProgressNs(0x60);
    const double lookup = BenchTimer::NsPerCall(kCalls, [] {
        g_sink = reinterpret_cast<uint32_t>(ZEL::XSkills::GetSkillForm(0x60));
    });
    const double convert = BenchTimer::NsPerCall(kCalls, [] { g_sink = ZEL::XSkills::ShortCodeToActorValue(0x60); });
    const double scanDynamic = BenchTimer::NsPerCall(kCalls, [] {
        g_sink = ZEL::XSkills::ActorValueToShortCode(0x01000FFF, true);
    });
    const double scanAll = BenchTimer::NsPerCall(kCalls, [] {
        g_sink = ZEL::XSkills::ActorValueToShortCode(0x01000FFF, false);
    });

    Measure("host 0x65CB00, a code, before the hooks", codeBefore, "ns/call");
    Measure("host 0x65CB00, a code, after", codeAfter, "ns/call");
    Measure("host 0x65CB00, a code, after / before", codeAfter / codeBefore, "x");
    Measure("host 0x65CB00, a built-in value, before the hooks", builtinBefore, "ns/call");
    Measure("host 0x65CB00, a built-in value, after", builtinAfter, "ns/call");
    Measure("host 0x65CB00, a built-in value, after / before", builtinAfter / builtinBefore, "x");
    Measure("skill form at 0x668C4A, the host's lookup (built-in value)", formBefore, "ns/call");
    Measure("skill form at 0x668C4A, GetSkillForm, built-in value", formBuiltinAfter, "ns/call");
    Measure("skill form at 0x668C4A, GetSkillForm, a code", formCodeAfter, "ns/call");
    Measure("skill form at 0x668C4A, after / before (built-in value)", formBuiltinAfter / formBefore, "x");
    Measure("skill use via +0x39C, built-in, unpatched", useBefore, "ns/call");
    Measure("skill use via +0x39C, built-in, patched", useBuiltinAfter, "ns/call");
    Measure("skill use via +0x39C, extra skill (a code)", useExtraAfter, "ns/call");
    Measure("skill use, built-in, patched / unpatched", useBuiltinAfter / useBefore, "x");
    Measure("skill use, extra / built-in unpatched", useExtraAfter / useBefore, "x");
    Measure("GetSkillProgress 0x65FCA0, built-in, unpatched", progressBefore, "ns/call");
    Measure("GetSkillProgress 0x65FCA0, built-in, patched", progressBuiltinAfter, "ns/call");
    Measure("GetSkillProgress 0x65FCA0, extra skill (a code)", progressExtraAfter, "ns/call");
    Measure("GetSkillProgress, built-in, patched / unpatched", progressBuiltinAfter / progressBefore, "x");
    Measure("GetSkillProgress, extra / built-in unpatched", progressExtraAfter / progressBefore, "x");
    Measure("ShortCodeToActorValue(code) called directly", convert, "ns/call");
    Measure("GetSkillForm(code) called directly", lookup, "ns/call");
    Measure("ActorValueToShortCode, no entry holds it, dynamic codes only", scanDynamic, "ns/call");
    Measure("ActorValueToShortCode, no entry holds it, every code", scanAll, "ns/call");
    std::printf("note: after the hooks a call of 0x65CB00 replays the displaced instructions, then its guard "
                "tests EBX against 0x60..0xFF with the flags kept in AH and AL: a built-in value goes on at once "
                "with ESI := ECX, a code runs the stub (flags and registers saved) around ShortCodeToActorValue, a "
                "range test and one table read; the stub dominates. The 0x668C4A path includes the rest of the host's use of the skill (its record of the "
                "form) in every row; GetSkillForm resolves a code through the table, then one map lookup. A skill "
                "use crosses eight patched sites (two skill-form lookups, three experience reads, a write, the "
                "requirement read, the player-byte test), each a stub that saves the registers (and the x87 state at the reads) around a "
                "map lookup; the unpatched use instead calls the host's lookups, whose fakes each write a journal "
                "record (ActorValue::Convert and DataHandler::GetSkill twice per use), and the unpatched "
                "GetSkillProgress records its call before it divides. Those records cost more than the stubs that "
                "replace them (a stub alone: the 0x65CB00 rows), so patched rows can come out cheaper here; the "
                "stubs and the records of the rest of the use dominate a use, the record dominates an unpatched "
                "GetSkillProgress.\n");
    return 0;
}
