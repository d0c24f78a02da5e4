#pragma once
// The files of one folder that match a pattern, in the order the file system
// lists them (not sorted). The pattern ('*', '?') is compared with each long
// name without regard to case; folders, and names the file system matched only
// through their short name, are passed over. The extra fonts and the extra
// string files walk their folders with it.
#include <windows.h>

#include <cstddef>
#include <string>

namespace Utilities {

class DirectoryIterator {
public:
    // No folder (null or "") lists nothing, as does one that cannot be listed.
    DirectoryIterator(const char* folder, const char* pattern);
    ~DirectoryIterator();
    DirectoryIterator(const DirectoryIterator&) = delete;
    DirectoryIterator& operator=(const DirectoryIterator&) = delete;

    bool Done() const { return handle_ == INVALID_HANDLE_VALUE; }
    void Next();
    // The current match's file name.
    const char* Name() const { return Done() ? "" : found_.cFileName; }
    // The folder, "\" and the file name into out; false, out untouched, when it
    // does not fit with its terminating zero.
    bool GetFullPath(char* out, size_t size) const;

private:
    void SkipOthers();
    void Close();

    std::string folder_;
    std::string pattern_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA found_{};
};

}  // namespace Utilities
