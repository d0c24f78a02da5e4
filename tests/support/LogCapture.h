#pragma once
// Collects what the process log writes while it lives, in the log files' layout
// (indentation and text only).
#include <sstream>
#include <string>
#include <vector>

#include "log/LogTargets.h"

class LogCapture : public OStreamTarget {
public:
    LogCapture();
    ~LogCapture() override;
    std::vector<std::string> Lines() const;
    void Clear() { out_.str(""); }

private:
    std::ostringstream out_;
};
