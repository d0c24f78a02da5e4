#pragma once
// Log targets: each decides per calling function which level bits it accepts,
// from an ordered list of Print and Block rules; the stream target writes lines.
#include <cstdint>
#include <fstream>
#include <ostream>
#include <regex>
#include <vector>

#include "log/OutputLog.h"

class OutputTarget {
public:
    virtual ~OutputTarget() = default;
    virtual void Write(const LogContext* context, int64_t time, uint32_t levels, const char* function,
                       const char* text) = 0;
    virtual uint32_t GetLevelMask(const char* function) = 0;
};

struct LogRule {
    enum Type : int32_t { Print = 0, Block = 1 };
    int32_t type;
    uint32_t levels;
    std::regex* pattern;  // owned; null: the rule applies to every function
};

class RuleBasedTarget : public OutputTarget {
public:
    ~RuleBasedTarget() override;
    uint32_t GetLevelMask(const char* function) override;
    // Throws std::regex_error when the pattern does not compile, or is longer than
    // LogRules::kLongestPattern; nothing is added then.
    virtual LogRule* AddRule(uint32_t type, uint32_t levels, const char* pattern);
    virtual void RemoveRule(LogRule* rule);
    virtual void ClearRules();
    // Appends the rules of one section; true when a header of that section was seen.
    // A pattern that does not compile stops the reading and is passed on.
    virtual bool LoadRules(const char* path, const char* section);

    const std::vector<LogRule*>& Rules() const { return rules_; }

private:
    std::vector<LogRule*> rules_;  // owned, in the order added
};

class OStreamTarget : public RuleBasedTarget {
public:
    explicit OStreamTarget(std::ostream* stream) : stream_(stream) {}
    void Write(const LogContext* context, int64_t time, uint32_t levels, const char* function,
               const char* text) override;

private:
    std::ostream* stream_;  // not owned
};

class FileTarget : public OStreamTarget {
public:
    // Creates or truncates the file; throws std::runtime_error when it cannot be opened.
    explicit FileTarget(const char* path);
    ~FileTarget() override;

private:
    std::ofstream file_;
};

extern const char kFileTargetOpenError[];
