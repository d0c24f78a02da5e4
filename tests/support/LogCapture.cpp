/*
 * Adds itself to the process log as an output target and turns off the top context's level,
 * function and timestamp. Removes itself on destruction. Lines splits the captured text at
 * newlines.
 */
#include "support/LogCapture.h"

#include "Brevint.h"

LogCapture::LogCapture() : OStreamTarget(&out_) {
    LogContext& top = _gLog.TopContext();
    top.showLevel = top.showFunction = top.showTimestamp = false;
    _gLog.AddTarget(this);
}

LogCapture::~LogCapture() { _gLog.RemoveTarget(this); }

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
