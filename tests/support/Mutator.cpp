#include "support/Mutator.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzz {
namespace {

// Adds a fixed increment to the caller's state, then scrambles the sum. The state is passed by
// reference so the caller's generator advances, and one starting state always yields the same
// sequence.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A null or empty text, or any character left after the number, gives `fallback`. For example
// "0x10" gives 16 and "12abc" gives the fallback. Base 0 takes decimal, 0x hex and leading-0
// octal.
uint64_t Parse(const char* text, uint64_t fallback) {
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return end && !*end ? value : fallback;
}

// Lengths that readers keep as limits: a byte, MAX_PATH, the INI's and the formats'
// buffers, the formatted text's 16384 bytes, a word's size, and a step beside each.
const size_t kLimits[] = {0, 1, 2, 15, 16, 17, 255, 256, 257, 259, 260, 261, 511, 512, 513, 1023, 1024, 1025,
                          4095, 4096, 16383, 16384, 16385, 65535, 65536, 65537, 100000};

}  // namespace

uint64_t SeedFromEnvironment(uint64_t fallback) { return Parse(std::getenv("BREVINT_FUZZ_SEED"), fallback); }
size_t CasesFromEnvironment(size_t fallback) {
    return static_cast<size_t>(Parse(std::getenv("BREVINT_FUZZ_CASES"), fallback));
}
// Folds each byte of the reader's name into the run seed, then the index, then applies one mixing
// step. A case's seed therefore depends only on these three values and can be remade alone. Index
// 0 leaves the state untouched by the index step.
uint64_t CaseSeed(uint64_t runSeed, const std::string& reader, size_t index) {
    uint64_t state = runSeed;
    for (unsigned char c : reader) state = (state ^ c) * 1099511628211ull;
    state ^= index * 0xD6E8FEB86659FD93ull;
    return SplitMix(state);
}

// `seed_` stays as given, for reports; only `state_` advances.
Mutator::Mutator(uint64_t seed) : seed_(seed), state_(seed) {}

// Keeps the high 32 bits of each 64-bit draw.
uint32_t Mutator::Next() { return static_cast<uint32_t>(SplitMix(state_) >> 32); }
// When n is 0 no draw is taken, so the state does not advance.
uint32_t Mutator::Below(uint32_t n) { return n ? Next() % n : 0; }

// Steps are joined with ", ", e.g. "cut, resized".
void Mutator::Note(const char* step) {
    if (!steps_.empty()) steps_ += ", ";
    steps_ += step;
}

size_t Mutator::LimitLength() {
    const size_t n = kLimits[Below(sizeof kLimits / sizeof kLimits[0])];
    return n;
}

// Each delimiter is a token of one byte, and each run of other bytes is one token. Together they
// cover the input with no gaps: "a=bc" gives [0,1), [1,2), [2,4).
std::vector<Mutator::Token> Mutator::Tokens(const std::string& input) const {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < input.size()) {
        const bool delimiter = delimiters_.find(input[i]) != std::string::npos;
        size_t j = i + 1;
        if (!delimiter)
            while (j < input.size() && delimiters_.find(input[j]) == std::string::npos) ++j;
        tokens.push_back({i, j});
        i = j;
    }
    return tokens;
}

// Empty input becomes one random byte. Otherwise the size is kept and one to four positions
// change, possibly the same one twice.
std::string Mutator::FlipBytes(std::string input) {
    Note("bytes flipped");
    if (input.empty()) return std::string(1, static_cast<char>(Next()));
    const uint32_t count = 1 + Below(4);
    for (uint32_t k = 0; k < count; ++k) {
        char& c = input[Below(static_cast<uint32_t>(input.size()))];
        switch (Below(4)) {
            case 0: c = static_cast<char>(c ^ (1 << Below(8))); break;
            case 1: c = 0; break;
            case 2: c = static_cast<char>(0xFF); break;
            default: c = static_cast<char>(Next()); break;
        }
    }
    return input;
}

// `at` is below the size, so a kept prefix is always shorter than the input, and a kept suffix has
// at least one byte.
std::string Mutator::Cut(const std::string& input) {
    Note("cut");
    if (input.empty()) return input;
    const size_t at = Below(static_cast<uint32_t>(input.size()));
    // Mostly the end cut off; sometimes the start, as a record read from its middle.
    return OneIn(4) ? input.substr(at) : input.substr(0, at);
}

// Copies go after the token, so the original stays. In the one-in-eight case, piece "ab" with
// limit 256 gives 129 copies (258 bytes). The loop stops once 200000 bytes are reached, which it
// may pass by one piece.
std::string Mutator::RepeatToken(const std::string& input) {
    Note("token repeated");
    const std::vector<Token> tokens = Tokens(input);
    if (tokens.empty()) return input;
    const Token& t = tokens[Below(static_cast<uint32_t>(tokens.size()))];
    const std::string piece = input.substr(t.begin, t.end - t.begin);
    const size_t times = OneIn(8) ? LimitLength() / (piece.size() ? piece.size() : 1) + 1 : 1 + Below(3);
    std::string repeated;
    for (size_t i = 0; i < times && repeated.size() < 200000; ++i) repeated += piece;
    return input.substr(0, t.end) + repeated + input.substr(t.end);
}

std::string Mutator::DropToken(const std::string& input) {
    Note("token dropped");
    const std::vector<Token> tokens = Tokens(input);
    if (tokens.empty()) return input;
    const Token& t = tokens[Below(static_cast<uint32_t>(tokens.size()))];
    return input.substr(0, t.begin) + input.substr(t.end);
}

// `at` ranges over 0..size, so the word may also go first or last.
std::string Mutator::InsertWord(const std::string& input) {
    Note("word put in");
    const std::string word = dictionary_.empty() ? std::string(1, static_cast<char>(Next())) : Pick(dictionary_);
    const size_t at = Below(static_cast<uint32_t>(input.size() + 1));
    return input.substr(0, at) + word + input.substr(at);
}

// Empty input falls through to InsertWord, so both steps are noted. Case 2 deletes the token.
std::string Mutator::ReplaceToken(const std::string& input) {
    Note("token replaced");
    const std::vector<Token> tokens = Tokens(input);
    if (tokens.empty()) return InsertWord(input);
    const Token& t = tokens[Below(static_cast<uint32_t>(tokens.size()))];
    std::string with;
    switch (Below(4)) {
        case 0: with = BadNumber(); break;
        case 1: with = std::string(LimitLength(), static_cast<char>('a' + Below(26))); break;
        case 2: with = ""; break;
        default: with = dictionary_.empty() ? BadNumber() : Pick(dictionary_); break;
    }
    return input.substr(0, t.begin) + with + input.substr(t.end);
}

// The piece is never empty. For "abcdef" with begin 2, length 2 and target 16, the result is "ab"
// plus seven "cd" plus "ef", 18 bytes. If the prefix already reaches the target, the piece is
// dropped.
std::string Mutator::Stretch(const std::string& input) {
    Note("stretched");
    const size_t target = LimitLength();
    if (input.empty()) return std::string(target, 'x');
    const size_t begin = Below(static_cast<uint32_t>(input.size()));
    const size_t length = 1 + Below(static_cast<uint32_t>(input.size() - begin));
    const std::string piece = input.substr(begin, length);
    std::string out = input.substr(0, begin);
    while (out.size() < target) out += piece;
    return out + input.substr(begin + length);
}

// The result is exactly `size` bytes: truncated, or padded with one byte taken from the input ('x'
// when empty).
std::string Mutator::Resize(const std::string& input) {
    Note("resized");
    const size_t size = LimitLength();
    if (size <= input.size()) return input.substr(0, size);
    const char pad = input.empty() ? 'x' : input[Below(static_cast<uint32_t>(input.size()))];
    return input + std::string(size - input.size(), pad);
}

// Without fields, or with empty input, the call becomes FlipBytes. The value is written
// little-endian, so 0x8000 in width 2 gives 00 80, and width 1 keeps only the low byte. Writing
// stops at the input's end, so the size never changes.
std::string Mutator::SetFieldToLimit(std::string input) {
    Note("field at a limit");
    if (fields_.empty() || input.empty()) return FlipBytes(std::move(input));
    const Field& f = Pick(fields_);
    static const uint32_t kValues[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000,
                                       0x7FFFFFFF, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    const uint32_t value = kValues[Below(sizeof kValues / sizeof kValues[0])];
    for (size_t i = 0; i < f.width && f.offset + i < input.size(); ++i)
        input[f.offset + i] = static_cast<char>(value >> (8 * i));
    return input;
}

std::string Mutator::BadNumber() {
    static const char* const kTexts[] = {"", " ", "-", "+", "abc", "1e999", "-1e999", "nan", "inf", "-inf",
                                         "0x", "0xFFFFFFFF", "4294967296", "-2147483649", "2147483648",
                                         "99999999999999999999999", "1.", ".", "1e", "--1", "1,5", "0.0.0",
                                         "-0", "1#INF", "\x01", "12abc", "#", "#FFFFFFFF", "#00000000"};
    return kTexts[Below(sizeof kTexts / sizeof kTexts[0])];
}

// LastSteps covers only this call. A `maxSteps` of 0 or less means one step. The draws taken by
// each mutation fix every later input for a seed, so changing which draws a mutation makes changes
// what every seed reproduces.
std::string Mutator::Mutate(const std::string& good, int maxSteps) {
    steps_.clear();
    std::string input = good;
    const int steps = 1 + static_cast<int>(Below(static_cast<uint32_t>(maxSteps > 0 ? maxSteps : 1)));
    for (int i = 0; i < steps; ++i) {
        switch (Below(10)) {
            case 0: input = FlipBytes(input); break;
            case 1: input = Cut(input); break;
            case 2: input = RepeatToken(input); break;
            case 3: input = DropToken(input); break;
            case 4: input = InsertWord(input); break;
            case 5: input = ReplaceToken(input); break;
            case 6: input = Stretch(input); break;
            case 7: input = SetFieldToLimit(input); break;
            case 8:
                Note("emptied");
                input.clear();
                break;
            default:
                input = Resize(input);
                break;
        }
    }
    return input;
}

// Backslash is doubled so that a literal "\x" cannot be mistaken for an escape: "a", NUL, "\"
// shows as a\x00\\. Longer inputs get their full length appended.
std::string Shown(const std::string& input, size_t limit) {
    std::string out;
    for (size_t i = 0; i < input.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, c == '\\' ? "\\\\" : "\\x%02X", c);
            out += hex;
        }
    }
    if (input.size() > limit) out += "... (" + std::to_string(input.size()) + " bytes)";
    return out;
}

}  // namespace Fuzz
