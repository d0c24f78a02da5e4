// The host's stand-in (the game's, or with HOSTSIM_EDITOR the editor's): the host
// range at its addresses, the script extender, the plugins of the current
// folder's Data\OBSE\Plugins, then console lines.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "console/ScriptConsole.h"
#include "extender/FakeExtender.h"
#include "fakes/Heap.h"
#include "image/HostImage.h"

namespace {

void ReportHeap() {
    for (const std::string& error : HostSim::Heap::Errors()) std::printf("[host] heap error: %s\n", error.c_str());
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
    for (int i : rest) {
        if (std::strncmp(argv[i], "--script=", 9) == 0)
            script = argv[i] + 9;
        else if (std::strcmp(argv[i], "--console") == 0)
            console = true;
        else
            ok = false;
    }
    if (!ok) {
        std::fprintf(stderr,
                     "usage: %s [--obse-version=N] [--game-version=HEX] [--editor-version=HEX] [--editor]\n"
                     "          [--serialization-version=N] [--missing=ID,...] [--script=FILE] [--console]\n",
                     argv[0]);
        return 2;
    }
    if (!HostImage::Prepare()) return 3;
    FakeExtender::Configure(options);
    std::printf("[host] %s %08X, extender %u\n", options.editor ? "editor" : "game",
                options.editor ? options.editorVersion : options.gameVersion, options.obseVersion);
    FakeExtender::LoadPlugins();
    if (!script.empty()) {
        std::ifstream lines(script);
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
