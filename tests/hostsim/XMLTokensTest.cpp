/*
 * Tests the lenient tokenizer for the host's menu files: Tokenize takes text and a file name and
 * gives a Result of tokens (Open, Attribute, Text, Close, each with the line it starts on) and a
 * list of problem strings led by that name and a line. Compact flattens the tokens into one
 * string, so each case checks the whole stream, in order, with a single comparison. A table of
 * cases covers well-formed input, skipped markup and recovery from broken markup, while the other
 * tests cover one very long text, a 500-tile menu's order and lines, and reading from a file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/Files.h"
#include "xml/XMLTokens.h"

namespace {

using HostSim::XML::Result;
using HostSim::XML::Token;
using HostSim::XML::Tokenize;

// "Open(rect)@1 Attribute(name=a)@1 Text(5)@2 Close(rect)@3"
std::string Compact(const Result& result) {
    // The array is indexed by the token's kind, so its order has to follow the order of the kinds;
    // a kind outside these four would read past its end.
    static const char* const kKinds[] = {"Open", "Attribute", "Text", "Close"};
    std::string out;
    for (const Token& t : result.tokens) {
        // A space goes between tokens only, so an empty result compacts to an empty string.
        if (!out.empty()) out += ' ';
        out += kKinds[t.kind];
        out += '(';
        out += t.kind == Token::Text ? t.value : t.kind == Token::Attribute ? t.name + "=" + t.value : t.name;
        out += ")@" + std::to_string(t.line);
    }
    return out;
}

// One table row: the rule is shown in the trace on failure, the tokens are expected in Compact's
// form, and the problems must match exactly, in order and in number.
struct Case {
    const char* rule;
    const char* text;
    const char* tokens;
    std::vector<std::string> problems;
};

// Every expected problem in this table begins "t.xml(n):" because the loop below tokenizes each
// text under that name.
TEST(XMLTokens, ReadsMenuFilesLeniently) {
    const Case cases[] = {
        {"a tile with an attribute and a text, lines where each token starts",
         "<rect name=\"a\">\n  5\n</rect>", "Open(rect)@1 Attribute(name=a)@1 Text(5)@2 Close(rect)@3", {}},
        {"several top-level elements", "<a/><b></b>\n<c/>",
         "Open(a)@1 Close(a)@1 Open(b)@1 Close(b)@1 Open(c)@2 Close(c)@2", {}},
        {"declaration, processing instruction, doctype with an internal subset and a comment are skipped",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE menu [<!ENTITY x \"<y>\">]>\n<!-- <b> is no tag -->\n<a/>",
         "Open(a)@4 Close(a)@4", {}},
        {"a comment inside a text leaves one text", "<a>Hello <!-- who? --> world</a>",
         "Open(a)@1 Text(Hello  world)@1 Close(a)@1", {}},
        {"entities stay raw in texts and values", "<a x=\"&lt;b&gt;\">&amp; &Scroll;</a>",
         "Open(a)@1 Attribute(x=&lt;b&gt;)@1 Text(&amp; &Scroll;)@1 Close(a)@1", {}},
        {"values in either quote, each holding the other", "<a x='1' y=\"it's\" z = 'say \"hi\"'></a>",
         "Open(a)@1 Attribute(x=1)@1 Attribute(y=it's)@1 Attribute(z=say \"hi\")@1 Close(a)@1", {}},
        {"a value holding \">\" and \"/>\"", "<a x=\"1>2\" y=\"/>\"/>", "Open(a)@1 Attribute(x=1>2)@1 Attribute(y=/>)@1 Close(a)@1", {}},
        {"an empty value is a value", "<a x=\"\"/>", "Open(a)@1 Attribute(x=)@1 Close(a)@1", {}},
        {"attributes without a value", "<a x y=\"1\" z/>",
         "Open(a)@1 Attribute(x=)@1 Attribute(y=1)@1 Attribute(z=)@1 Close(a)@1",
         {"t.xml(1): attribute x of tag a has no value", "t.xml(1): attribute z of tag a has no value"}},
        {"an \"=\" without a value", "<a x=>", "Open(a)@1 Attribute(x=)@1 Close(a)@1",
         {"t.xml(1): attribute x of tag a has no value", "t.xml(1): still open at the end of the file: a"}},
        {"an unquoted value runs to white space or the tag's end", "<a x=1 y=b/c/>",
         "Open(a)@1 Attribute(x=1)@1 Attribute(y=b/c)@1 Close(a)@1",
         {"t.xml(1): attribute x of tag a has an unquoted value", "t.xml(1): attribute y of tag a has an unquoted value"}},
        {"a self-closing tag over lines", "<a\n  x=\"1\"\n/>", "Open(a)@1 Attribute(x=1)@2 Close(a)@3", {}},
        {"text trimmed of spaces, tabs, CR and LF, inner white space kept",
         "<a> \t\r\n inner  text\twith\n space \r\n\t</a>", "Open(a)@1 Text(inner  text\twith\n space)@2 Close(a)@4", {}},
        {"blank text is dropped", "<a>\n \t\r\n</a> \n", "Open(a)@1 Close(a)@3", {}},
        {"document order: attributes, then content, then the close",
         "<a x=\"1\">t<b/>u<c y=\"2\">v</c></a>",
         "Open(a)@1 Attribute(x=1)@1 Text(t)@1 Open(b)@1 Close(b)@1 Text(u)@1 Open(c)@1 Attribute(y=2)@1 Text(v)@1 "
         "Close(c)@1 Close(a)@1",
         {}},
        {"text outside every element", "lead<a/>tail", "Text(lead)@1 Open(a)@1 Close(a)@1 Text(tail)@1", {}},
        {"CR LF counts one line", "<a>\r\n<b/>\r\n\r\n</a>", "Open(a)@1 Open(b)@2 Close(b)@2 Close(a)@4", {}},

        {"an open tag unclosed at the end: dropped with its attributes", "<a>text\n<b x=\"1\" ",
         "Open(a)@1 Text(text)@1 Close(a)@2",
         {"t.xml(2): unclosed tag b", "t.xml(2): still open at the end of the file: a"}},
        {"an open tag cut short by the next tag: reading goes on there", "<a>\n<b x=\"1\"\n<c/></a>",
         "Open(a)@1 Open(c)@3 Close(c)@3 Close(a)@3", {"t.xml(2): unclosed tag b"}},
        {"a close tag unclosed at the end", "<a></a", "Open(a)@1 Close(a)@1",
         {"t.xml(1): unclosed close tag a", "t.xml(1): still open at the end of the file: a"}},
        {"an unclosed comment swallows the rest", "<a/>\n<!-- <b></b>", "Open(a)@1 Close(a)@1",
         {"t.xml(2): unclosed comment"}},
        {"an unclosed processing instruction", "<a/><?xml <b/>", "Open(a)@1 Close(a)@1",
         {"t.xml(1): unclosed processing instruction"}},
        {"an unclosed declaration", "<a/>\n\n<!DOCTYPE [ <b/>", "Open(a)@1 Close(a)@1", {"t.xml(3): unclosed declaration"}},
        {"an unclosed quote at the end: the tag dropped", "<a/><b x=\"1\" y='2/>", "Open(a)@1 Close(a)@1",
         {"t.xml(1): unclosed quote in attribute y of tag b"}},
        {"an unclosed quote ends at the next tag", "<a>\n<b x=\"1>\n</a>", "Open(a)@1 Close(a)@3",
         {"t.xml(2): unclosed quote in attribute x of tag b"}},
        {"a stray close tag is given as written", "<a>\n</b></a>", "Open(a)@1 Close(b)@2 Close(a)@2",
         {"t.xml(2): stray close tag b"}},
        {"a close tag with nothing open", "</a>", "Close(a)@1", {"t.xml(1): stray close tag a"}},
        {"a mismatched close tag closes the elements inside it", "<a><b><c>\n</a></b>",
         "Open(a)@1 Open(b)@1 Open(c)@1 Close(a)@2 Close(b)@2",
         {"t.xml(2): mismatched close tag a; c, b left unclosed", "t.xml(2): stray close tag b"}},
        {"elements opened and closed before a stray close still count after it", "<a></a><a><b></c></a>",
         "Open(a)@1 Close(a)@1 Open(a)@1 Open(b)@1 Close(c)@1 Close(a)@1",
         {"t.xml(1): stray close tag c", "t.xml(1): mismatched close tag a; b left unclosed"}},
        {"a close tag ends the innermost element of its name", "<a><a></a>", "Open(a)@1 Open(a)@1 Close(a)@1 Close(a)@1",
         {"t.xml(1): still open at the end of the file: a"}},
        {"elements open at the end: a close for each, innermost first", "<a><b>\n<c>x",
         "Open(a)@1 Open(b)@1 Open(c)@2 Text(x)@2 Close(c)@2 Close(b)@2 Close(a)@2",
         {"t.xml(2): still open at the end of the file: c, b, a"}},
        {"a close tag with junk after its name", "<a></a x>", "Open(a)@1 Close(a)@1",
         {"t.xml(1): unexpected 'x' in close tag a"}},
        {"a close tag without a name gives no token", "<a></></a>", "Open(a)@1 Close(a)@1",
         {"t.xml(1): close tag without a name"}},
        {"a character that starts no attribute", "<a @ x=\"1\"/>", "Open(a)@1 Attribute(x=1)@1 Close(a)@1",
         {"t.xml(1): unexpected '@' in tag a"}},
        {"a \"<\" that starts no tag stays in the text", "<a>1 < 2</a>", "Open(a)@1 Text(1 < 2)@1 Close(a)@1",
         {"t.xml(1): '<' starts no tag, kept as text"}},

        {"names of letters, digits and _ - . : & ; #", "<&Scroll; x.y:z-w_1#2=\"v\"></&Scroll;>",
         "Open(&Scroll;)@1 Attribute(x.y:z-w_1#2=v)@1 Close(&Scroll;)@1", {}},
        {"names keep their case and match without it, as the host's name table does", "<Rect><X></x></RECT>",
         "Open(Rect)@1 Open(X)@1 Close(x)@1 Close(RECT)@1", {}},
        {"a name starting with a digit", "<1a/>", "Open(1a)@1 Close(1a)@1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The same name for every case keeps the problem strings comparable as plain text.
        const Result result = Tokenize(c.text, "t.xml");
        EXPECT_EQ(Compact(result), c.tokens);
        // An empty problem list in a row means the input must be read with no complaint at all.
        EXPECT_EQ(result.problems, c.problems);
    }
}

TEST(XMLTokens, GivesALongTextWhole) {
    // At 70000 characters the text runs past 65535, so a length held in 16 bits would cut it; the
    // space at 100 and the newline at 65535 check that inner white space neither splits nor trims
    // it.
    std::string text(70000, 'x');
    text[100] = ' ';
    text[65535] = '\n';
    // The "\n " before the text and " \n" after it are trimmed away, so the token's value has to
    // equal the text exactly.
    const Result result = Tokenize("<text>\n " + text + " \n</text>", "t.xml");
    ASSERT_EQ(result.tokens.size(), 3u);
    EXPECT_EQ(result.tokens[1].value, text);
    EXPECT_EQ(result.tokens[2].line, 4);
    EXPECT_TRUE(result.problems.empty());
}

// A menu the size of the host's larger ones, written as their files are.
TEST(XMLTokens, ReadsAManyTiledMenuInOrder) {
    std::string text = "<!-- generated -->\n<menu name=\"Big\">\n";
    for (int i = 0; i < 500; ++i)
        text += "\t<rect name=\"r" + std::to_string(i) + "\">\n\t\t<x> <copy src=\"parent()\" trait=\"x\"/> </x>\n"
                "\t\t<string>&lt;" + std::to_string(i) + "&gt;</string>\n\t</rect>\n";
    text += "</menu>\n";
    const Result result = Tokenize(text, "big.xml");
    EXPECT_TRUE(result.problems.empty());
    // Three tokens belong to the menu (its Open, its name Attribute and its Close) and each rect
    // gives 12, the blank text around the copy tag being dropped.
    ASSERT_EQ(result.tokens.size(), 3 + 500 * 12u);
    for (int i = 0; i < 500; ++i) {
        SCOPED_TRACE(i);
        // The menu's Open and Attribute come first, so rect i starts at token 2 + 12i; rect 1, for
        // example, starts at token 14.
        const size_t first = 2 + i * 12u;
        const int line = 3 + 4 * i;
        // Each rect's 12 tokens are copied out and compacted alone, so a failure names just that
        // rect through the trace.
        const std::vector<Token> tokens(result.tokens.begin() + first, result.tokens.begin() + first + 12);
        const std::string n = std::to_string(i), on = "@" + std::to_string(line), next = "@" + std::to_string(line + 1),
                          after = "@" + std::to_string(line + 2), last = "@" + std::to_string(line + 3);
        // A Result is built from the slice with no problems, since Compact reads only the tokens.
        EXPECT_EQ(Compact({tokens, {}}), "Open(rect)" + on + " Attribute(name=r" + n + ")" + on + " Open(x)" + next +
                                             " Open(copy)" + next + " Attribute(src=parent())" + next +
                                             " Attribute(trait=x)" + next + " Close(copy)" + next + " Close(x)" + next +
                                             " Open(string)" + after + " Text(&lt;" + n + "&gt;)" + after +
                                             " Close(string)" + after + " Close(rect)" + last);
    }
    EXPECT_EQ(Compact({{result.tokens.back()}, {}}), "Close(menu)@2003");
}

TEST(XMLTokens, ReadsFilesAndNamesThemInProblems) {
    const std::string path = "XMLTokensTest.xml";
    TestFiles::Write(path, "<a>\n<b>");
    // TokenizeFile uses the path it is given as the name in each problem.
    const Result read = HostSim::XML::TokenizeFile(path);
    // The file is removed right after the read, before any check is made.
    std::remove(path.c_str());
    // The two elements left open at the end of the file are closed innermost first, on the last
    // line read.
    EXPECT_EQ(Compact(read), "Open(a)@1 Open(b)@2 Close(b)@2 Close(a)@2");
    EXPECT_EQ(read.problems, std::vector<std::string>{"XMLTokensTest.xml(2): still open at the end of the file: b, a"});

    // A file that cannot be opened gives no tokens and a single problem with no file name or line
    // before it.
    const Result missing = HostSim::XML::TokenizeFile("XMLTokensTest-missing.xml");
    EXPECT_TRUE(missing.tokens.empty());
    EXPECT_EQ(missing.problems, std::vector<std::string>{"cannot open"});
}

}  // namespace
