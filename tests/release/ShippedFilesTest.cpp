// What players install: the DLLs of dist/ carry no debug information, each names in its
// debuglink the file that holds it (by name and checksum, so a stale file is caught), and
// the release archive holds exactly those DLLs at their game-folder paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/Files.h"

namespace {

struct Shipped {
    const char* path;  // inside the game folder, as the archive names it
    const char* name;
};

const Shipped kShipped[] = {
    {"Data/OBSE/Plugins/Brevint.dll", "Brevint.dll"},
    {"Data/OBSE/Plugins/Oldrun.dll", "Oldrun.dll"},
    {"Data/OBSE/Plugins/Brevint/Plavik.dll", "Plavik.dll"},
    {"Data/OBSE/Plugins/Brevint/Edvorn.dll", "Edvorn.dll"},
};

void PrintTo(const Shipped& dll, std::ostream* out) { *out << dll.path; }

uint32_t Word(const std::string& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::out_of_range("read past the end");
    uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}
uint16_t Half(const std::string& bytes, size_t at) {
    if (at + 2 > bytes.size()) throw std::out_of_range("read past the end");
    uint16_t value;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

// The checksum GNU debuglinks and zip entries both use (CRC-32, reflected 0xEDB88320).
uint32_t Crc32(const std::string& bytes) {
    uint32_t table[256];
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

struct Section {
    std::string name;
    uint32_t address;  // relative to the image base
    std::string data;  // the bytes the file holds for it
};

struct PeImage {
    uint32_t imageBase = 0;
    uint32_t symbols = 0;
    std::vector<Section> sections;

    const Section* Find(const std::string& name) const {
        for (const Section& s : sections)
            if (s.name == name) return &s;
        return nullptr;
    }
};

// Section names longer than eight characters (".debug_info", ".gnu_debuglink") stand as
// "/offset" into the COFF string table behind the symbols.
PeImage ReadPe(const std::string& bytes) {
    PeImage image;
    const uint32_t pe = Word(bytes, 0x3C);
    if (Word(bytes, pe) != 0x4550) throw std::runtime_error("no PE signature");
    const uint16_t count = Half(bytes, pe + 6);
    const uint32_t symbolTable = Word(bytes, pe + 12);
    image.symbols = Word(bytes, pe + 16);
    const uint16_t optionalSize = Half(bytes, pe + 20);
    image.imageBase = Word(bytes, pe + 24 + 28);
    const uint32_t strings = symbolTable + image.symbols * 18;
    for (uint16_t i = 0; i < count; ++i) {
        const size_t header = pe + 24 + optionalSize + i * 40u;
        std::string name(bytes.data() + header, strnlen(bytes.data() + header, 8));
        if (!name.empty() && name[0] == '/') {
            const size_t at = strings + std::stoul(name.substr(1));
            if (at >= bytes.size()) throw std::out_of_range("section name past the end");
            name = std::string(bytes.c_str() + at);
        }
        const uint32_t rawSize = Word(bytes, header + 16), rawAt = Word(bytes, header + 20);
        std::string data = rawAt && rawSize ? bytes.substr(rawAt, rawSize) : std::string();
        image.sections.push_back({name, Word(bytes, header + 12), data});
    }
    return image;
}

std::string DistFile(const std::string& path) { return TestFiles::Read(TestFiles::FromHost(std::string(DIST_DIR) + "/" + path)); }
std::string DebugFile(const std::string& name) {
    return TestFiles::Read(TestFiles::FromHost(std::string(DIST_DEBUG_DIR) + "/" + name));
}

class ShippedDll : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedDll, CarriesNoDebugInformation) {
    const std::string bytes = DistFile(GetParam().path);
    ASSERT_FALSE(bytes.empty()) << GetParam().path;
    const PeImage dll = ReadPe(bytes);
    for (const Section& s : dll.sections) {
        EXPECT_NE(s.name.rfind(".debug", 0), 0u) << GetParam().path << " ships " << s.name;
        EXPECT_NE(s.name.rfind(".zdebug", 0), 0u) << GetParam().path << " ships " << s.name;
    }
    EXPECT_EQ(dll.symbols, 0u) << GetParam().path << " ships a symbol table";
    // The loader still finds what the extender and Brevint call.
    EXPECT_NE(dll.Find(".edata"), nullptr) << GetParam().path;
    EXPECT_NE(dll.Find(".reloc"), nullptr) << GetParam().path;
}

TEST_P(ShippedDll, DebuglinkNamesItsOwnDebugFile) {
    const PeImage dll = ReadPe(DistFile(GetParam().path));
    const Section* link = dll.Find(".gnu_debuglink");
    ASSERT_NE(link, nullptr) << GetParam().path << " has no debuglink";
    // The file's name, NUL, padding to four bytes, then the CRC-32 of the debug file.
    const std::string linked(link->data.c_str());
    EXPECT_EQ(linked, std::string(GetParam().name) + ".debug");
    const size_t crcAt = (linked.size() + 1 + 3) & ~size_t(3);
    const std::string debug = DebugFile(linked);
    ASSERT_FALSE(debug.empty()) << "dist-debug/" << linked << " is missing";
    EXPECT_EQ(Word(link->data, crcAt), Crc32(debug)) << "dist-debug/" << linked << " is not this build's";

    // The debug file maps addresses as the DLL does: a crash address less the load
    // address plus this image base reads the right line.
    const PeImage info = ReadPe(debug);
    EXPECT_EQ(info.imageBase, dll.imageBase);
    ASSERT_NE(info.Find(".text"), nullptr);
    EXPECT_EQ(info.Find(".text")->address, dll.Find(".text")->address);
    for (const char* needed : {".debug_info", ".debug_line", ".debug_abbrev"}) {
        const Section* s = info.Find(needed);
        ASSERT_NE(s, nullptr) << linked << " lacks " << needed;
        EXPECT_FALSE(s->data.empty()) << linked << "'s " << needed << " is empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Dist, ShippedDll, ::testing::ValuesIn(kShipped),
                         [](const ::testing::TestParamInfo<Shipped>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

struct ZipEntry {
    uint32_t crc, size;
};

// The central directory, found through its end record at the archive's tail.
std::map<std::string, ZipEntry> ReadZip(const std::string& bytes) {
    size_t end = bytes.size() >= 22 ? bytes.size() - 22 : std::string::npos;
    while (end != std::string::npos && Word(bytes, end) != 0x06054B50) end = end ? end - 1 : std::string::npos;
    if (end == std::string::npos) throw std::runtime_error("no end of central directory");
    const uint16_t count = Half(bytes, end + 10);
    size_t at = Word(bytes, end + 16);
    std::map<std::string, ZipEntry> entries;
    for (uint16_t i = 0; i < count; ++i) {
        if (Word(bytes, at) != 0x02014B50) throw std::runtime_error("bad central directory entry");
        const uint16_t nameLength = Half(bytes, at + 28), extra = Half(bytes, at + 30), comment = Half(bytes, at + 32);
        entries[bytes.substr(at + 46, nameLength)] = {Word(bytes, at + 16), Word(bytes, at + 24)};
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

TEST(ReleaseArchive, HoldsTheShippedDllsAtTheirGameFolderPathsAndNothingElse) {
    const std::string archive = TestFiles::Read(TestFiles::FromHost(RELEASE_ARCHIVE));
    ASSERT_FALSE(archive.empty()) << RELEASE_ARCHIVE << " is missing";
    std::map<std::string, ZipEntry> entries = ReadZip(archive);
    for (const Shipped& dll : kShipped) {
        auto found = entries.find(dll.path);
        ASSERT_NE(found, entries.end()) << "the archive lacks " << dll.path;
        const std::string bytes = DistFile(dll.path);
        EXPECT_EQ(found->second.size, bytes.size()) << dll.path;
        EXPECT_EQ(found->second.crc, Crc32(bytes)) << dll.path << " is not the one in dist/";
        entries.erase(found);
    }
    for (const auto& [name, entry] : entries)
        EXPECT_EQ(name.back(), '/') << "the archive also holds " << name;
}

}  // namespace
