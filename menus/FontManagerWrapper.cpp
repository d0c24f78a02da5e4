#include "FontManagerWrapper.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "FontSettings.h"
#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "log/ModuleLog.h"
#include "model/Font.h"
#include "model/FontManager.h"
#include "model/Tile.h"
#include "patch/HookSite.h"
#include "util/DirectoryIterator.h"

namespace ZEL::FontManagerWrapper {
namespace {

// The operand through which the host finds the folder of the fonts' textures;
// it points at the extra-font folder once the fonts load, so their textures sit
// beside them. The host keeps the pointer: the text never changes afterwards.
constexpr uint32_t kFontFolderOperand = Host::FontManager::TextureFolderOperand;

constexpr size_t kNameBuffer = 256;  // "&name;" and its zero
constexpr size_t kPathBuffer = 260;  // a full path and its zero
constexpr size_t kExtension = 4;     // ".fnt"

std::string& FontDirectory() {
    static std::string directory = "Data\\Fonts\\Extra";
    return directory;
}
uint32_t g_highestFontID = 0;
uint32_t g_nextFontID = FontManager::kFirstExtraID;
const FontManager* g_enlarged = nullptr;

bool IsUsedID(uint32_t id) { return id != FontManager::kUnusedID; }

// The font's name; false when it has none to give.
bool NameOf(const Font* font, char (&name)[kNameBuffer]) { return font && font->GetBaseName(name, sizeof name); }

void RegisterName(Font* font, uint32_t id) {
    char name[kNameBuffer];
    if (!NameOf(font, name)) return;
    char text[kNameBuffer];
    const int length = std::snprintf(text, sizeof text, "&%s;", name);
    if (length < 0 || static_cast<size_t>(length) >= sizeof text) return;  // a cut name would name something else
    LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "%s", text);
    const uint32_t taken = Tile::TraitNameToID(text);
    if (taken != 0 && taken != font->id) {
        // Registered, it would take that name over in every menu.
        LOG(LogLevel::Warning, "ZEL::Fonts::LoadExtraFonts",
                      "Font name '%s' is already taken, not registered", text);
        return;
    }
    Host::Tile::RegisterName(nullptr, text, font->id);
}

void LoadFile(FontManager* fm, const Utilities::DirectoryIterator& entry) {
    const char* name = entry.Name();
    if (g_nextFontID > FontManager::kLastID) {
        LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "No more room for font %s",
                      name);
        return;
    }
    const size_t length = std::strlen(name);
    std::string base(name, length > kExtension ? length - kExtension : 0);
    const uint32_t known = GetFontID(fm, base.c_str());
    if (known >= FontManager::kFirstHostID && known <= FontManager::kLastHostID) {
        LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "Found default font %s",
                      name);
        return;
    }
    char path[kPathBuffer];
    // A path that does not fit is never cut short: it would name another file.
    void* memory = entry.GetFullPath(path, sizeof path) ? HostHeap::Allocate(Font::kSize) : nullptr;
    Font* font = memory ? Font::Construct(memory, g_nextFontID, path, true) : nullptr;
    if (font && font->loaded) {
        fm->Slot(g_nextFontID) = font;
        LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts",
                      "Font \"%s\" loaded successfully, ID is %d", name, static_cast<int>(g_nextFontID));
        g_highestFontID = g_nextFontID++;
        return;
    }
    // No host destructor is known: a font that did not load stays where the host put it.
    LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "Font %s failed to load",
                  name);
}

}  // namespace

void* __cdecl AllocateEnlarged(uint32_t) {
    void* block = HostHeap::Allocate(FontManager::kEnlargedSize);
    if (block) g_enlarged = static_cast<const FontManager*>(block);
    return block;
}

bool IsEnlarged(const FontManager* fm) { return fm && fm == g_enlarged; }

void LoadExtraFonts(FontManager* fm) {
    const char* folder = Fonts::Settings::sExtraFontDirectory.GetString();
    LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "Loading Fonts in %s",
                  folder ? folder : "");
    g_log->Indent();
    for (uint32_t id = FontManager::kFirstExtraID; id <= FontManager::kLastID; ++id) fm->Slot(id) = fm->Slot(1);
    g_highestFontID = FontManager::kLastHostID;
    FontDirectory() = folder ? folder : "";
    Patch::WriteDword(kFontFolderOperand, reinterpret_cast<uint32_t>(FontDirectory().c_str()));
    g_nextFontID = FontManager::kFirstExtraID;
    for (Utilities::DirectoryIterator entry(FontDirectory().c_str(), "*.fnt"); !entry.Done(); entry.Next())
        LoadFile(fm, entry);
    LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "String Literals...");
    g_log->Indent();
    for (uint32_t id = FontManager::kFirstHostID; id <= g_highestFontID; ++id)
        if (IsUsedID(id) && fm->Slot(id)) RegisterName(fm->Slot(id), id);
    g_log->Outdent();
    g_log->Outdent();
    LOG(LogLevel::Message, "ZEL::FontManagerWrapper::LoadExtraFonts", "Finished loading fonts.");
}

uint32_t GetFontID(FontManager* fm, const char* name) {
    if (!fm || !name) return 0;
    const uint32_t last = IsEnlarged(fm) ? FontManager::kLastID : FontManager::kLastHostID;
    char fontName[kNameBuffer];
    for (uint32_t id = FontManager::kFirstHostID; id <= last; ++id)
        if (IsUsedID(id) && NameOf(fm->Slot(id), fontName) && _stricmp(fontName, name) == 0) return id;
    return 0;
}

uint32_t GetLoadedFonts(FontManager* fm, int mode, ArrayElementMap& out) {
    if (!fm) return 0;
    const uint32_t first = mode == 2 ? FontManager::kFirstExtraID : FontManager::kFirstHostID;
    const uint32_t last = mode == 1 ? FontManager::kLastHostID : FontManager::kLastID;
    uint32_t count = 0;
    char name[kNameBuffer];
    for (uint32_t id = first; id <= last && id <= g_highestFontID; ++id) {
        if (!IsUsedID(id) || !NameOf(fm->Slot(id), name)) continue;
        out[name] = ArrayElement(static_cast<double>(id));
        ++count;
    }
    return count;
}

}  // namespace ZEL::FontManagerWrapper
