/*
 * Derives the host executable's folder from its module path once and caches it in a function-local
 * static; each failure logs a warning and returns the still-empty cache, so the next call tries
 * again.
 */
#include <windows.h>

#include <cstring>

#include "log/ModuleLog.h"
#include "util/Utilities.h"

namespace Utilities {

std::string GetOblivionDirectory() {
    static std::string cache;
    if (!cache.empty()) return cache;
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(GetModuleHandleA(nullptr), path, MAX_PATH);
    // n equal to MAX_PATH means the path was cut short, so it counts as a failure.
    if (n == 0 || n >= MAX_PATH) {
        LOG(LogLevel::Warning, "Utilities::GetOblivionDirectory", "couldn't find oblivion path (len = %d, err = %08X)",
            static_cast<int>(n), static_cast<unsigned>(GetLastError()));
        return cache;
    }
    const char* slash = nullptr;
    for (DWORD i = 0; i < n; ++i)
        if (path[i] == '\\') slash = path + i;
    if (!slash) {
        LOG(LogLevel::Warning, "Utilities::GetOblivionDirectory", "no slash in oblivion path? (%s)", path);
        return cache;
    }
    cache.assign(path, static_cast<size_t>(slash + 1 - path));
    LOG(LogLevel::Debug, "Utilities::GetOblivionDirectory", "oblivion root = %s", cache.c_str());
    return cache;
}

}  // namespace Utilities
