#pragma once
// Runs fuzz cases through the game simulator with the real Brevint.dll and Plavik.dll:
// many cases in one start, each followed by the tile trees it may touch and the
// heaps' check, so that what a case changed is told from what it left alone. A start
// that crashes or hangs is run again case by case to find the input that did it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/GameFolder.h"

namespace FuzzRun {

// One case: the console lines it runs (a file it needs is written by the reader's
// set-up), what it was made from, to be shown when it fails.
struct Case {
    std::string lines;
    std::vector<std::pair<std::string, std::string>> files;  // written into the game folder: path, content
    std::string input;  // the mutated input, as it was put in
    std::string steps;  // the mutations that made it
    uint64_t seed = 0;  // the case's own seed
    size_t index = 0;
};

// A tile tree as @tree printed it: each tile's path (names from the root, a name met
// twice among siblings gets #N) with its values, in order.
struct Tree {
    std::vector<std::string> tiles;                           // paths, in order
    std::map<std::string, std::vector<std::string>> values;  // path -> "trait = value" lines
};
// The trees a segment of output shows, by the root each @tree line named.
std::map<std::string, Tree> TreesIn(const std::string& segment);
// The tiles whose values differ, and the tiles one tree has that the other has not.
std::vector<std::string> ChangedTiles(const Tree& before, const Tree& after);

// What one start of the simulator gave: the segments of output, one per case that
// ended (a case's segment ends with its heap check), and how the start ended.
struct Start {
    TestProcess::Result result;
    std::string head;                   // the output before the first case
    std::vector<std::string> segments;  // one per case that finished
    double seconds = 0;
};

// The lines that follow every case: the trees of `roots`, then the heaps' check.
std::string Probe(const std::vector<int>& roots);

// One start with `cases`, each followed by the probe of `roots`. `prepare` writes the
// folder's files first (the plugins are installed by this function); `options` go to
// the simulator, `setupLines` run before the first case and end with a probe too.
// `editor`: the editor's simulator with Edvorn.dll instead of the game's with Plavik.dll.
Start RunStart(const GameFolder& game, const std::vector<Case>& cases, const std::vector<int>& roots,
               const std::string& options, const std::string& setupLines, unsigned limitSeconds,
               bool editor = false);

// Whether a start ended as it should: exit code 0, not ended at the limit, no crash
// report, every case's segment there. The text says what went wrong.
bool EndedWell(const Start& start, size_t cases, std::string& why);

// A failure to report: the case, its seed and input, and what the check found.
std::string Describe(const Case& c, const std::string& reader, uint64_t runSeed, const std::string& what);

// The throughput of each reader, printed at the end of the run.
void CountInputs(const std::string& reader, size_t inputs, double seconds);
void PrintThroughput();

// Errors the heaps' check reported in a segment ("" when none).
std::string HeapErrors(const std::string& segment);

}  // namespace FuzzRun
