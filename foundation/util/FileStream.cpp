/*
 * Owns one Windows file handle, closing any previous one before each Create or Open and on
 * destruction; CopyFrom reads the source until ReadFile reports zero bytes, writing each chunk
 * whole.
 */
#include "util/FileStream.h"

#include <memory>
#include <new>

namespace Utilities {

bool FileStream::Create(const char* path) {
    Close();
    if (!path) return false;
    handle_ = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

bool FileStream::Open(const char* path) {
    Close();
    if (!path) return false;
    handle_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

void FileStream::Close() {
    if (IsOpen()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

bool FileStream::Write(const void* data, size_t size) {
    DWORD written = 0;
    // A write that took fewer bytes than asked counts as a failure.
    return IsOpen() && WriteFile(handle_, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

bool FileStream::CopyFrom(FileStream& from, size_t chunkSize) {
    if (!from.IsOpen() || chunkSize == 0) return false;
    // On the heap: a chunk of a megabyte would take much of the host thread's stack.
    const std::unique_ptr<char[]> chunk(new (std::nothrow) char[chunkSize]);
    if (!chunk) return false;
    for (;;) {
        DWORD read = 0;
        // A zero-byte read at end of file ends the loop with success; a failed read or write stops
        // with false, keeping what was already written.
        if (!ReadFile(from.handle_, chunk.get(), static_cast<DWORD>(chunkSize), &read, nullptr)) return false;
        if (read == 0) return true;
        if (!Write(chunk.get(), read)) return false;
    }
}

}  // namespace Utilities
