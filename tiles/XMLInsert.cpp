#include "XMLInsert.h"

#include <cstring>
#include <string>
#include <string_view>

#include "log/ModuleLog.h"
#include "model/Tile.h"
#include "util/FileStream.h"
#include "util/Utilities.h"

namespace Utilities {
namespace {

constexpr char kFunction[] = "Utilities::InsertXML";
constexpr char kPrefabFolder[] = "data\\menus\\prefabs\\";
// The element without its line break: the reader then meets the text right behind it.
constexpr char kPlaceholderLine[] = "<rect name=\"_Brevint_Dummy\"> </rect>\n";
constexpr size_t kPlaceholderSize = 36;
static_assert(sizeof kPlaceholderLine - 1 == kPlaceholderSize + 1);
constexpr size_t kChunkSize = 1048576;

// The host reader's file, beside the plugins under the host's folder; the reader
// gets it whole, so that it is the same file whatever the current folder.
const std::string& TemporaryPath() {
    static const std::string path = GetOblivionDirectory() + "Data\\obse\\plugins\\Brevint_Dummy.xml";
    return path;
}

bool NamesPrefab(const char* text, size_t length) { return length >= 4 && std::strcmp(text + length - 4, ".xml") == 0; }

// A script's prefab name may name subfolders, but never a way out of the prefab
// folder: no ".." component, no drive (nor any other colon) and no root.
bool StaysInPrefabFolder(std::string_view name) {
    if (name.empty() || name.front() == '\\' || name.front() == '/' || name.find(':') != std::string_view::npos)
        return false;
    while (!name.empty()) {
        const size_t end = name.find_first_of("\\/");
        if (name.substr(0, end) == "..") return false;
        name = end == std::string_view::npos ? std::string_view() : name.substr(end + 1);
    }
    return true;
}

enum class Written { Nothing, Content, Failed };

// The temporary file with the placeholder and the content; Failed when the file
// could not be made or does not hold all it should.
Written WriteTemporaryFile(const char* xmlOrFile, bool skipPlaceholder) {
    FileStream out;
    if (!out.Create(TemporaryPath().c_str())) return Written::Failed;
    if (!skipPlaceholder && !out.Write(kPlaceholderLine, kPlaceholderSize)) return Written::Failed;
    const size_t length = std::strlen(xmlOrFile);
    if (NamesPrefab(xmlOrFile, length)) {
        FileStream prefab;
        if (!prefab.Open((GetOblivionDirectory() + kPrefabFolder + xmlOrFile).c_str())) return Written::Nothing;
        return out.CopyFrom(prefab, kChunkSize) ? Written::Content : Written::Failed;
    }
    if (length == 0) return Written::Nothing;
    return out.Write(xmlOrFile, length + 1) ? Written::Content : Written::Failed;  // with its NUL
}

void DeleteTemporaryFile() {
    if (DeleteFileA(TemporaryPath().c_str())) return;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;  // never made: gone already
    LOG(LogLevel::Message, kFunction, "Tile::XMLInsert >> Couldn't delete 'Brevint_Dummy.xml'");
}

}  // namespace

bool InsertXML(Tile* target, const char* xmlOrFile, bool skipPlaceholder) {
    if (!target || !xmlOrFile) return false;
    if (NamesPrefab(xmlOrFile, std::strlen(xmlOrFile)) && !StaysInPrefabFolder(xmlOrFile)) {
        LOG(LogLevel::Error, kFunction, "Tile::XMLInsert >> Refused the prefab '%s': it leaves the prefab folder",
            xmlOrFile);
        return false;
    }
    bool inserted = false;
    switch (WriteTemporaryFile(xmlOrFile, skipPlaceholder)) {
        case Written::Failed:
            // Whatever the file holds is not what was asked for: nothing is parsed.
            LOG(LogLevel::Error, kFunction, "Tile::XMLInsert >> Couldn't create 'Brevint_Dummy.xml'");
            break;
        case Written::Content:
            if (Tile* tile = target->ReadXML(TemporaryPath().c_str())) {
                inserted = true;
                if (!skipPlaceholder) Tile::Destroy(tile);  // the placeholder's
            }
            break;
        case Written::Nothing: break;
    }
    DeleteTemporaryFile();
    return inserted;
}

}  // namespace Utilities
