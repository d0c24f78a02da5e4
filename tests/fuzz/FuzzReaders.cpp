/*
 * Makes a reader's fuzz cases from a seed and runs them through the simulator in batches, one
 * start per batch, then checks each case's slice of the output. Every case gets its own mutator
 * seed from the run seed, the reader's name and its index, so any case can be made again. When a
 * start did not end well, the cases with no segment are run alone in turn to name the failing
 * input. When it did, the trees each case printed are compared with those printed before it: heap
 * errors first, then the reader's own check.
 */
#include "fuzz/FuzzReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace FuzzRun {
namespace {

// The run seed used when the environment names none.
constexpr uint64_t kDefaultSeed = 20261216;

}  // namespace

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Console lines carry no line break, and a quote ends their text.
std::string ConsoleText(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
        else if (c == '"') c = '\'';
    return text;
}

// What the console showed as the result of a command in a case's output.
std::string ResultIn(const std::string& out, const std::string& command) {
    const size_t at = out.find("[result] " + command + " >> ");
    if (at == std::string::npos) return "(no result)";
    // 13 is the length of "[result] " (9) plus " >> " (4), so the value starts right after the
    // marker. With no line break after it, find gives npos and substr takes the rest of the
    // output.
    const size_t value = at + command.size() + 13;
    return out.substr(value, out.find('\n', value) - value);
}

// Tiles changed anywhere among the trees, as "root: path".
std::vector<std::string> Changes(const Trees& before, const Trees& after) {
    std::vector<std::string> changes;
    for (const auto& [root, tree] : after) {
        auto b = before.find(root);
        // A root missing from the earlier trees is skipped, so a tree that first shows up is not
        // reported as changed.
        if (b == before.end()) continue;
        for (const std::string& path : FuzzRun::ChangedTiles(b->second, tree)) changes.push_back(root + ": " + path);
    }
    return changes;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    // The separator goes only between items, so one item comes back alone.
    for (const std::string& item : items) text += (text.empty() ? "" : "; ") + item;
    return text;
}

// Runs a reader's cases in starts of `batch`; a start that did not end well is run
// again case by case from its first unfinished case, to name the input.
void Fuzz(const Reader& reader) {
    const uint64_t seed = Fuzz::SeedFromEnvironment(kDefaultSeed);
    const size_t count = Fuzz::CasesFromEnvironment(reader.defaultCases);
    std::printf("[fuzz] %s: seed %llu, %zu cases\n", reader.name.c_str(), static_cast<unsigned long long>(seed), count);
    std::vector<Case> cases;
    for (size_t i = 0; i < count; ++i) {
        Fuzz::Mutator mutator(Fuzz::CaseSeed(seed, reader.name, i));
        Case c = reader.make(mutator);
        // The case's own seed is kept so that Describe can print it beside the run seed.
        c.seed = mutator.Seed();
        c.index = i;
        cases.push_back(std::move(c));
    }
    RunCases(reader, cases, seed);
}

void RunCases(const Reader& reader, const std::vector<Case>& cases, uint64_t seed) {
    // BREVINT_FUZZ_SHOW=1 shows each start's lines and what it printed, to see what the cases reach.
    const char* show = std::getenv("BREVINT_FUZZ_SHOW");
    const bool showing = show && *show == '1';
    // Each start gets a new game folder, so a case run alone meets none of the files its batch
    // wrote. The start's time counts toward the reader's throughput, whether or not the start
    // ended well.
    auto runCases = [&](const std::vector<Case>& batch) {
        if (showing)
            for (const Case& c : batch) std::printf("[fuzz] case %zu: %s\n", c.index, Fuzz::Shown(c.lines, 2000).c_str());
        GameFolder game;
        if (reader.prepare) reader.prepare(game);
        FuzzRun::Start start = FuzzRun::RunStart(game, batch, reader.roots, reader.options, reader.setupLines,
                                                 reader.limitSeconds, reader.editor);
        FuzzRun::CountInputs(reader.name, batch.size(), start.seconds);
        if (reader.afterStart) {
            const std::string found = reader.afterStart(game, batch);
            if (!found.empty())
                ADD_FAILURE() << (batch.size() == 1 ? FuzzRun::Describe(batch[0], reader.name, seed, found)
                                                    : "[fuzz] " + reader.name + ", cases " +
                                                          std::to_string(batch.front().index) + ".." +
                                                          std::to_string(batch.back().index) + ": " + found);
        }
        if (showing) std::printf("%s\n", start.result.output.c_str());
        return start;
    };
    for (size_t first = 0; first < cases.size(); first += reader.batch) {
        const std::vector<Case> batch(cases.begin() + first,
                                      cases.begin() + std::min(cases.size(), first + reader.batch));
        const FuzzRun::Start start = runCases(batch);
        std::string why;
        if (!FuzzRun::EndedWell(start, batch.size(), why)) {
            bool named = false;
            // Cases before segments.size() finished, so the reruns begin at the first unfinished
            // one and stop at the first that fails alone. With a batch of 8 and 3 segments, cases
            // 3 to 7 are tried in turn.
            for (size_t i = start.segments.size(); i < batch.size() && !named; ++i) {
                const FuzzRun::Start alone = runCases({batch[i]});
                std::string whyAlone;
                if (FuzzRun::EndedWell(alone, 1, whyAlone)) continue;
                ADD_FAILURE() << FuzzRun::Describe(batch[i], reader.name, seed, whyAlone) << "\n"
                              << alone.result.output.substr(alone.result.output.size() > 3000
                                                                ? alone.result.output.size() - 3000 : 0);
                named = true;
            }
            // Every rerun case passed alone, so the failure needs the cases together; the whole
            // batch is reported with the last 3000 characters of its output.
            if (!named)
                ADD_FAILURE() << "[fuzz] " << reader.name << " failed, BREVINT_FUZZ_SEED=" << seed << ", cases "
                              << first << ".." << first + batch.size() - 1 << " together: " << why << "\n"
                              << start.result.output.substr(start.result.output.size() > 3000
                                                                ? start.result.output.size() - 3000 : 0);
            continue;
        }
        // The head's trees are what the set-up left, the baseline for the first case.
        Trees before = FuzzRun::TreesIn(start.head);
        for (size_t i = 0; i < batch.size(); ++i) {
            const std::string& out = start.segments[i];
            const Trees after = FuzzRun::TreesIn(out);
            std::string what = FuzzRun::HeapErrors(out);
            // Heap errors are reported first; the reader's check runs only when the heaps are
            // clean.
            if (what.empty() && reader.check) what = reader.check(batch[i], before, after, out);
            if (!what.empty()) ADD_FAILURE() << FuzzRun::Describe(batch[i], reader.name, seed, what) << "\n" << out;
            // Each case is judged against the state the case before it left, not against the
            // set-up.
            before = after;
        }
    }
}

}  // namespace FuzzRun
