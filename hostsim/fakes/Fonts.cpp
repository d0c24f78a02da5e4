/*
 * Simulates the host's fonts. The constructor copies a font's path to the host heap, stores its id
 * and marks the font loaded when its file and texture are found. The build allocates the five host
 * fonts, runs each through the constructor at the host's address, and then writes the manager's
 * trailing word. Files are looked for loose on disk first and in the archive second; a font file's
 * first line must be the magic line and its second must name a texture under the folder the host
 * routine reports.
 */
#include "fakes/Fonts.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "fakes/HostAddresses.h"

extern "C" {
extern HostSim::Fonts::Layout::FontManager* HostGlobal_FontManager_Instance;
void* __cdecl HostFake_Heap_Allocate(uint32_t size);
}

namespace HostSim::Fonts {
namespace {

using Layout::Font;

// The host's archive: its own fonts and their textures.
struct ArchivedFile {
    const char* path;
    const char* content;
};
// The first five entries are the font files, whose paths kHostFontPaths takes by index in id
// order; the last five are their textures, whose empty content is enough since Exists only asks
// whether they are there.
const ArchivedFile kArchive[] = {
    {"Data\\Fonts\\Kingthings_Regular.fnt", "FONT\nKingthings_Regular.tex\n"},
    {"Data\\Fonts\\Kingthings_Shadowed.fnt", "FONT\nKingthings_Shadowed.tex\n"},
    {"Data\\Fonts\\Tahoma_Bold_Small.fnt", "FONT\nTahoma_Bold_Small.tex\n"},
    {"Data\\Fonts\\Daedric_Font.fnt", "FONT\nDaedric_Font.tex\n"},
    {"Data\\Fonts\\Handwritten.fnt", "FONT\nHandwritten.tex\n"},
    {"Data\\Fonts\\Kingthings_Regular.tex", ""},
    {"Data\\Fonts\\Kingthings_Shadowed.tex", ""},
    {"Data\\Fonts\\Tahoma_Bold_Small.tex", ""},
    {"Data\\Fonts\\Daedric_Font.tex", ""},
    {"Data\\Fonts\\Handwritten.tex", ""},
};

// Paths match case-insensitively but otherwise exactly, so a spelling with forward slashes finds
// nothing.
const ArchivedFile* Archived(const std::string& path) {
    for (const ArchivedFile& file : kArchive)
        if (_stricmp(file.path, path.c_str()) == 0) return &file;
    return nullptr;
}

// A loose file first, as the host prefers one over its archive.
bool Read(const std::string& path, std::string& content) {
    std::ifstream file(path, std::ios::binary);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        content = text.str();
        return true;
    }
    const ArchivedFile* archived = Archived(path);
    if (!archived) return false;
    content = archived->content;
    return true;
}

bool Exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A directory of that name counts as missing, and the archive is not asked.
    if (attributes != INVALID_FILE_ATTRIBUTES) return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    return Archived(path) != nullptr;
}

std::string Line(std::istringstream& lines) {
    std::string line;
    std::getline(lines, line);
    // Only one trailing carriage return is dropped, so a line read from a file with CRLF endings
    // still compares equal to "FONT".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool LoadFile(const char* path) {
    std::string content;
    if (!path || !Read(path, content)) return false;
    std::istringstream lines(content);
    if (Line(lines) != kMagicLine) return false;
    const std::string texture = Line(lines);
    // For example, the folder "Data\Fonts" and the line "Daedric_Font.tex" give
    // "Data\Fonts\Daedric_Font.tex", which the archive holds; an empty folder would give a path
    // starting with a backslash.
    return !texture.empty() && Exists(TextureFolder() + "\\" + texture);
}

}  // namespace

const char* const kHostFontPaths[kHostFontCount] = {kArchive[0].path, kArchive[1].path, kArchive[2].path,
                                                    kArchive[3].path, kArchive[4].path};

Layout::FontManager* Manager() { return HostGlobal_FontManager_Instance; }

std::string TextureFolder() {
    constexpr uint32_t kFolderRoutine = 0x5748D1;  // mov eax, [operand at 0x5748D2] ; ret
    const char* folder = reinterpret_cast<const char*(__cdecl*)()>(kFolderRoutine)();
    return folder ? folder : "";
}

}  // namespace HostSim::Fonts

using namespace HostSim::Fonts;

extern "C" {

Layout::FontManager* __cdecl HostFake_FontManager_GetSingleton() { return Manager(); }

// Reads the font file and its texture; the path is kept as the host keeps it.
Layout::Font* __thiscall HostFake_Font_Construct(Layout::Font* font, uint32_t id, const char* path, bool) {
    std::memset(font, 0, sizeof(Layout::Font));
    const size_t n = path ? std::strlen(path) : 0;
    // A null path still gets a one-byte buffer holding an empty string; if the allocation fails,
    // the font keeps a null path but still gets its id and load result.
    font->path = static_cast<char*>(HostFake_Heap_Allocate(static_cast<uint32_t>(n + 1)));
    if (font->path) std::memcpy(font->path, path ? path : "", n + 1);
    font->id = static_cast<uint16_t>(id);
    font->loaded = LoadFile(path) ? 1 : 0;
    return font;
}

// The host's build of its manager (called by its code at 0x576540): its five
// fonts through the constructor at its address, then its own word.
void __cdecl HostFake_FontManager_Build(Layout::FontManager* manager) {
    using Construct = Layout::Font*(__thiscall*)(Layout::Font*, uint32_t, const char*, bool);
    // The constructor is called through the host's address, not by name, so whatever code lies at
    // that address builds the fonts.
    const auto construct = reinterpret_cast<Construct>(HostAddress::Font_Construct);
    for (uint32_t i = 0; i < kHostFontCount; ++i) {
        auto* memory = static_cast<Layout::Font*>(HostFake_Heap_Allocate(sizeof(Layout::Font)));
        // Ids run 1..5 by index; a failed allocation leaves that slot null and the loop goes on.
        manager->fonts[i] = memory ? construct(memory, i + 1, kHostFontPaths[i], true) : nullptr;
    }
    manager->word14 = kHostWord;
}

}  // extern "C"
