#include "util/DirectoryIterator.h"

#include <cstring>

namespace Utilities {

DirectoryIterator::DirectoryIterator(const char* folder, const char* pattern) : folder_(folder ? folder : "") {
    if (folder_.empty() || !pattern) return;
    const std::string search = folder_ + "\\" + pattern;
    handle_ = FindFirstFileA(search.c_str(), &found_);
    SkipFolders();
}

DirectoryIterator::~DirectoryIterator() { Close(); }

void DirectoryIterator::Close() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

void DirectoryIterator::SkipFolders() {
    while (!Done() && (found_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        if (!FindNextFileA(handle_, &found_)) Close();
}

void DirectoryIterator::Next() {
    if (Done()) return;
    if (!FindNextFileA(handle_, &found_)) {
        Close();
        return;
    }
    SkipFolders();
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
