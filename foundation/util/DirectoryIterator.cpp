/*
 * Wraps FindFirstFileA and FindNextFileA over folder\pattern and filters each entry again with its
 * own matcher, skipping folders and names that matched only by short name. The handle is the only
 * progress state: it is closed and set invalid once listing ends or fails, which is what Done
 * tests.
 */
#include "util/DirectoryIterator.h"

#include <cctype>
#include <cstring>

namespace Utilities {
namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' any run, '?' any one character, everything else itself without regard to
// case. The file system also matches a long name through its short name
// ("notes.xmlx" as NOTES~1.XML for "*.xml"); this takes only the long name.
bool Matches(const char* name, const char* pattern) {
    // Matching backtracks to the last '*': on a mismatch the star absorbs one more name character
    // and matching resumes after it. For "ab.xml" against "*.xml" the star first takes nothing,
    // fails '.' against 'a', then retries from 'b' and finally from '.'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || SameLetter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == 0;
}

}  // namespace

DirectoryIterator::DirectoryIterator(const char* folder, const char* pattern)
    : folder_(folder ? folder : ""), pattern_(pattern ? pattern : "") {
    // Without a pattern the handle stays invalid, so the iterator starts done.
    if (folder_.empty() || !pattern) return;
    const std::string search = folder_ + "\\" + pattern;
    handle_ = FindFirstFileA(search.c_str(), &found_);
    SkipOthers();
}

DirectoryIterator::~DirectoryIterator() { Close(); }

void DirectoryIterator::Close() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

void DirectoryIterator::SkipOthers() {
    while (!Done() && ((found_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
                       !Matches(found_.cFileName, pattern_.c_str())))
        if (!FindNextFileA(handle_, &found_)) Close();
}

void DirectoryIterator::Next() {
    if (Done()) return;
    if (!FindNextFileA(handle_, &found_)) {
        Close();
        return;
    }
    SkipOthers();
}

bool DirectoryIterator::GetFullPath(char* out, size_t size) const {
    if (Done() || !out) return false;
    const size_t name = std::strlen(found_.cFileName);
    const size_t length = folder_.size() + 1 + name;
    if (length + 1 > size) return false;
    std::memcpy(out, folder_.data(), folder_.size());
    out[folder_.size()] = '\\';
    std::memcpy(out + folder_.size() + 1, found_.cFileName, name + 1);
    return true;
}

}  // namespace Utilities
