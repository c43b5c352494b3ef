/*
 * Checks small string helpers that work byte by byte: counting, reversing, splitting, lowering
 * case and escaping. The tables concentrate on the edges, such as empty texts, empty delimiters
 * and overlapping patterns.
 */
#include "StringTools.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(StringTools, CountsAndFindsBytes) {
    EXPECT_EQ(StringTools::CountChar("", '\n'), 0u);
    EXPECT_EQ(StringTools::CountChar("\n\n", '\n'), 2u);
    EXPECT_EQ(StringTools::CountChar("a\nb\nc", '\n'), 2u);
    EXPECT_TRUE(StringTools::ContainsChar("a.b", '.'));
    EXPECT_FALSE(StringTools::ContainsChar("ab", '.'));
    EXPECT_FALSE(StringTools::ContainsChar("", '.'));
}

TEST(StringTools, ReversesBytes) {
    EXPECT_EQ(StringTools::Reverse(""), "");
    EXPECT_EQ(StringTools::Reverse("abc"), "cba");
}

TEST(StringTools, CharToStringGivesEmptyTextForNul) {
    EXPECT_EQ(StringTools::CharToString('x'), "x");
    EXPECT_EQ(StringTools::CharToString('\0'), "");
}

TEST(StringTools, SplitsKeepingEmptyPieces) {
    struct Case {
        std::string text;
        std::string delimiter;
        std::vector<std::string> pieces;
    };
    // Empty text gives no pieces, whatever the delimiter. Any other text gives one piece more than
    // it has delimiters, so "/" gives two empty ones. An empty delimiter cuts after every byte.
    const std::vector<Case> cases = {
        {"", "/", {}},
        {"", "", {}},
        {"/", "/", {"", ""}},
        {"a//b", "/", {"a", "", "b"}},
        {"/a", "/", {"", "a"}},
        {"a/", "/", {"a", ""}},
        {"a", "/", {"a"}},
        {"abc", "", {"a", "b", "c"}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"::", "::", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringTools::Split(c.text, c.delimiter), c.pieces)
            << "text '" << c.text << "' delimiter '" << c.delimiter << "'";
    }
}

TEST(StringTools, SplitAtCharacterTreatsNulAsEmptyDelimiter) {
    EXPECT_EQ(StringTools::Split("a/b", '/'), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StringTools::Split("ab", '\0'), (std::vector<std::string>{"a", "b"}));
}

TEST(StringTools, LowersAsciiAndThreeLatin1Capitals) {
    struct Case {
        std::string text;
        std::string lower;
    };
    // The literals are split because B is a hexadecimal digit and would otherwise join the escape
    // before it. 0x40 and 0x5B lie just outside A to Z and must stay.
    const std::vector<Case> cases = {
        {"ABC xyz", "abc xyz"},
        {"\xC4"
         "B",
         "\xE4"
         "b"},
        {"\xD6\xDC", "\xF6\xFC"},
        {"\x40\x5B", "\x40\x5B"},
        {"\xC4\x80", "\xE4\x80"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringTools::ToLower(c.text), c.lower) << "text '" << c.text << "'";
    }
}

TEST(StringTools, EscapesEveryCommentEnd) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"plain", "plain"},
        {"*/", "*\\/"},
        {"x */ int evil = 1; /*", "x *\\/ int evil = 1; /*"},
        {"*/*/", "*\\/*\\/"},
        {"**/", "**\\/"},
        {"*//", "*\\//"},
        {"/* open", "/* open"},
        {"* /", "* /"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(StringTools::EscapeCommentEnds(text), escaped) << text;
    }
}

TEST(StringTools, ShowsLineBreaksAsEscapes) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Real line breaks become two visible characters, which keeps the text on one line. A
    // backslash already present is not doubled, so "a\\nb" comes out unchanged.
    const std::vector<Case> cases = {
        {"", ""},           {"A 1", "A 1"},     {"A 1\n#include <x>", "A 1\\n#include <x>"},
        {"\r\n", "\\r\\n"}, {"a\\nb", "a\\nb"}, {"\t", "\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringTools::ShowLineBreaks(c.text), c.shown) << c.text;
    }
}
