#pragma once
// The simulator's own console lines, which begin with "@" (no command does):
//
//   @script #FORMID TYPE...       a function script: its form id, its parameter
//   LINE                          types (int, string; none for no parameters) and
//   ...                           the console lines it runs as its own, up to
//   @end                          @end; a later definition replaces the body
//   @click TYPE PATH [ID]         an event delivered to the open menu of TYPE
//   @mouseover TYPE PATH [ID]     through the host's caller of its virtual slot;
//   @drag TYPE PATH [WORD]        PATH names the tile below the menu's root
//   @scroll TYPE WORD WORD        (name\name, name#N the Nth of that name, - no
//   @key TYPE CODE                tile); what the host's slot got is printed, or
//   @update TYPE                  that it was not reached, then the program's trait
//                                 writes in order; @cursor and @wheel: InputLines.h
//   @ref, @bytes, @dword          the host process itself (console/HostLines.h)
//   @frame, @paused, @rotator     time and drawing (console/FrameLines.h)
//   @reloadstrings                the host's strings set up again (console/StringsLines.h)
//   @activetile TYPE PATH         the host's active tile (console/ActiveTileLines.h)
//   @tree ROOT, @heapcheck        a tile tree with its values, the heaps checked
//                                 (console/CheckLines.h)
//
// Every line's name stands once in SimulatorLines.cpp's table, beside its group
// (console/*Lines.h, whose heads list their lines); hostsim/README.md maps them.
#include <istream>
#include <string>

namespace HostSim::SimulatorLines {
// True when the line is one of the simulator's own; it ran (a script's body is
// read from `more`).
bool Run(const std::string& line, std::istream* more);
// A line of a function script's body, run as that script's own.
void RunAsScriptLine(const std::string& line, void* script);
// The tile below `root` that a PATH of these lines names; null when none.
void* ResolveTile(void* root, const std::string& path);
}  // namespace HostSim::SimulatorLines
