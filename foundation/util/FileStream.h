#pragma once
// One file on disk, written or read through a Windows handle: created for writing
// alone (nobody else may open it meanwhile) over any old file, or opened for
// reading beside other readers.
#include <windows.h>

#include <cstddef>

namespace Utilities {

class FileStream {
public:
    FileStream() = default;
    ~FileStream() { Close(); }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // A new, empty file in place of any old one, shared with nobody; false when it
    // cannot be made.
    bool Create(const char* path);
    // An existing file for reading, others may read it too; false when it is
    // missing or cannot be opened.
    bool Open(const char* path);
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Close();

    // True when every byte went out.
    bool Write(const void* data, size_t size);
    // Copies the rest of `from` into this file through a buffer of chunkSize bytes
    // on the program's heap; true when all of it was read and written.
    bool CopyFrom(FileStream& from, size_t chunkSize);

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace Utilities
