// The log rules reader on whole rules files: the hand-written line matcher
// against the two line expressions (on lines short enough for a regular-
// expression matcher), the rules LoadRules adds against the rules the lines
// ask for, and GetLevelMask against the rules applied in order. The reading
// runs on a thread with the stack of the host's main thread, so that a reader
// that recurses with a line's length shows as the overflow it would be there.
#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "log/LogTargets.h"
#include "log/RuleLines.h"

namespace {

constexpr size_t kHostStack = 1024 * 1024;
// Lines up to this length are also matched with std::regex, whose matcher
// recurses per character.
constexpr size_t kExpressionLine = 200;
const char kSection[] = "Game.Log";
// Names as the program's log calls give them.
const char* const kFunctions[] = {
    "OBSEPlugin_Query",      "ZEL::Fonts::Hooks::Initialize", "ZEL::Menus::Hooks::Initialize",
    "Tile::Template::CreateItemEx", "ZEL::XSkills::TESSkillEx::LinkFormEx", "",
    "InitializeMore",        "ZEL::INI::INIManager::Load",
};

class NullTarget : public RuleBasedTarget {
    void Write(const LogContext*, int64_t, uint32_t, const char*, const char*) override {}
};

struct ExpectedRule {
    uint32_t type;
    uint32_t levels;
    std::string pattern;
    std::shared_ptr<std::regex> compiled;  // null for the empty pattern
};

uint32_t Levels(std::string_view letters) {
    static const std::string_view kLetters = "FEWMVD";  // the bits 0x01 to 0x20 in order
    uint32_t levels = 0;
    for (char c : letters) {
        if (c == 'A') levels |= 0xFF;
        else if (kLetters.find(c) != std::string_view::npos) levels |= 1u << kLetters.find(c);
    }
    return levels;
}

// The lines as std::getline gives them: split at "\n", no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

void CheckLineMatcher(const std::string& line) {
    static const std::regex header(R"x(^\s*\[([^\]]*)\]\s*$)x");
    static const std::regex rule(R"x(^\s*(Print|Block)\s+([FEWMVDA]+)\s+"([^"]*)"\s*$)x");
    std::string_view section;
    LogRules::RuleLine read;
    const bool isHeader = LogRules::MatchHeader(line, section);
    const bool isRule = LogRules::MatchRule(line, read);
    if (isHeader) FUZZ_CHECK(line.find(section) != std::string::npos, "the section lies in the line");
    if (isRule)
        FUZZ_CHECK(read.letters.find_first_not_of("FEWMVDA") == std::string_view::npos && !read.letters.empty() &&
                       read.pattern.find('"') == std::string_view::npos,
                   "a rule's parts have their shapes");
    if (line.size() > kExpressionLine) return;
    std::smatch m;
    const bool headerByExpression = std::regex_match(line, m, header);
    FUZZ_CHECK(isHeader == headerByExpression, "header %d, by expression %d: '%s'", isHeader, headerByExpression,
               line.c_str());
    if (isHeader) FUZZ_CHECK(m[1].str() == section, "section '%s': '%s'", m[1].str().c_str(), line.c_str());
    const bool ruleByExpression = std::regex_match(line, m, rule);
    FUZZ_CHECK(isRule == ruleByExpression, "rule %d, by expression %d: '%s'", isRule, ruleByExpression, line.c_str());
    if (isRule)
        FUZZ_CHECK(m[1].str() == read.kind && m[2].str() == read.letters && m[3].str() == read.pattern,
                   "rule parts: '%s'", line.c_str());
}

struct Run {
    std::string path;
    NullTarget target;
    bool found = false;
    bool threw = false;
    uint32_t masks[sizeof kFunctions / sizeof kFunctions[0]] = {};
};

void* Read(void* argument) {
    auto& run = *static_cast<Run*>(argument);
    try {
        run.found = run.target.LoadRules(run.path.c_str(), kSection);
    } catch (const std::regex_error&) {
        run.threw = true;
    }
    for (size_t i = 0; i < sizeof kFunctions / sizeof kFunctions[0]; ++i)
        run.masks[i] = run.target.GetLevelMask(kFunctions[i]);
    return nullptr;
}

// One reading thread for the whole run, handed each input in turn: making a
// thread per input would cost more than the reading.
class HostStackThread {
public:
    HostStackThread() {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, kHostStack);
        FUZZ_CHECK(pthread_create(&thread_, &attributes, &Loop, this) == 0, "a reading thread");
        pthread_attr_destroy(&attributes);
    }
    void Do(Run& run) {
        std::unique_lock<std::mutex> lock(mutex_);
        run_ = &run;
        changed_.notify_all();
        changed_.wait(lock, [this] { return run_ == nullptr; });
    }

private:
    static void* Loop(void* self) {
        auto& me = *static_cast<HostStackThread*>(self);
        std::unique_lock<std::mutex> lock(me.mutex_);
        for (;;) {
            me.changed_.wait(lock, [&me] { return me.run_ != nullptr; });
            Read(me.run_);
            me.run_ = nullptr;
            me.changed_.notify_all();
        }
        return nullptr;
    }

    pthread_t thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Run* run_ = nullptr;
};

void OnHostStack(Run& run) {
    static HostStackThread* thread = new HostStackThread;  // lives as long as the process
    thread->Do(run);
}

// The rules file of this process, removed when it ends.
std::string TempPath() {
    static std::string path;
    const char* folder = std::getenv("TMPDIR");
    path = std::string(folder && *folder ? folder : "/tmp") + "/brevint-fuzz-rules-" + std::to_string(getpid()) + ".ini";
    std::atexit([] { std::remove(path.c_str()); });
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::string path = TempPath();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    }
    // A file the disk did not take whole is no input of the reader's: say so, do not judge it.
    std::ifstream back(path, std::ios::binary);
    if (std::string((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>()) != text) {
        std::fprintf(stderr, "log_rules: %s could not be written whole; input skipped\n", path.c_str());
        return 0;
    }

    // What the lines ask for, read with the matcher checked line by line.
    std::vector<ExpectedRule> expected;
    bool inSection = false, found = false, stops = false;
    for (const std::string& line : Lines(text)) {
        CheckLineMatcher(line);
        if (stops) continue;
        std::string_view section;
        if (LogRules::MatchHeader(line, section)) {
            inSection = section == kSection;
            found = found || inSection;
        }
        LogRules::RuleLine rule;
        if (!inSection || !LogRules::MatchRule(line, rule)) continue;
        const std::string pattern(rule.pattern.substr(0, rule.pattern.find('\0')));
        if (pattern.size() > LogRules::kLongestPattern) {
            stops = true;
            continue;
        }
        std::shared_ptr<std::regex> compiled;
        if (!pattern.empty()) {
            try {
                compiled = std::make_shared<std::regex>(pattern, std::regex::ECMAScript | std::regex::icase |
                                                                     std::regex::nosubs |
                                                                     std::regex_constants::__polynomial);
            } catch (const std::regex_error&) {
                stops = true;
                continue;
            }
        }
        expected.push_back({rule.kind == "Block" ? 1u : 0u, Levels(rule.letters), pattern, compiled});
    }

    Run run;
    run.path = path;
    OnHostStack(run);
    FUZZ_CHECK(run.threw == stops, "LoadRules threw %d, a bad pattern %d", run.threw, stops);
    if (!stops) FUZZ_CHECK(run.found == found, "section found %d, expected %d", run.found, found);
    const auto& rules = run.target.Rules();
    FUZZ_CHECK(rules.size() == expected.size(), "%zu rules, expected %zu", rules.size(), expected.size());
    for (size_t i = 0; i < rules.size(); ++i)
        FUZZ_CHECK(static_cast<uint32_t>(rules[i]->type) == expected[i].type && rules[i]->levels == expected[i].levels &&
                       (rules[i]->pattern == nullptr) == expected[i].pattern.empty(),
                   "rule %zu", i);

    // The masks as the rules, applied in order, give them.
    for (size_t f = 0; f < sizeof kFunctions / sizeof kFunctions[0]; ++f) {
        uint32_t mask = 0xFF;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].compiled && !std::regex_search(kFunctions[f], *expected[i].compiled)) continue;
            mask = expected[i].type == 1 ? mask & ~expected[i].levels : mask | expected[i].levels;
        }
        FUZZ_CHECK(run.masks[f] == mask, "mask of '%s' %02X, expected %02X", kFunctions[f], run.masks[f], mask);
    }
    return 0;
}
