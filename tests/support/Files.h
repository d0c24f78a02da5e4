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
}  // namespace TestFiles
