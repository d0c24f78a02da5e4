// The game's stand-in: the host range at its addresses, the script extender, and
// the plugins of the current folder's Data\OBSE\Plugins.
#include <cstdio>

#include "extender/FakeExtender.h"
#include "image/HostImage.h"

int main(int argc, char** argv) {
    FakeExtender::Options options;
    std::vector<int> rest;
    if (!FakeExtender::ParseOptions(argc, argv, options, rest) || !rest.empty()) {
        std::fprintf(stderr,
                     "usage: %s [--obse-version=N] [--game-version=HEX] [--editor-version=HEX] [--editor]\n"
                     "          [--serialization-version=N] [--missing=ID,...]\n",
                     argv[0]);
        return 2;
    }
    if (!HostImage::Prepare()) return 3;
    FakeExtender::Configure(options);
    std::printf("[host] %s %08X, extender %u\n", options.editor ? "editor" : "game",
                options.editor ? options.editorVersion : options.gameVersion, options.obseVersion);
    FakeExtender::LoadPlugins();
    std::fflush(stdout);
    return 0;
}
