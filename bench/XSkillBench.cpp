// Cost of the extra skills on the host's paths, in one run: host 0x65CB00 (one of
// the three host functions that take an actor value) called with a dynamic code
// and with a built-in value before the component starts and after it (its
// short-code hook converts the argument first); the skill form of a value at
// row 23's site inside the player's use of a skill, the host's own lookup before
// and the component's after; and the scans of the short-code table for a value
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
#include "image/HostImage.h"
#include "patch/HookSite.h"

namespace {

namespace Sim = HostSim::GameData;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

constexpr uint32_t kTakesActorValue = 0x65CB00;
// Scratch code of the image: enters the player's use of a skill at row 23's site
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

double SkillFormAtRow23Ns(uint32_t value) {
    auto entry = reinterpret_cast<void(__stdcall*)(uint32_t)>(kEntry);
    return BenchTimer::NsPerCall(kCalls, [&] {
        entry(value);
        Sim::ClearCalls();  // the host's use of the form records it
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
    const double formBefore = SkillFormAtRow23Ns(14);

    PluginCore::Commands::BindExecuteFunctions();
    ZEL::XSkills::Initialize();
    const char* dataSet = "XSkillBench.txt";
    if (FILE* file = std::fopen(dataSet, "w")) {
        std::fputs("file Bench.esp Oblivion.esm \"Extra Values.esp\"\n"
                   "skill Bench.esp 000900 SmithingSkill 01000800\n",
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
    const double formBuiltinAfter = SkillFormAtRow23Ns(14);
    const double formCodeAfter = SkillFormAtRow23Ns(0x60);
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
    Measure("skill form at row 23, the host's lookup (built-in value)", formBefore, "ns/call");
    Measure("skill form at row 23, GetSkillForm, built-in value", formBuiltinAfter, "ns/call");
    Measure("skill form at row 23, GetSkillForm, a code", formCodeAfter, "ns/call");
    Measure("skill form at row 23, after / before (built-in value)", formBuiltinAfter / formBefore, "x");
    Measure("ShortCodeToActorValue(code) called directly", convert, "ns/call");
    Measure("GetSkillForm(code) called directly", lookup, "ns/call");
    Measure("ActorValueToShortCode, no entry holds it, dynamic codes only", scanDynamic, "ns/call");
    Measure("ActorValueToShortCode, no entry holds it, every code", scanAll, "ns/call");
    std::printf("note: after the hooks a call of 0x65CB00 runs the stub (flags and registers saved, the displaced "
                "instructions replayed) around ShortCodeToActorValue, a range test and one table read; the stub "
                "dominates. Row 23's path includes the rest of the host's use of the skill (its record of the "
                "form) in every row; GetSkillForm resolves a code through the table, then one map lookup.\n");
    return 0;
}
