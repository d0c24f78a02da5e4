#pragma once
// Splits a text into tokens at any of a set of delimiter characters. Runs of
// delimiters count as one separation, so there are no empty tokens.
#include <cstdint>
#include <string>

class Tokenizer {
public:
    static constexpr uint32_t kEnd = 0xFFFFFFFF;

    Tokenizer();
    Tokenizer(const char* data, const char* delimiters);
    ~Tokenizer();

    void SetData(const char* text);
    void SetDelimiters(const char* text);
    std::string GetData() const;
    uint32_t GetTokenCount() const { return count; }
    uint32_t GetRemainingCount() const { return count - index; }

    // The next token and its position, or kEnd.
    uint32_t NextToken(std::string& out);
    // The text after the last delimiter (all of it without one); moves to the end.
    uint32_t LastToken(std::string& out);
    // The last token and the text before it less the delimiters between; kEnd
    // (outputs untouched) with fewer than two tokens.
    uint32_t SplitLast(std::string& last, std::string& rest);
    // Recounts the tokens and rewinds.
    void CountTokens();
    bool EndsWithDelimiter() const;
    bool StartsWithDelimiter() const;

private:
    bool IsDelimiter(char c) const { return delimiters.find(c) != std::string::npos; }
    void Recount();

    std::string delimiters;
    uint32_t offset = 0;
    uint32_t index = 0;
    uint32_t count = 0;
    std::string data;
    bool hasTokens = false;
};
