#include "support/Files.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace TestFiles {

std::string FromHost(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void Write(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

namespace {
void RemoveWideTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveWideTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}
}  // namespace

void RemoveTree(const std::string& path) {
    const std::wstring wide(path.begin(), path.end());
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
    // The long-path prefix lets every name inside be reached, however long.
    RemoveWideTree(length && length < MAX_PATH ? L"\\\\?\\" + std::wstring(full) : wide);
}

std::string NewFolder(const std::string& stem, const std::string& parent, int tries) {
    std::string base = parent;
    if (base.empty()) {
        char temp[MAX_PATH];
        const DWORD length = GetTempPathA(MAX_PATH, temp);
        if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no temporary folder");
        base = temp;
    }
    if (base.back() != '\\' && base.back() != '/') base += '\\';
    // CreateDirectory is the claim: it fails on a name that is there, whoever made it, so
    // counting up from 1 passes over every taken name. No process id in the name: Wine
    // hands a dead process's id to the next, and with it whatever that one left.
    for (int n = 1; n <= tries; ++n) {
        const std::string path = base + stem + "-" + std::to_string(n);
        if (CreateDirectoryA(path.c_str(), nullptr)) return path;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot make " + path + ": error " + std::to_string(GetLastError()));
    }
    throw std::runtime_error("every name from " + base + stem + "-1 to -" + std::to_string(tries) + " is taken");
}

}  // namespace TestFiles
