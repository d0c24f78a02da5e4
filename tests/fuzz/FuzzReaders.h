#pragma once
// A reader of outside input as the fuzzing drives it through a simulator: how its
// cases are made, how many go into one start, what is shown after each, and what
// each case may change. Fuzz() makes the cases from the run's seed (printed) and
// runs them; a start that did not end well is run again case by case to name the input.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzRun.h"
#include "support/Mutator.h"

namespace FuzzRun {

using Trees = std::map<std::string, Tree>;

// What a reader checks after one case: "" when the case kept to what its input may change.
using Check = std::function<std::string(const Case&, const Trees& before, const Trees& after, const std::string& out)>;

struct Reader {
    std::string name;
    size_t defaultCases;
    size_t batch;             // cases in one start
    std::vector<int> roots;   // the trees shown after each case
    std::string options;      // the simulator's, besides the script
    std::string setupLines;   // before the first case
    std::function<void(const GameFolder&)> prepare;
    std::function<Case(Fuzz::Mutator&)> make;
    Check check;
    // What the folder holds after a start ("" when it holds what it should).
    std::function<std::string(const GameFolder&, const std::vector<Case>&)> afterStart = nullptr;
    unsigned limitSeconds = 240;
    bool editor = false;  // the editor's simulator with Edvorn.dll, not the game's with Plavik.dll
};

// The reader's cases from the run's seed (BREVINT_FUZZ_SEED, BREVINT_FUZZ_CASES), run.
void Fuzz(const Reader& reader);
// Given cases (kept inputs among them) run in starts of the reader's batch.
void RunCases(const Reader& reader, const std::vector<Case>& cases, uint64_t seed);

bool Contains(const std::string& text, const std::string& part);
// Console lines carry no line break, and a quote ends their text.
std::string ConsoleText(std::string text);
// What the console showed as the result of a command in a case's output.
std::string ResultIn(const std::string& out, const std::string& command);
// Tiles changed anywhere among the trees, as "root: path".
std::vector<std::string> Changes(const Trees& before, const Trees& after);
std::string Joined(const std::vector<std::string>& items);

}  // namespace FuzzRun
