#include "log/OutputLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <new>

#include "log/LogTargets.h"

namespace {
// The longest text one message can have, its terminating NUL included.
constexpr size_t kMaxLogText = 64 * 1024;
}  // namespace

OutputLog::OutputLog() { contexts_.push_back(new LogContext(kDefaultLogContext)); }

OutputLog::~OutputLog() {
    for (LogContext* context : contexts_) delete context;
}

void OutputLog::DeletingDestructor(uint32_t flags) {
    this->~OutputLog();
    if (flags & 1) ::operator delete(this);
}

void OutputLog::AddTarget(OutputTarget* target) {
    if (std::find(targets_.begin(), targets_.end(), target) == targets_.end())
        targets_.push_back(target);
}

void OutputLog::RemoveTarget(OutputTarget* target) {
    auto it = std::find(targets_.begin(), targets_.end(), target);
    if (it == targets_.end()) return;
    *it = targets_.back();  // order is not kept
    targets_.pop_back();
}

uint32_t OutputLog::Write(uint32_t levels, const char* function, const char* text) {
    if (redirect_) return redirect_->Write(levels, function, text);
    uint32_t accepted = 0;
    for (OutputTarget* target : targets_) {
        uint32_t mask = target->GetLevelMask(function) & levels;
        if (!mask) continue;
        target->Write(contexts_.back(), static_cast<int64_t>(std::time(nullptr)), mask, function, text);
        accepted |= mask;
    }
    return accepted;
}

uint32_t OutputLog::Log(uint32_t levels, const char* function, const char* format, ...) {
    char frame[1024];
    char* buffer = frame;
    size_t size = sizeof(frame);
    for (;;) {
        va_list args;
        va_start(args, format);
        // The CRT formatter the host and its plugins share, so "%p" and friends read as
        // they do in the game; it returns -1 when the text does not fit.
        int n = _vsnprintf(buffer, size, format, args);
        va_end(args);
        if (n >= 0 && static_cast<size_t>(n) < size) break;
        // A formatter that never fits must not take the heap with it: past the cap
        // the line is what fitted, terminated here since the CRT leaves it open.
        if (size >= kMaxLogText) {
            buffer[size - 1] = '\0';
            break;
        }
        size = std::min(n > 0 ? static_cast<size_t>(n) + 1 : size * 2, kMaxLogText);
        if (buffer != frame) delete[] buffer;
        buffer = new char[size];
    }
    // Through the table, so that a redirect applies to messages formatted here.
    uint32_t result = this->Write(levels, function, buffer);
    if (buffer != frame) delete[] buffer;
    return result;
}

void OutputLog::PushContext(const LogContext& context) { contexts_.push_back(new LogContext(context)); }

void OutputLog::PushContext() { contexts_.push_back(new LogContext(kDefaultLogContext)); }

void OutputLog::PopContext() {
    if (contexts_.size() < 2) return;
    delete contexts_.back();
    contexts_.pop_back();
}

OutputLog* OutputLog::GetRedirect() { return redirect_; }

void OutputLog::SetRedirect(OutputLog* log) { redirect_ = log; }
