#include "log/LogTargets.h"

#include "log/RuleLines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

const char kFileTargetOpenError[] = "FileTarget Error: Could not open target file four writing";

namespace {

const char* FormatTimestamp(int64_t time) {
    static char buffer[32];  // the log runs on the host thread only
    time_t t = static_cast<time_t>(time);
    struct tm local{};
    if (const struct tm* now = std::localtime(&t)) local = *now;
    std::snprintf(buffer, sizeof buffer, "%04i-%02i-%02i %02i:%02i:%02i", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

// Polynomial: the library's matcher then follows every path at once instead of
// backtracking, so a pattern such as (.*)*(.*)*x searches a name in a moment
// instead of for hours. Whether a name matches is the same either way; only
// back-references need backtracking, and without sub-matches there are none.
constexpr auto kPatternFlags = std::regex::ECMAScript | std::regex::icase | std::regex::nosubs |
                               std::regex::optimize | std::regex_constants::__polynomial;

}  // namespace

RuleBasedTarget::~RuleBasedTarget() { ClearRules(); }

uint32_t RuleBasedTarget::GetLevelMask(const char* function) {
    uint32_t mask = 0xFF;
    for (const LogRule* rule : rules_) {
        bool applies = !rule->pattern || std::regex_search(function ? function : "", *rule->pattern);
        if (!applies) continue;
        if (rule->type == LogRule::Print)
            mask |= rule->levels;
        else if (rule->type == LogRule::Block)
            mask &= ~rule->levels;
    }
    return mask;
}

LogRule* RuleBasedTarget::AddRule(uint32_t type, uint32_t levels, const char* pattern) {
    // The expression compiler and search recurse with the pattern's length: a longer
    // one counts as one that does not compile.
    if (pattern && std::strlen(pattern) > LogRules::kLongestPattern)
        throw std::regex_error(std::regex_constants::error_complexity);
    auto* rule = new LogRule{static_cast<int32_t>(type), levels, nullptr};
    if (pattern && *pattern) {
        try {
            rule->pattern = new std::regex(pattern, kPatternFlags);
        } catch (...) {
            delete rule;
            throw;
        }
    }
    rules_.push_back(rule);
    return rule;
}

void RuleBasedTarget::RemoveRule(LogRule* rule) {
    auto it = std::find(rules_.begin(), rules_.end(), rule);
    if (it == rules_.end()) return;
    *it = rules_.back();
    rules_.pop_back();
    delete rule->pattern;
    delete rule;
}

void RuleBasedTarget::ClearRules() {
    for (LogRule* rule : rules_) {
        if (!rule) continue;
        delete rule->pattern;
        delete rule;
    }
    rules_.clear();
}

bool RuleBasedTarget::LoadRules(const char* path, const char* section) {
    std::ifstream file(path);
    if (!file.is_open()) return false;
    bool inSection = false;
    bool found = false;
    std::string line;
    while (std::getline(file, line)) {
        std::string_view name;
        if (LogRules::MatchHeader(line, name)) {
            inSection = name == std::string_view(section ? section : "");
            found = found || inSection;
        }
        LogRules::RuleLine rule;
        if (inSection && LogRules::MatchRule(line, rule)) {
            uint32_t levels = 0;
            for (char letter : rule.letters) levels |= LogLevel::FromLetter(letter);
            const uint32_t type = rule.kind == "Block" ? LogRule::Block : LogRule::Print;
            AddRule(type, levels, std::string(rule.pattern).c_str());  // a bad pattern ends the reading
        }
    }
    return found;
}

void OStreamTarget::Write(const LogContext* context, int64_t time, uint32_t levels, const char* function,
                          const char* text) {
    std::ostream& out = *stream_;
    if (context->showTimestamp) out << '[' << FormatTimestamp(time) << "] ";
    if (context->showLevel) out << '[' << LogLevel::NameOf(levels) << "] ";
    if (context->showFunction) out << '[' << function << "] ";
    for (int32_t i = 0; i < context->indent; ++i) out << '\t';
    out << text << '\n';
    out.flush();
}

FileTarget::FileTarget(const char* path) : OStreamTarget(&file_) {
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_.is_open()) throw std::runtime_error(kFileTargetOpenError);
}

FileTarget::~FileTarget() { file_.close(); }
