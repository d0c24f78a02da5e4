#pragma once
// What the skill-record fuzzing writes into the simulators and reads back from their
// output: little-endian words, bytes as hex, the records a saved game holds as
// "@cosave" shows them, the line after a console line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.h"
#include "support/GameFolder.h"
#include "support/Mutator.h"

namespace SkillFuzzText {

inline std::string Bytes(uint32_t word) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(word >> (8 * i)));
    return out;
}
// The word at `at`, the bytes past the end as 0.
inline uint32_t Word(const std::string& in, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4 && at + i < in.size(); ++i)
        word |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return word;
}
inline uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}
inline std::string Hex(const std::string& bytes) {
    std::string out;
    char two[3];
    for (char c : bytes) out += (std::snprintf(two, sizeof two, "%02X", static_cast<uint8_t>(c)), two);
    return out;
}

inline std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The line after each line that is `marker`, in order.
inline std::vector<std::string> LinesAfter(const std::string& out, const std::string& marker) {
    const std::vector<std::string> lines = Lines(out);
    std::vector<std::string> after;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == marker) after.push_back(lines[i + 1]);
    return after;
}

// The first line that begins with `prefix` and holds `part` ("" when none).
inline std::string LineWith(const std::string& out, const std::string& prefix, const std::string& part) {
    for (const std::string& line : Lines(out))
        if (line.rfind(prefix, 0) == 0 && FuzzRun::Contains(line, part)) return line;
    return "";
}

// The skill code each "teachers" line showed for a book or NPC ("book 02000A00"), in order.
inline std::vector<std::string> CodesShown(const std::string& out, const std::string& teacher) {
    std::vector<std::string> codes;
    const std::string mark = "[host] " + teacher + ": skill code ";
    for (const std::string& line : Lines(out))
        if (line.rfind(mark, 0) == 0) codes.push_back(line.substr(mark.size(), 2));
    return codes;
}

// A record as "@cosave" shows it: its type as four characters, its version, the length
// its header gives, its bytes.
struct ShownRecord {
    std::string type;
    uint32_t version = 0;
    uint32_t length = 0;
    std::string data;
};

// The records "@cosave SAVE" showed, the last time it ran in `out`.
inline std::vector<ShownRecord> RecordsShown(const std::string& out, const std::string& save) {
    const std::vector<std::string> lines = Lines(out);
    std::vector<ShownRecord> records;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "> @cosave " + save) continue;
        records.clear();
        for (size_t j = i + 2; j < lines.size() && lines[j].rfind("[host]   ", 0) == 0; ++j) {
            const std::string& line = lines[j];
            ShownRecord r;
            r.type = line.substr(9, 4);
            const char* rest = line.c_str() + 13;
            if (std::strncmp(rest, " version ", 9) != 0) break;
            char* end = nullptr;
            r.version = static_cast<uint32_t>(std::strtoul(rest + 9, &end, 10));
            bool claimed = false;
            if (std::strncmp(end, " length ", 8) == 0) {
                r.length = static_cast<uint32_t>(std::strtoul(end + 8, &end, 10));
                claimed = true;
            }
            if (*end != ':') break;
            for (const char* p = end + 1; *p == ' ' && p[1] && p[2]; p += 3)
                r.data.push_back(static_cast<char>(std::strtoul(std::string(p + 1, 2).c_str(), nullptr, 16)));
            if (!claimed) r.length = static_cast<uint32_t>(r.data.size());
            records.push_back(r);
        }
    }
    return records;
}

// An editor ID as a data set can carry it: no line break, no quote, no NUL.
inline std::string EditorIDText(std::string text) {
    for (char& ch : text)
        if (ch == '\n' || ch == '\r' || ch == '"' || ch == 0) ch = '_';
    return text;
}

// One "xrid" or "xrdt" line of a data set: the skill record it goes into (FILE LOCALID,
// FILE "-" a built-in form), the word it holds, its length.
struct SubrecordLine {
    bool xrid = false;
    std::string file, local;
    uint32_t id = 0, length = 0;
};

// One to six such lines into the data set's two skills and Blade's built-in form
// (0x102): ids of its book and trainer, a skill form, a token, a form of no file, 0, a
// built-in skill's form, or any; lengths around the 4 the host writes.
inline std::string SubrecordLines(Fuzz::Mutator& m) {
    static const std::vector<uint32_t> kIds = {0x02000A00, 0x02000A01, 0x02000900, 0x02000850, 0x07000A00,
                                               0,          0xFFFFFFFF, 0x0000000E, 0x01000A00, 0x01000800};
    static const std::vector<uint32_t> kLengths = {0, 1, 2, 3, 4, 5, 8, 255, 256, 0xFFFF};
    static const char* const kRecords[] = {"Skills.esp 000900", "Skills.esp 000901", "- 00000102"};
    std::string lines;
    const uint32_t count = 1 + m.Below(6);
    for (uint32_t n = 0; n < count; ++n) {
        const char* record = kRecords[m.Below(3)];
        const uint32_t length = m.OneIn(2) ? 4 : m.Pick(kLengths);
        const uint32_t id = m.OneIn(3) ? m.Next() : m.Pick(kIds);
        char line[96];
        std::snprintf(line, sizeof line, "%s %s %08X %X\n", m.OneIn(3) ? "xrdt" : "xrid", record, id, length);
        lines += line;
    }
    return lines;
}

inline std::vector<SubrecordLine> ParsedSubrecords(const std::string& lines) {
    std::vector<SubrecordLine> parsed;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        char kind[8], file[16], local[16];
        unsigned id = 0, length = 0;
        if (std::sscanf(line.c_str(), "%7s %15s %15s %X %X", kind, file, local, &id, &length) != 5) continue;
        parsed.push_back({std::strcmp(kind, "xrid") == 0, file, local, id, length});
    }
    return parsed;
}

// The simulator's other actor-value plugin, the game's or the editor's module.
inline void InstallPeer(const GameFolder& folder, bool editor) {
    const std::string name = editor ? "Ovarix_CS.dll" : "Ovarix.dll";
    folder.Install(std::string(BUILD_DIR) + "/hostsim/peer/" + name, "Data\\OBSE\\Plugins\\" + name);
}

}  // namespace SkillFuzzText
