// The host's stand-in (the game's, or with HOSTSIM_EDITOR the editor's): the host
// range at its addresses, the script extender, the plugins of the current
// folder's Data\OBSE\Plugins, then console lines.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <cstdint>
#include <string>

#include "commands/CommandRecords.h"
#include "console/ScriptConsole.h"
#include "extender/FakeExtender.h"
#include "fakes/Heap.h"
#include "fakes/MenuFiles.h"
#include "game/DemoScene.h"
#include "fakes/MenuTables.h"
#include "fakes/SkillSites.h"
#include "fakes/UISetUp.h"
#include "image/HostImage.h"
#ifdef HOSTSIM_EDITOR
#include "editor/EditorImageSetup.h"
#include "editor/EditorLines.h"
#include "editor/EditorPeer.h"
#include "editor/EditorSites.h"
#endif

namespace {

// A fingerprint of the host's code and tables, to tell whether the plugins patched
// them (its data is the host's own to change).
uint64_t FingerprintHostRange() {
    uint64_t hash = 1469598103934665603ull;
    for (auto* p = reinterpret_cast<const uint8_t*>(HostImage::kRangeStart);
         p < reinterpret_cast<const uint8_t*>(HostImage::ReadOnlyEnd()); ++p)
        hash = (hash ^ *p) * 1099511628211ull;
    return hash;
}

// Calls every registered command as a script would with no arguments, the result
// preset, and reports the commands that answered false or touched the result.
void RunEveryCommand() {
    int count = 0;
    std::string odd;
    for (const FakeExtender::Registration& registration : FakeExtender::GetJournal().registrations) {
        const uint8_t noArguments[6] = {0, 0, 0, 0, 0, 0};
        uint32_t offset = 4;
        double result = 123.5;
        bool answer = registration.info->execute(registration.info->params, const_cast<uint8_t*>(noArguments), nullptr,
                                                 nullptr, HostSim::ScriptConsole::ConsoleScript(), nullptr, &result,
                                                 &offset);
        ++count;
        if (!answer || result != 123.5) odd += std::string(" ") + registration.info->longName;
    }
    std::printf("[extender] called %d registered commands: %s\n", count,
                odd.empty() ? "all returned true, results untouched" : ("changed or false:" + odd).c_str());
}

void ReportHeap() {
    HostSim::Heap::CheckLiveBlocks();
    for (const std::string& error : HostSim::Heap::Errors()) std::printf("[host] heap error: %s\n", error.c_str());
    if (!HostSim::Heap::ProcessHeapsValid()) std::printf("[host] heap error: a heap of the process is damaged\n");
}

}  // namespace

int main(int argc, char** argv) {
    FakeExtender::Options options;
#ifdef HOSTSIM_EDITOR
    options.editor = true;
    // The editor's extender offers only what the editor has.
    for (uint32_t id : {OBSE::InterfaceId::Iface0, OBSE::InterfaceId::Serialization, OBSE::InterfaceId::StringVar,
                        OBSE::InterfaceId::Iface3, OBSE::InterfaceId::ArrayVar, OBSE::InterfaceId::Script})
        options.missing[id] = true;
#endif
    std::vector<int> rest;
    bool ok = FakeExtender::ParseOptions(argc, argv, options, rest);
    std::string script;
    bool console = false;
    bool everyCommand = false;
    std::vector<std::string> menus;
    for (int i : rest) {
        if (std::strncmp(argv[i], "--menu=", 7) == 0)
            menus.push_back(argv[i] + 7);
        else if (std::strncmp(argv[i], "--script=", 9) == 0)
            script = argv[i] + 9;
        else if (std::strcmp(argv[i], "--console") == 0)
            console = true;
        else if (std::strcmp(argv[i], "--run-every-command") == 0)
            everyCommand = true;
        else if (std::strncmp(argv[i], "--fail-allocation=", 18) == 0)
            ok = ok && HostSim::Heap::ParseFailOption(argv[i] + 18);
        else
            ok = false;
    }
    if (!ok) {
        std::fprintf(stderr,
                     "usage: %s [--obse-version=N] [--game-version=HEX] [--editor-version=HEX] [--editor]\n"
                     "          [--serialization-version=N] [--missing=ID,...] [--script=FILE] [--console]\n"
                     "          [--run-every-command] [--menu=TYPE,FILE ...] [--fail-allocation=SIZE,N]\n",
                     argv[0]);
        return 2;
    }
    if (!HostImage::Prepare()) return 3;
#ifdef HOSTSIM_EDITOR
    std::string why;
    if (!HostSim::Editor::StartWindows(why)) std::printf("[host] the editor has no main window (%s)\n", why.c_str());
    HostSim::ScriptConsole::SetImageLines(HostSim::Editor::RunEditorLine);
#endif
    FakeExtender::Configure(options);
    std::printf("[host] %s %08X, extender %u\n", options.editor ? "editor" : "game",
                options.editor ? options.editorVersion : options.gameVersion, options.obseVersion);
    const uint64_t before = FingerprintHostRange();
#ifdef HOSTSIM_EDITOR
    HostSim::Editor::Sites::Snapshot();
#else
    HostSim::SkillSites::Snapshot();
#endif
    FakeExtender::LoadPlugins();
    HostImage::RunAfterPluginRoutines();  // as the host does once the plugins are in
#ifndef HOSTSIM_EDITOR
    HostSim::UI::SetUp();
    HostSim::Demo::BuildScene();
#endif
    std::printf("[host] host range after start-up: %s\n", FingerprintHostRange() == before ? "unchanged" : "patched");
#ifdef HOSTSIM_EDITOR
    HostSim::Editor::Peer::Sync();  // the other plugin's map holds the editor's tokens once it is in
    HostSim::Editor::Sites::Report();
#endif
#ifndef HOSTSIM_EDITOR
    const std::vector<std::string> changed = HostSim::MenuTables::ChangedEntries();
    std::string which;
    for (const std::string& entry : changed) which += (which.empty() ? " (" : ", ") + entry;
    std::printf("[host] menu event slots changed by start-up: %zu of %zu%s\n", changed.size(),
                HostSim::MenuTables::EventEntryCount(), which.empty() ? "" : (which + ")").c_str());
    HostSim::SkillSites::Report();
#endif
#ifndef HOSTSIM_EDITOR
    for (const std::string& menu : menus) HostSim::MenuFiles::Open(menu);
#endif
    if (everyCommand) RunEveryCommand();
    if (!script.empty()) {
        // Read as bytes: in text mode a 0x1A inside a line would end the script there.
        std::ifstream lines(script, std::ios::binary);
        if (!lines) {
            std::fprintf(stderr, "hostsim: cannot open %s\n", script.c_str());
            return 4;
        }
        HostSim::ScriptConsole::RunScript(lines);
    }
    if (console) HostSim::ScriptConsole::RunScript(std::cin);
    ReportHeap();
    std::fflush(stdout);
    return 0;
}
