/*
 * Builds one script from the set-up lines and each case's lines, each followed by a probe that
 * prints tile trees and a heap check, and runs the simulator once with it. The output is cut after
 * each probe's heap line into a head for the set-up and one segment per finished case. TreesIn
 * turns a segment's tree lines into tile paths with their values, and ChangedTiles compares two
 * such trees. EndedWell judges the start, HeapErrors and Describe make failure text, and a
 * per-reader total of inputs and seconds is printed at the end.
 */
#include "fuzz/FuzzRun.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "support/Files.h"
#include "support/Mutator.h"

namespace FuzzRun {
namespace {

// The echo of each probe's last command, the mark that a case's segment is about to end.
constexpr const char* kCaseEnd = "> @heapcheck\n";

struct Count {
    size_t inputs = 0;
    double seconds = 0;
};
// Totals for the whole process, added to by every start and read by PrintThroughput.
std::map<std::string, Count>& Counts() {
    static std::map<std::string, Count> counts;
    return counts;
}

}  // namespace

std::map<std::string, Tree> TreesIn(const std::string& segment) {
    std::map<std::string, Tree> trees;
    std::istringstream lines(segment);
    Tree* tree = nullptr;
    std::vector<std::string> stack;                      // the path's names by depth
    std::vector<std::map<std::string, int>> seen;        // names met below each depth
    for (std::string line; std::getline(lines, line);) {
        // "> @tree " is 8 characters, so the rest is the root's name; a root printed twice
        // replaces its earlier tree.
        if (line.rfind("> @tree ", 0) == 0) {
            tree = &trees[line.substr(8)];
            *tree = Tree{};
            stack.clear();
            seen.assign(1, {});
            continue;
        }
        // Lines before any @tree, or without the 7-character "[tree] " prefix, belong to no tree.
        if (!tree || line.rfind("[tree] ", 0) != 0) continue;
        const std::string body = line.substr(7);
        const size_t indent = body.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const std::string text = body.substr(indent);
        // A tile's line: its name quoted, then its counts; a value's: its trait first.
        const size_t counts = text.rfind("\" (");
        if (text[0] == '"' && counts != std::string::npos) {
            // Two spaces of indent per level of depth.
            const size_t depth = indent / 2;
            const std::string name = text.substr(1, counts - 1);
            // Cutting back to the parent's depth drops the deeper names and their sibling counts,
            // so counting starts anew under each parent.
            stack.resize(depth);
            seen.resize(depth + 1);
            const int n = ++seen[depth][name];
            // Worked case: two siblings named "Item" become "Item" and "Item#2", so each path
            // stays unique.
            stack.push_back(n > 1 ? name + "#" + std::to_string(n) : name);
            seen.emplace_back();
            std::string path;
            for (const std::string& part : stack) path += (path.empty() ? "" : "\\") + part;
            tree->tiles.push_back(path);
            // The counts after the name are stored as the tile's first value, so a change in them
            // marks the tile as changed.
            tree->values[path].push_back(text.substr(counts + 1));
        } else if (!tree->tiles.empty()) {
            // Any other line is a value of the tile last met; lines before the first tile are
            // dropped.
            tree->values[tree->tiles.back()].push_back(text);
        }
    }
    return trees;
}

std::vector<std::string> ChangedTiles(const Tree& before, const Tree& after) {
    std::vector<std::string> changed;
    std::set<std::string> paths(before.tiles.begin(), before.tiles.end());
    paths.insert(after.tiles.begin(), after.tiles.end());
    for (const std::string& path : paths) {
        auto b = before.values.find(path);
        auto a = after.values.find(path);
        // A tile in only one of the trees counts as changed, as do tiles whose value lines differ
        // in content or order.
        if (b == before.values.end() || a == after.values.end() || b->second != a->second) changed.push_back(path);
    }
    return changed;
}

std::string Probe(const std::vector<int>& roots) {
    std::string lines;
    for (int root : roots) lines += "@tree " + std::to_string(root) + "\n";
    return lines + "@heapcheck\n";
}

Start RunStart(const GameFolder& game, const std::vector<Case>& cases, const std::vector<int>& roots,
               const std::string& options, const std::string& setupLines, unsigned limitSeconds,
               bool editor) {
    game.InstallBrevint();
    game.InstallSubmodule(editor ? Built::Edvorn() : Built::Plavik(), editor ? "Edvorn.dll" : "Plavik.dll");
    // The set-up lines get a probe too, which gives the head its trees.
    std::string script = setupLines + Probe(roots);
    for (const Case& c : cases) {
        script += c.lines + Probe(roots);
        // Files are written before the run; a later case writing the same path replaces the
        // earlier content.
        for (const auto& [path, content] : c.files) game.WriteFile(path, content);
    }
    game.WriteFile("fuzz-lines.txt", script);
    Start start;
    const auto begin = std::chrono::steady_clock::now();
    const std::string run = options + " --script=fuzz-lines.txt";
    start.result = editor ? game.RunEditor(run, limitSeconds) : game.RunGame(run, "", limitSeconds);
    start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const std::string& out = start.result.output;
    // Each probe ends with the heaps' line after its "> @heapcheck".
    size_t at = 0;
    bool first = true;
    for (;;) {
        // A segment ends at the newline of the first heap line after the mark. If either is
        // missing the cutting stops, so a case that crashed or hung leaves fewer segments than
        // cases.
        const size_t mark = out.find(kCaseEnd, at);
        if (mark == std::string::npos) break;
        const size_t end = out.find('\n', out.find("[host] heap:", mark));
        if (end == std::string::npos) break;
        const std::string segment = out.substr(at, end + 1 - at);
        // The first piece is the set-up's output, kept apart from the cases' segments.
        if (first) start.head = segment;
        else start.segments.push_back(segment);
        first = false;
        at = end + 1;
    }
    return start;
}

bool EndedWell(const Start& start, size_t cases, std::string& why) {
    const std::string& out = start.result.output;
    // The reasons are checked in this order and only the first is reported: a hang, then a crash
    // report, then the exit code, then missing segments.
    if (start.result.ended) why = "the start hung: ended at the limit";
    else if (out.find("Unhandled ") != std::string::npos || out.find("wine: ") != std::string::npos)
        why = "the host crashed";
    else if (start.result.exitCode != 0) why = "the host exited with " + std::to_string(start.result.exitCode);
    else if (start.segments.size() != cases)
        why = "only " + std::to_string(start.segments.size()) + " of " + std::to_string(cases) + " cases ended";
    else return true;
    return false;
}

std::string HeapErrors(const std::string& segment) {
    std::string errors;
    std::istringstream lines(segment);
    for (std::string line; std::getline(lines, line);) {
        // Two kinds count as errors: a heap error line, and a heap summary that says the process
        // heaps are damaged.
        if (line.rfind("[host] heap error", 0) == 0) errors += line + "\n";
        if (line.rfind("[host] heap:", 0) == 0 && line.find("process heaps damaged") != std::string::npos)
            errors += line + "\n";
    }
    return errors;
}

std::string Describe(const Case& c, const std::string& reader, uint64_t runSeed, const std::string& what) {
    // The whole input beside the test, byte for byte, to be kept as a case.
    std::string file = "failed-" + reader + "-" + std::to_string(c.index) + ".txt";
    // Spaces in the reader's name become dashes in the file name.
    for (char& ch : file)
        if (ch == ' ') ch = '-';
    TestFiles::Write(file, c.input);
    char seeds[96];
    std::snprintf(seeds, sizeof seeds, "BREVINT_FUZZ_SEED=%llu (case %zu, its seed %llu)",
                  static_cast<unsigned long long>(runSeed), c.index, static_cast<unsigned long long>(c.seed));
    return "[fuzz] " + reader + " failed, " + seeds + "\n  mutations: " + c.steps +
           "\n  input (whole in " + file + "): " + Fuzz::Shown(c.input) + "\n  lines: " + Fuzz::Shown(c.lines, 600) + "\n  " + what;
}

void CountInputs(const std::string& reader, size_t inputs, double seconds) {
    // Reruns of single cases add to the same totals as whole batches.
    Counts()[reader].inputs += inputs;
    Counts()[reader].seconds += seconds;
}

void PrintThroughput() {
    for (const auto& [reader, count] : Counts())
        std::printf("[fuzz] %-22s %6zu inputs in %7.1f s: %7.2f inputs per second\n", reader.c_str(), count.inputs,
                    count.seconds, count.seconds > 0 ? count.inputs / count.seconds : 0.0);
}

}  // namespace FuzzRun
