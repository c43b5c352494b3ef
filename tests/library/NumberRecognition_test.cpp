/*
 * Tests the internal string helpers: recognising and parsing numbers, splitting, replacing,
 * searching for a byte and lower-casing. Most cases walk a table of inputs and expected results.
 * IsNumeric and ParseNumber follow different rules. The first judges the whole text, while the
 * second reads a leading number and ignores the rest, so "1e5" is not numeric but still parses as
 * 1.
 */
#include "InternalStringTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tavlo::Internal::StringTools;

// The second argument decides whether a point is allowed. A point needs a digit before it but none
// after it, so "5." passes and ".5" does not. A plus sign, spaces, exponents and grouping commas
// are refused, as are bytes outside ASCII.
TEST(NumberRecognition, AcceptsOnlySignDigitsAndOneInnerOrTrailingPoint) {
    struct Row {
        std::string text;
        bool withPoint;
        bool withoutPoint;
    };
    const std::vector<Row> rows = {
        {"0", true, true},       {"42", true, true},         {"-42", true, true},
        {"1.5", true, false},    {"-1.5", true, false},      {"5.", true, false},
        {".5", false, false},    {"-.5", false, false},      {"1.2.3", false, false},
        {".", false, false},     {"-", false, false},        {"--1", false, false},
        {"1-", false, false},    {"+5", false, false},       {"1e5", false, false},
        {" 1", false, false},    {"1 ", false, false},       {"", false, false},
        {"1,000", false, false}, {"\xd9\xa1", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StringTools::IsNumeric(row.text, true), row.withPoint) << "'" << row.text << "'";
        EXPECT_EQ(StringTools::IsNumeric(row.text, false), row.withoutPoint)
            << "'" << row.text << "'";
    }
}

TEST(NumberRecognition, ParsesIntegersWithoutPointAndFloatsWithOne) {
    struct Row {
        std::string text;
        bool isInt;
        long double number;
    };
    // A point in the text selects the floating form. Without one, reading stops at the "e", so
    // "1e5" gives 1; with one, the exponent counts, so "1.5e3" gives 1500. The two longest rows
    // are the ends of the signed 64-bit range, and both are accepted.
    const std::vector<Row> rows = {
        {"42", true, 42.0L},
        {"-7", true, -7.0L},
        {"0", true, 0.0L},
        {"9223372036854775807", true, 9223372036854775807.0L},
        {"-9223372036854775808", true, -9223372036854775808.0L},
        {"12abc", true, 12.0L},
        {"1e5", true, 1.0L},
        {"1.5", false, 1.5L},
        {"-2.5", false, -2.5L},
        {"5.", false, 5.0L},
        {"1.2.3", false, 1.2L},
        {"1.5e3", false, 1500.0L},
    };
    for (const Row& row : rows) {
        // Starts from the opposite flag and from a number that no row expects, so a call that
        // leaves its outputs alone cannot pass.
        bool isInt = !row.isInt;
        long double number = -1.0L;
        // Stops the test on failure, since the outputs would mean nothing.
        ASSERT_TRUE(StringTools::ParseNumber(row.text, isInt, number)) << row.text;
        EXPECT_EQ(isInt, row.isInt) << row.text;
        EXPECT_EQ(number, row.number) << row.text;
    }
}

TEST(NumberRecognition, RejectsNonNumbersAndOutOfRangeNumbersLeavingOutputsAlone) {
    // Covers text without digits, integers one step outside either end of the signed 64-bit range,
    // and fractions beyond what a long double holds. Five thousand zeros make one of these too
    // large and the other too close to zero.
    const std::vector<std::string> rows = {
        "",
        "abc",
        "-",
        ".",
        "9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901",
        "1" + std::string(5000, '0') + ".5",
        "0." + std::string(5000, '0') + "1",
    };
    for (const std::string& text : rows) {
        bool isInt = true;
        // An arbitrary value to recognise afterwards; a rejected text must not overwrite it.
        long double number = 3.25L;
        // Cuts the text to 30 characters, because two rows are thousands of characters long.
        EXPECT_FALSE(StringTools::ParseNumber(text, isInt, number)) << text.substr(0, 30);
        EXPECT_TRUE(isInt);
        EXPECT_EQ(number, 3.25L);
    }
}

TEST(StringHelpers, SplitKeepsEmptyPieces) {
    struct Row {
        std::string text;
        std::string delimiter;
        std::vector<std::string> pieces;
    };
    // A delimiter at either end gives an empty piece, but empty text gives no pieces at all.
    // Matches are taken from the left without overlap, so "aaa" split at "aa" gives "" and "a". An
    // empty delimiter splits the text into single characters.
    const std::vector<Row> rows = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {",", ",", {"", ""}},
        {"abc", ",", {"abc"}},
        {"", ",", {}},
        {"", "", {}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"aaa", "aa", {"", "a"}},
        {"abc", "", {"a", "b", "c"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StringTools::SplitString(row.text, row.delimiter), row.pieces)
            << "'" << row.text << "' at '" << row.delimiter << "'";
        // The overload that takes a char must agree wherever the delimiter is a single byte.
        if (row.delimiter.size() == 1) {
            EXPECT_EQ(StringTools::SplitString(row.text, row.delimiter[0]), row.pieces)
                << "char form of '" << row.text << "'";
        }
    }
}

TEST(StringHelpers, ReplaceEveryOccurrenceWithoutRescanning) {
    struct Row {
        std::string text;
        std::string pattern;
        std::string replacement;
        std::string result;
    };
    // Inserted text is not searched again: replacing "a" by "aa" in "aa" stops at "aaaa". An empty
    // pattern matches nothing and leaves the text unchanged.
    const std::vector<Row> rows = {
        {"aaa", "aa", "b", "ba"}, {"aa", "a", "aa", "aaaa"}, {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"}, {"", "a", "x", ""},        {"a.b.c", ".", "::", "a::b::c"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StringTools::Replace(row.text, row.pattern, row.replacement), row.result)
            << row.text << " / " << row.pattern;
    }
    // An empty replacement deletes each match, including both of two neighbouring commas.
    EXPECT_EQ(StringTools::Replace("a,b,,c", ',', ""), "abc");
    EXPECT_EQ(StringTools::Replace("a,b", ',', "<>"), "a<>b");
}

TEST(StringHelpers, ContainsFindsSingleBytes) {
    EXPECT_TRUE(StringTools::Contains("1.5", '.'));
    EXPECT_FALSE(StringTools::Contains("15", '.'));
    EXPECT_FALSE(StringTools::Contains("", '.'));
}

TEST(StringHelpers, LowerCasesAsciiAndThreeLatin1Capitals) {
    // Works on single bytes: C4, D6 and DC rise by 0x20 like A to Z, while C9 stays. Multi-byte
    // characters are not recognised, so the first byte of C4 80 changes too. The row of four
    // symbols holds the direct neighbours of both letter ranges, which must not move.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"ABC xyz", "abc xyz"},
        {"\xC4\xD6\xDC", "\xE4\xF6\xFC"},
        {"\xC3\x84", "\xC3\x84"},
        {"\xC4\x80", "\xE4\x80"},
        {"\xC9", "\xC9"},
        {"@[`{", "@[`{"},
        {"", ""},
    };
    for (const auto& [text, lower] : rows)
        EXPECT_EQ(StringTools::ToLower(text), lower);
}
