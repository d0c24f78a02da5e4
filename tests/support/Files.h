#pragma once
#include <string>
#include <vector>

namespace TestFiles {
// A Linux path of the build, as Wine sees it (Z:\...).
std::string FromHost(const std::string& unixPath);
std::string Read(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);
void Write(const std::string& path, const std::string& content);
bool Exists(const std::string& path);
// A folder and all it holds, names longer than MAX_PATH included.
void RemoveTree(const std::string& path);

// Makes a folder for the caller alone and gives its path: `stem-N` in `parent` (the
// temporary folder when empty) for the first N whose folder this call itself creates,
// so no two callers, nor a caller and another's leftovers, ever share one. Throws
// std::runtime_error when `tries` names are taken or the folder cannot be made.
std::string NewFolder(const std::string& stem, const std::string& parent = "", int tries = 10000);

// A folder of NewFolder's, removed with what it holds when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem, const std::string& parent = "")
        : path_(NewFolder(stem, parent)) {}
    ~ScratchFolder() { RemoveTree(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};
}  // namespace TestFiles
