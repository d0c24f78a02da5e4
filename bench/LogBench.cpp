// Cost of the log: a site the rules silenced, a message a file target without
// rules accepts and writes, and the level mask of a target with ten patterned rules.
// Each measurement is one line "measure<TAB>value<TAB>unit"; other lines are notes.
// Run by hand: scripts/in-wine wine build/bench/log_bench.exe
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchTimer.h"
#include "log/LogSite.h"
#include "log/LogTargets.h"
#include "log/OutputLog.h"

namespace {

using BenchTimer::NsPerCall;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.1f\t%s\n", what, value, unit); }

// One call site, as the program's log calls are: out of line, so that every call
// tests the site's flag as a real site does.
__attribute__((noinline)) void BlockedSite(OutputLog& log, int n) {
    ZEL_LOG_TO(log, LogLevel::Message, "ZEL::Menus::Hooks::Initialize", "blocked message %d", n);
}

__attribute__((noinline)) uint32_t AcceptedMessage(OutputLog& log, int n) {
    return log.Log(LogLevel::Message, "PluginCore::Commands::RegisterPluginCommand",
                   "Registering command '%s' w/ opcode %04X", "tile_SetFloat", 0x26C8 + (n & 1));
}

std::string TempFile(const char* prefix) {
    char folder[MAX_PATH], path[MAX_PATH];
    if (!GetTempPathA(sizeof folder, folder) || !GetTempFileNameA(folder, prefix, 0, path)) return prefix;
    return path;
}

// The program's own kind of patterns: anchored namespaces, names and alternations.
const char* const kPatterns[10] = {
    "^ZEL::Menus::",  "^ZEL::Fonts::",      "Initialize$",       "^PluginCore::Commands::",
    "XSkills",        "Hooks::(Install|Remove)", "^OBSEPlugin_",  "TESSkillEx::LinkFormEx$",
    "Tile(Sys)?Manager", "::INI::INIManager::",
};

}  // namespace

int main() {
    // Log files carry only the indentation and the text, as Query sets them.
    OutputLog log;
    LogContext& top = log.TopContext();
    top.showLevel = top.showFunction = top.showTimestamp = false;

    const std::string blockedPath = TempFile("lbb");
    FileTarget* blocking = new FileTarget(blockedPath.c_str());
    blocking->AddRule(LogRule::Block, LogLevel::All, "^ZEL::Menus::");
    log.AddTarget(blocking);
    double silenced = NsPerCall(10000000, [&] { BlockedSite(log, 1); });
    log.RemoveTarget(blocking);
    delete blocking;

    const std::string acceptedPath = TempFile("lba");
    FileTarget* accepting = new FileTarget(acceptedPath.c_str());
    log.AddTarget(accepting);
    uint32_t accepted = 0;
    double written = NsPerCall(20000, [&] { accepted |= AcceptedMessage(log, 1); });
    log.RemoveTarget(accepting);
    delete accepting;

    struct : RuleBasedTarget {
        void Write(const LogContext*, int64_t, uint32_t, const char*, const char*) override {}
    } patterned;
    for (const char* pattern : kPatterns) patterned.AddRule(LogRule::Block, LogLevel::Debug, pattern);
    uint32_t mask = 0;
    double levelMask = NsPerCall(20000, [&] { mask = patterned.GetLevelMask("ZEL::XSkills::TESSkillEx::LinkFormEx"); });

    Measure("silenced site", silenced, "ns/call");
    Measure("message accepted by a file target without rules", written, "ns/call");
    Measure("GetLevelMask with ten patterned rules", levelMask, "ns/call");
    std::printf("note: accepted levels %02X, mask %02X; the file target flushes every line it writes\n", accepted,
                mask);
    DeleteFileA(blockedPath.c_str());
    DeleteFileA(acceptedPath.c_str());
    return 0;
}
