/*
 * Builds and parses subrecord bytes, and Append, Header and Length are the only code that writes
 * or reads the six-byte header. Encode and Decode convert whole lists. Write collects what the
 * host saves into one growing buffer until ClearWritten. SetRecord and TakeSubrecord feed a record
 * to the loader one subrecord at a time, keeping the last one's data for CurrentData, and
 * SetRecord must come before the first TakeSubrecord of each record.
 */
#include "fakes/SkillRecords.h"

#include <algorithm>
#include <cstring>

#include "fakes/GameDataInternals.h"

namespace HostSim::SkillRecords {
namespace {

constexpr size_t kHeader = 6;  // the type's four characters, the 16-bit length
constexpr uint32_t kLongest = 0xFFFF;

// Everything written since the last ClearWritten, headers included.
std::vector<uint8_t> g_written;
std::vector<uint8_t> g_reading;
// The offset of the next header in g_reading.
size_t g_next = 0;
std::vector<uint8_t> g_current;

void Append(std::vector<uint8_t>& out, uint32_t type, const uint8_t* data, uint32_t size) {
    // Type and length are stored little-endian, and only the low 16 bits of the size fit.
    const uint8_t header[kHeader] = {static_cast<uint8_t>(type),       static_cast<uint8_t>(type >> 8),
                                     static_cast<uint8_t>(type >> 16), static_cast<uint8_t>(type >> 24),
                                     static_cast<uint8_t>(size),       static_cast<uint8_t>(size >> 8)};
    out.insert(out.end(), header, header + kHeader);
    if (size) out.insert(out.end(), data, data + size);
}

// The subrecord header at `at`: its type, and where its data starts; false
// when no whole header is left.
bool Header(const std::vector<uint8_t>& bytes, size_t at, uint32_t& type, size_t& data) {
    if (at + kHeader > bytes.size()) return false;
    std::memcpy(&type, &bytes[at], 4);
    data = at + kHeader;
    return true;
}
// The length in the header that ends at `data`.
size_t Length(const std::vector<uint8_t>& bytes, size_t data) { return bytes[data - 2] | (bytes[data - 1] << 8); }

}  // namespace

std::vector<uint8_t> Encode(const std::vector<Subrecord>& subrecords) {
    std::vector<uint8_t> out;
    for (const Subrecord& sub : subrecords)
        Append(out, sub.type, sub.data.data(), static_cast<uint32_t>(sub.data.size()));
    return out;
}

std::vector<Subrecord> Decode(const std::vector<uint8_t>& bytes) {
    std::vector<Subrecord> out;
    Subrecord sub;
    // Header writes the data's start back into at, so afterwards at points past the header. For
    // example, "XRID", 04 00 and four bytes: the data starts at 6, the size is 4, at ends at 10,
    // and the next Header fails.
    for (size_t at = 0; Header(bytes, at, sub.type, at);) {
        const size_t size = Length(bytes, at);
        // A subrecord whose data runs past the end stops the decoding, and it and anything after
        // it are dropped.
        if (at + size > bytes.size()) break;
        sub.data.assign(bytes.begin() + at, bytes.begin() + at + size);
        out.push_back(sub);
        at += size;
    }
    return out;
}

std::string TypeName(uint32_t type) {
    char name[5] = {static_cast<char>(type), static_cast<char>(type >> 8), static_cast<char>(type >> 16),
                    static_cast<char>(type >> 24), 0};
    // A zero byte inside the type ends the name early.
    return name;
}

uint32_t TypeOf(const char* name) {
    uint32_t type = 0;
    // Names shorter than four characters leave the high bytes zero.
    std::memcpy(&type, name, std::min<size_t>(4, std::strlen(name)));
    return type;
}

void Write(uint32_t type, const void* data, uint32_t size) {
    if (size > kLongest) {
        GameData::Problem("a subrecord %s of %u bytes: its length has 16 bits", TypeName(type).c_str(), size);
        return;
    }
    // Null data writes a header with length 0.
    Append(g_written, type, static_cast<const uint8_t*>(data), data ? size : 0);
}

const std::vector<uint8_t>& Written() { return g_written; }
void ClearWritten() { g_written.clear(); }

void SetRecord(std::vector<uint8_t> bytes) {
    g_reading = std::move(bytes);
    g_next = 0;
    g_current.clear();
}

uint32_t TakeSubrecord() {
    g_current.clear();
    uint32_t type = 0;
    size_t start = 0;
    if (!Header(g_reading, g_next, type, start)) return 0;
    const size_t size = Length(g_reading, start);
    // Unlike Decode, a short last subrecord is cut to the bytes that are left; g_next then lies
    // past the end, so the next call returns 0.
    g_current.assign(g_reading.begin() + start, g_reading.begin() + std::min(start + size, g_reading.size()));
    g_next = start + size;
    return type;
}

const std::vector<uint8_t>& CurrentData() { return g_current; }

}  // namespace HostSim::SkillRecords
