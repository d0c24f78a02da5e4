#pragma once
// The process-wide log. Brevint defines and exports the one object, `_gLog`; the
// submodules import it and call its virtual functions through its table, so the
// slot order below is an interface between the deliverables and must not change.
#include <cstdint>
#include <vector>

#include "log/LogLevel.h"

class OutputTarget;

struct LogContext {
    int32_t indent;      // tab characters before the text
    bool showLevel;      // "[Message] "
    bool showFunction;   // "[OBSEPlugin_Query] "
    bool showTimestamp;  // "[2025-03-01 18:04:09] "
};

constexpr LogContext kDefaultLogContext{0, true, true, true};

class OutputLog {
public:
    OutputLog();
    // Not virtual: slot 0 is the MSVC-shaped deleting destructor below, so that the
    // table has one destructor slot, as the other deliverables expect.
    ~OutputLog();

    /* slot 0 */ virtual void DeletingDestructor(uint32_t flags);
    /* slot 1 */ virtual void AddTarget(OutputTarget* target);
    /* slot 2 */ virtual void RemoveTarget(OutputTarget* target);
    /* slot 3 */ virtual uint32_t Write(uint32_t levels, const char* function, const char* text);
    /* slot 4 */ virtual uint32_t Log(uint32_t levels, const char* function, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    /* slot 5 */ virtual void PushContext(const LogContext& context);
    /* slot 6 */ virtual void PushContext();
    /* slot 7 */ virtual void PopContext();
    /* slot 8 */ virtual OutputLog* GetRedirect();
    /* slot 9 */ virtual void SetRedirect(OutputLog* log);

    // Inline on purpose: each submodule compiles its own copy and touches the
    // imported object's fields directly.
    void Indent() { ++contexts_.back()->indent; }
    void Outdent() {
        if (contexts_.back()->indent > 0) --contexts_.back()->indent;
    }

    LogContext& TopContext() { return *contexts_.back(); }
    const std::vector<OutputTarget*>& Targets() const { return targets_; }
    size_t ContextDepth() const { return contexts_.size(); }

private:
    std::vector<OutputTarget*> targets_;  // in the order added; not owned
    std::vector<LogContext*> contexts_;   // owned; never empty, back() is the top
    OutputLog* redirect_ = nullptr;       // not owned
};

namespace LogSlots {
// Slot indices of OutputLog's table, for callers that index it as the other
// deliverables do.
constexpr int DeletingDestructor = 0;
constexpr int AddTarget = 1;
constexpr int RemoveTarget = 2;
constexpr int Write = 3;
constexpr int Log = 4;
constexpr int PushContextCopy = 5;
constexpr int PushContextDefault = 6;
constexpr int PopContext = 7;
constexpr int GetRedirect = 8;
constexpr int SetRedirect = 9;
}  // namespace LogSlots
