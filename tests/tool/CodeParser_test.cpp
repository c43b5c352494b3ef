#include "CodeParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct StripCase {
    std::string raw;
    std::string stripped;
};

/// What a full walk with GetNextChar reports: per character '.' (plain), 'L' (literal),
/// 'P' (directive) or 'B' (both), and the line numbers as digits.
struct Walk {
    std::string text;
    std::string flags;
    std::string lines;
    std::vector<std::size_t> rawPositions;
};

Walk WalkAll(const CodeParser& parser) {
    Walk walk;
    CodeParser::IteratorData data;
    while (parser.GetNextChar(data)) {
        walk.text += data.c;
        walk.flags += data.isInLiteral ? (data.isInPreprocessor ? 'B' : 'L')
                                       : (data.isInPreprocessor ? 'P' : '.');
        walk.lines += static_cast<char>('0' + data.line);
        walk.rawPositions.push_back(data.rawPosition);
    }
    return walk;
}

/// Where each run of directive characters ('P' or 'B') begins and ends in a walk's flags.
std::vector<std::pair<std::size_t, std::size_t>> DirectiveRuns(const std::string& flags) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const bool inDirective = flags[i] == 'P' || flags[i] == 'B';
        const bool previousInDirective = i > 0 && (flags[i - 1] == 'P' || flags[i - 1] == 'B');
        if (inDirective && !previousInDirective) {
            runs.emplace_back(i, i);
        }
        if (inDirective) {
            runs.back().second = i + 1;
        }
    }
    return runs;
}

std::vector<std::pair<std::size_t, std::size_t>> DirectivesOf(const CodeParser& parser) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const CodeParser::Span& span : parser.GetDirectives()) {
        spans.emplace_back(span.begin, span.end);
    }
    return spans;
}

} // namespace

TEST(CodeParser, ReplacesEachCommentByOneBlankPerLineAndKeepsLiterals) {
    const std::vector<StripCase> cases = {
        {"", ""},
        {"int a;\n", "int a;\n"},
        {"a // b\nc", "a  \nc"},
        {"/* x\ny */z", " \n z"},
        {"/*\n\n*/x", " \n \n x"},
        {"x/*/y", "x y"},
        {"/*/ x */y", "  x */y"},
        {"x = \"a\\\"b // c\";", "x = \"a\\\"b // c\";"},
        {"s = \"a//b\";", "s = \"a//b\";"},
        {"s = \"a\\\\\"; // c", "s = \"a\\\\\";  "},
        {"s = \"/*\"; x", "s = \"/*\"; x"},
        // A line comment ending in a backslash takes in the next line, which becomes one blank.
        {"// a \\\nb\nc", " \n \nc"},
        // A backslash before a carriage return continues nothing.
        {"x // a\\\r\nb", "x  \nb"},
        // A string continued by a backslash keeps "//" on its next line.
        {"\"ab\\\ncd // x\" // y", "\"ab\\\ncd // x\"  "},
        // A character literal runs to the closing quote; a double quote inside it opens nothing.
        {"if (c == '\"') x = \"a//b\"; // c", "if (c == '\"') x = \"a//b\";  "},
        {"x = '\\'' // c", "x = '\\''  "},
        {"'a // b\nc // d", "'a // b\nc  "},
        // A double quote inside a comment opens nothing.
        {"/* say \"hi */ s = \"http://x\";", "  s = \"http://x\";"},
        {"// it's \"odd\nx = 1; // y", " \nx = 1;  "},
        // Digit separators belong to their number.
        {"n = 1'000; // c", "n = 1'000;  "},
        {"n = 0x1'FF; // c", "n = 0x1'FF;  "},
        {"d = 1'0.5; // c", "d = 1'0.5;  "},
        {"d = .5'0; // c", "d = .5'0;  "},
        // A name that merely ends in R opens no raw string, also one with '$' or UTF-8 bytes.
        {"s = \xC3\xA9R\"(a // b)\"; // c", "s = \xC3\xA9R\"(a // b)\";  "},
        {"s = $R\"(a // b)\"; // c", "s = $R\"(a // b)\";  "},
        // After a '.' a prefix opens one, as after any other punctuator; in a number it does not.
        {"x.R\"(\")\"; // c", "x.R\"(\")\";  "},
        {"1.R\"(\")\"; // c", "1.R\"(\")\"; // c"},
        // After a prefix or a name the quote opens a character literal.
        {"c = u8'a'; // c", "c = u8'a';  "},
        {"c = L'\"'; // c", "c = L'\"';  "},
        {"c = x'//'", "c = x'//'"},
        // Raw strings are one literal, across lines, with comment openers, quotes and '#'.
        {"s = R\"(a // b \" # c)\"; // d", "s = R\"(a // b \" # c)\";  "},
        {"s = R\"x(a // b\n\" /* c\n# d)x\"; // e\nf;", "s = R\"x(a // b\n\" /* c\n# d)x\";  \nf;"},
        {"R\"ab()\" // still)ab\" // e", "R\"ab()\" // still)ab\"  "},
        {"u8R\"(\")\" // c", "u8R\"(\")\"  "},
        {"uR\"(\")\" // c", "uR\"(\")\"  "},
        {"UR\"(\")\" // c", "UR\"(\")\"  "},
        {"LR\"(\")\" // c", "LR\"(\")\"  "},
        {"R\"1234567890123456(\")1234567890123456\" // c",
         "R\"1234567890123456(\")1234567890123456\"  "},
        {"s = R\"(never closed // x\ny", "s = R\"(never closed // x\ny"},
        // Without a valid opening, R is a name and the quote opens an ordinary string.
        {"R = \"a//b\"; // c", "R = \"a//b\";  "},
        {"R\"x\" // c", "R\"x\"  "},
        {"xR\"(\")\" // c", "xR\"(\")\" // c"},
        {"R\"a b(\")a b\" // c", "R\"a b(\")a b\" // c"},
        {"R\"12345678901234567(\")12345678901234567\" // c",
         "R\"12345678901234567(\")12345678901234567\" // c"},
        // An empty line ends a continued line comment, as it ends a continued line.
        {"// a\\\n\nb", " \n \nb"},
        // A backslash at the end of a string line continues it, also one that an escape pairs with
        // the backslash before it: the compiler splices lines before it reads literals.
        {"\"a\\\\\nb // c", "\"a\\\\\nb // c"},
        {"\"a\\\\\nb\" // c", "\"a\\\\\nb\"  "},
        // A digit separator or a number's '.' before a splice: the compiler joins the lines first,
        // so the quote opens no character literal.
        {"x = 1'\\\n0; c = '\"'; s = \"a//b\"; // d", "x = 1'\\\n0; c = '\"'; s = \"a//b\";  "},
        {"y = .5'\\\n0; s = \"a//b\"; // d", "y = .5'\\\n0; s = \"a//b\";  "},
        {"y = .\\\n5'0; s = \"a//b\"; // d", "y = .\\\n5'0; s = \"a//b\";  "},
        {"y = 1e\\\n+5'0; s = \"a//b\"; // d", "y = 1e\\\n+5'0; s = \"a//b\";  "},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const CodeParser parser(cases[row].raw);
        EXPECT_EQ(parser.GetStrippedOfComments(), cases[row].stripped)
            << "row " << row << ": " << cases[row].raw;
    }
}

TEST(CodeParser, MapsEveryStrippedPositionToItsRawPosition) {
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
        {"a // b\nc", {0, 1, 2, 6, 7}},
        {"/* x\ny */z", {0, 4, 0, 9}},
        {"x/*/y", {0, 1, 4}},
        {"// a\\\nb", {0, 5, 0}},
        {"R\"(a\nb)\"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"q /* a\n\n */", {0, 1, 2, 6, 2, 7, 2}},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const CodeParser parser(cases[row].first);
        const std::vector<std::size_t>& expected = cases[row].second;
        ASSERT_EQ(parser.GetStrippedOfComments().size(), expected.size()) << "row " << row;
        const Walk walk = WalkAll(parser);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(parser.StrippedOfComments_To_Raw(i), expected[i])
                << "row " << row << " position " << i;
        }
        EXPECT_EQ(walk.rawPositions, expected) << "row " << row;
    }
}

TEST(CodeParser, IteratorReportsLiteralDirectiveAndLineOfEveryCharacter) {
    struct IterCase {
        std::string raw;
        std::string flags;
        std::string lines;
    };
    const std::vector<IterCase> cases = {
        {"#define A \"x\"\nint b;", "PPPPPPPPPPBBB.......", "11111111111112222222"},
        {"c = '\"'; s = \"a\";", "....LLL......LLL.", "11111111111111111"},
        {"n = 1'000;", "..........", "1111111111"},
        // A quote after a number opens a literal unless a digit or name character follows.
        {"1'+' 1''", ".LLL..LL", "11111111"},
        // A '.' after a name begins a number of its own.
        {"a.5'0", ".....", "11111"},
        // A sign after an exponent letter goes on with the number.
        {"1e+x'y", "......", "111111"},
        {"u8'a'", "..LLL", "11111"},
        {"'\\''", "LLLL", "1111"},
        {"'a\nb", "LL..", "1122"},
        {"\"a\\\nb\"", "LLL.LL", "111222"},
        {"#define A 1 \\\n 2\nx", "PPPPPPPPPPPPPPPP..", "111111111111122233"},
        {"a # b", ".....", "11111"},
        {"  # x\n", "..PPP.", "111112"},
        {"#define X 1 // c\ny", "PPPPPPPPPPPPP..", "111111111111122"},
        {"/* c */ #x", "..PP", "1111"},
        {"a \\\n#x", "......", "111222"},
        // A backslash before a line break splices the lines even after another backslash.
        {"a \\\\\n#x", ".......", "1111222"},
        {"\"a\\\\\nb\"", "LLLL.LL", "1111222"},
        // The spliced backslash is no character: the escape before it takes the quote after.
        {"'\\\\\n' x", "LLL.LLL", "1112222"},
        {" \\\n#x", "...PP", "11222"},
        // A raw string on a directive line carries the directive across its line breaks.
        {"#define S R\"(a\n#b)\" x\ny", "PPPPPPPPPPPBBBBBBBBPP..", "11111111111111222222233"},
        // A splice between a raw string's prefix and its quote joins them.
        {"R\\\n\"(a\nb)\"", "...LLLLLLL", "1122223333"},
        // Elsewhere a raw string's line breaks are literal and its '#' starts no directive.
        {"s = R\"(\n#x)\";\n#y", ".....LLLLLLL..PP", "1111111222222333"},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const CodeParser parser(cases[row].raw);
        const Walk walk = WalkAll(parser);
        EXPECT_EQ(walk.text, parser.GetStrippedOfComments()) << "row " << row;
        EXPECT_EQ(walk.flags, cases[row].flags) << "row " << row << ": " << cases[row].raw;
        EXPECT_EQ(walk.lines, cases[row].lines) << "row " << row << ": " << cases[row].raw;
        EXPECT_EQ(DirectivesOf(parser), DirectiveRuns(walk.flags))
            << "row " << row << ": " << cases[row].raw;
    }
}

TEST(CodeParser, MarksLineBreaksInsideABlockCommentThatADirectiveGoesOnAfter) {
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
        {"#define X 1 /* a\n b */ + 2\nx", {13}},
        {"#define X /* a\n */ + 2 /* b\n */ + 3\n", {11, 19}},
        {"#define X /* a\n\n */\n", {11, 13}},
        {"int w; /* c\n */ int u;\n", {}},
        {"#define X // c \\\n + 2\n", {}},
        {"/* a\n */ #x\n", {}},
        {"#define X 1 /* a */\nx\n", {}},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const CodeParser parser(cases[row].first);
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < parser.GetStrippedOfComments().size(); ++i) {
            if (parser.BreaksInsideDirectiveComment(i)) {
                marked.push_back(i);
            }
        }
        EXPECT_EQ(marked, cases[row].second) << "row " << row << ": " << cases[row].first;
    }
}

TEST(CodeParser, CountsLinesOfTheGivenText) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 1}, {"a", 1}, {"a\n", 1}, {"a\nb", 2}, {"\n\n", 2}, {"a\n\n", 2}, {"/*\n\n*/", 3},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(CodeParser(text).GetNumLines(), lines) << text;
    }
}

TEST(CodeParser, FindsAndSkipsInTheStrippedText) {
    const CodeParser include("#include \"a.h\"");
    EXPECT_EQ(include.Skip("include", 0), 8u);
    EXPECT_EQ(include.Find('"', 8), 9u);
    EXPECT_EQ(include.Skip('"', 10), 14u);
    EXPECT_EQ(include.Find("nothing", 0), std::string::npos);
    EXPECT_EQ(include.Skip("nothing", 0), std::string::npos);
    EXPECT_EQ(include.Skip('x', 0), std::string::npos);

    const CodeParser commented("// \"x\"\n\"y\"");
    EXPECT_EQ(commented.Find('"', 0), 2u);
    EXPECT_EQ(commented.Find("x", 0), std::string::npos);
}

TEST(CodeParser, SubstrCutsAtTheEndAndRejectsAStartBeyondIt) {
    const CodeParser parser("ab // c");
    EXPECT_EQ(parser.Substr(0, 2), "ab");
    EXPECT_EQ(parser.Substr(1, 100), "b  ");
    EXPECT_EQ(parser.Substr(4, 1), "");
    EXPECT_THROW(parser.Substr(5, 1), std::out_of_range);
}

TEST(CodeParser, IteratorStopsAtTheEndAndStaysThere) {
    const CodeParser empty("");
    CodeParser::IteratorData data;
    EXPECT_FALSE(empty.GetNextChar(data));
    EXPECT_FALSE(empty.GetNextChar(data));

    const CodeParser parser("a\n");
    CodeParser::IteratorData walk;
    ASSERT_TRUE(parser.GetNextChar(walk));
    ASSERT_TRUE(parser.GetNextChar(walk));
    EXPECT_FALSE(parser.GetNextChar(walk));
    EXPECT_FALSE(parser.GetNextChar(walk));
    EXPECT_EQ(walk.c, '\n');
    EXPECT_EQ(walk.position, 1u);
    EXPECT_EQ(walk.line, 2u);
}

TEST(CodeParser, TwoWalksOverOneParserDoNotInterfere) {
    const CodeParser parser("#define A \"x\" // c\nint b; /* d\n */ e");
    const Walk alone = WalkAll(parser);
    // The second walk starts once the first is halfway, then both go on in turns.
    CodeParser::IteratorData first;
    CodeParser::IteratorData second;
    std::string firstText;
    std::string secondText;
    std::string secondLines;
    for (std::size_t i = 0; i < alone.text.size() / 2; ++i) {
        ASSERT_TRUE(parser.GetNextChar(first));
        firstText += first.c;
    }
    bool firstGoesOn = true;
    bool secondGoesOn = true;
    while (firstGoesOn || secondGoesOn) {
        firstGoesOn = firstGoesOn && parser.GetNextChar(first);
        if (firstGoesOn) {
            firstText += first.c;
        }
        secondGoesOn = secondGoesOn && parser.GetNextChar(second);
        if (secondGoesOn) {
            secondText += second.c;
            secondLines += static_cast<char>('0' + second.line);
        }
    }
    EXPECT_EQ(firstText, alone.text);
    EXPECT_EQ(secondText, alone.text);
    EXPECT_EQ(secondLines, alone.lines);
    EXPECT_EQ(WalkAll(parser).flags, alone.flags);
}

TEST(CodeParser, AdvancingReportsWhatSteppingReports) {
    const std::string text = "#define S R\"(a\n#b)\" x\nint /* c\n */ y = '\"'; // z\n\"s\\\nt\"";
    const CodeParser stepper(text);
    std::vector<CodeParser::IteratorData> stepped;
    CodeParser::IteratorData data;
    while (stepper.GetNextChar(data)) {
        stepped.push_back(data);
    }
    for (std::size_t target = 0; target < stepped.size(); ++target) {
        const CodeParser parser(text);
        CodeParser::IteratorData jumped;
        ASSERT_TRUE(parser.AdvanceTo(target, jumped)) << "target " << target;
        EXPECT_EQ(jumped.c, stepped[target].c) << "target " << target;
        EXPECT_EQ(jumped.position, target);
        EXPECT_EQ(jumped.rawPosition, stepped[target].rawPosition) << "target " << target;
        EXPECT_EQ(jumped.line, stepped[target].line) << "target " << target;
        EXPECT_EQ(jumped.isInLiteral, stepped[target].isInLiteral) << "target " << target;
        EXPECT_EQ(jumped.isInPreprocessor, stepped[target].isInPreprocessor) << "target " << target;
    }
}

TEST(CodeParser, AdvanceToRefusesToGoBackAndStopsAtTheEnd) {
    const CodeParser parser("ab\ncd");
    CodeParser::IteratorData data;
    ASSERT_TRUE(parser.AdvanceTo(3, data));
    EXPECT_EQ(data.c, 'c');
    EXPECT_EQ(data.line, 2u);
    EXPECT_TRUE(parser.AdvanceTo(3, data));
    EXPECT_EQ(data.c, 'c');
    try {
        parser.AdvanceTo(1, data);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't advance to a previous position!");
    }
    EXPECT_FALSE(parser.AdvanceTo(5, data));
    EXPECT_TRUE(parser.AdvanceTo(4, data));
    EXPECT_EQ(data.c, 'd');
}

TEST(CodeParser, AdvanceByCountsTheStartAsBeforeTheFirstCharacter) {
    const CodeParser parser("ab\ncd");
    CodeParser::IteratorData data;
    ASSERT_TRUE(parser.AdvanceBy(1, data));
    EXPECT_EQ(data.position, 0u);
    EXPECT_EQ(data.c, 'a');
    ASSERT_TRUE(parser.AdvanceBy(2, data));
    EXPECT_EQ(data.position, 2u);
    EXPECT_EQ(data.c, '\n');
    EXPECT_EQ(data.line, 2u);
    EXPECT_FALSE(parser.AdvanceBy(3, data));
}

TEST(CodeParser, StrippedTextReadsTheSameAsTheTextItCameFrom) {
    // Texts built from the pieces that drive the lexer: stripping twice changes nothing, the
    // second parser reports the same literals and directives, and the map points at the
    // character kept or at the comment's first '/'.
    const std::vector<std::string> pieces = {
        "//", "/*",   "*/",  "/",     "*",    "\"", "'", "\\", "\n", "\r\n", " ", "#",
        "R",  "R\"(", ")\"", "R\"x(", ")x\"", "1",  "x", "u8", ".5", "(",    ")"};
    std::mt19937 random(20261221);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    for (int row = 0; row < 20000; ++row) {
        std::string raw;
        for (std::size_t n = length(random); n > 0; --n) {
            raw += pieces[pick(random)];
        }
        const CodeParser parser(raw);
        const std::string& stripped = parser.GetStrippedOfComments();
        ASSERT_EQ(std::count(stripped.begin(), stripped.end(), '\n'),
                  std::count(raw.begin(), raw.end(), '\n'))
            << raw;
        for (std::size_t i = 0; i < stripped.size(); ++i) {
            const char original = raw[parser.StrippedOfComments_To_Raw(i)];
            ASSERT_TRUE(original == stripped[i] || (stripped[i] == ' ' && original == '/'))
                << raw << " at " << i;
        }
        const CodeParser again(stripped);
        ASSERT_EQ(again.GetStrippedOfComments(), stripped) << raw;
        const Walk first = WalkAll(parser);
        const Walk second = WalkAll(again);
        ASSERT_EQ(first.flags, second.flags) << raw;
        ASSERT_EQ(first.lines, second.lines) << raw;
        ASSERT_EQ(DirectivesOf(parser), DirectiveRuns(first.flags)) << raw;
        for (std::size_t i = 0; i < first.flags.size(); ++i) {
            ASSERT_EQ(parser.IsInLiteral(i), first.flags[i] == 'L' || first.flags[i] == 'B')
                << raw << " at " << i;
        }
    }
}

// The lexer looks at many characters at once, so the character that ends a run must be found
// wherever it stands in such a block and past it, also in the last characters of the text.
TEST(CodeParser, FindsWhatEndsARunAtEveryPositionOfALongLine) {
    for (std::size_t pad = 0; pad < 40; ++pad) {
        const std::string before(pad, 'a');
        const std::string inside(pad, 'y');
        const std::vector<StripCase> cases = {
            {before + "/* c */b\n", before + " b\n"},
            {before + "// c", before + " "},
            {before + "\"" + inside + "\" // c\n", before + "\"" + inside + "\"  \n"},
            {"'" + inside + "\\'x'/**/", "'" + inside + "\\'x' "},
            {"/*" + inside + "**" + inside + "*/x", " x"},
            {"/*" + inside + "\n" + inside + "*/x", " \n x"},
            {"R\"d(" + inside + ")\" )d\"/**/", "R\"d(" + inside + ")\" )d\" "},
        };
        for (const StripCase& c : cases) {
            EXPECT_EQ(c.stripped, CodeParser(c.raw).GetStrippedOfComments()) << c.raw;
        }
    }
}
