#pragma once
// A seeded mutation generator: from a good input it makes bad ones (sizes at their
// limits, cut inputs, long and empty texts, non-numbers, bytes flipped, tokens
// repeated or dropped, words from a dictionary such as ids that resolve to nothing
// or to the wrong kind of thing). Inputs are byte strings: a text, or a binary record
// (a std::string may hold any byte, NUL among them). The same seed gives the same
// inputs on every machine, so a failure is run again from its seed alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Fuzz {

// What a run is asked for: BREVINT_FUZZ_SEED (decimal or 0x hex; else `fallback`) and
// BREVINT_FUZZ_CASES (else `fallback`), as a developer sets them for a longer run.
uint64_t SeedFromEnvironment(uint64_t fallback);
size_t CasesFromEnvironment(size_t fallback);
// A seed of its own for case `index` of a reader, so that one case is made again alone.
uint64_t CaseSeed(uint64_t runSeed, const std::string& reader, size_t index);

// Where a binary record keeps a number that a mutation may set to a limit.
struct Field {
    size_t offset;
    size_t width;  // 1, 2 or 4 bytes, little-endian
};

class Mutator {
public:
    explicit Mutator(uint64_t seed);
    uint64_t Seed() const { return seed_; }

    uint32_t Next();
    uint32_t Below(uint32_t n);  // 0..n-1 (0 when n is 0)
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& from) { return from[Below(static_cast<uint32_t>(from.size()))]; }

    // Words a mutation may put in: names, ids, entities, operators of the input's kind.
    void SetDictionary(std::vector<std::string> words) { dictionary_ = std::move(words); }
    // Characters that end a token of the input (for repeating and dropping tokens).
    void SetDelimiters(std::string delimiters) { delimiters_ = std::move(delimiters); }
    // Numeric fields of a binary record.
    void SetFields(std::vector<Field> fields) { fields_ = std::move(fields); }

    // One to `maxSteps` mutations of `good`, each chosen at random; what was done is
    // kept in LastSteps().
    std::string Mutate(const std::string& good, int maxSteps = 3);
    const std::string& LastSteps() const { return steps_; }

    // The single mutations, for a caller that wants one of them.
    std::string FlipBytes(std::string input);
    std::string Cut(const std::string& input);
    std::string RepeatToken(const std::string& input);
    std::string DropToken(const std::string& input);
    std::string InsertWord(const std::string& input);
    std::string ReplaceToken(const std::string& input);
    std::string Stretch(const std::string& input);  // a piece of it repeated to a size at a limit
    std::string Resize(const std::string& input);   // cut or padded to exactly a limit's size
    std::string SetFieldToLimit(std::string input);
    // A text standing for a number that is not one, or one at a limit of its kind.
    std::string BadNumber();
    // A length at or around a limit a reader keeps: 0, 1, 255..257, 511..513, ...
    size_t LimitLength();

private:
    struct Token {
        size_t begin, end;
    };
    std::vector<Token> Tokens(const std::string& input) const;
    void Note(const char* step);

    uint64_t seed_;
    uint64_t state_;
    std::vector<std::string> dictionary_;
    std::string delimiters_ = " \t\r\n<>=\"'/\\@|,;";
    std::vector<Field> fields_;
    std::string steps_;
};

// An input as one line of a report: printable bytes as they are, others as \xNN, cut
// after `limit` bytes with the length given.
std::string Shown(const std::string& input, size_t limit = 400);

}  // namespace Fuzz
