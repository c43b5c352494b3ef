/*
 * Runs the directive lexer over small texts chosen to be awkward and judges the result in three
 * ways. Property checks shared with the fuzz directory throw a PropertyViolation where a text
 * breaks them; tables give line and brace counts worked out by hand; and a dump of the whole
 * result compares a reused DirectiveLines with a fresh one. Since the lexer may take many
 * characters at a time, several tests repeat a text behind growing padding, so that its braces,
 * quotes and line breaks fall on different offsets.
 */
#include "../../fuzz/DirectiveLinesProperties.h"

#include "CodeLexer.h"
#include "LineCount.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Texts where what a directive is, where it ends and what stands around it is easy to get wrong.
const std::vector<std::string> trickyTexts = {
    "",
    "#",
    "#include \"a.h\"",
    "#include \"a.h\"\n",
    "  #  include <b.h>\nint x;\n",
    "##define X\n#define Y 1 ## 2\n",
    "int a; #define NOT_ONE\n",
    "/* c */ #include \"a.h\"\n",
    "/* open\n close */ #include \"a.h\"\n",
    "/* open\n close */ #define X \\\n   1\n",
    "#define X /* goes\n on */ #include \"a.h\"\nint y;\n",
    "#define X /* one\n two\n three */ more\n#endif\n",
    "#include \"a.h\" /* trailing\n comment */ int z;\n",
    "#include \"a.h\" // line \\\n comment goes on\n#include \"b.h\"\n",
    "// #include \"no.h\"\n/* #include \"no.h\" */\n",
    "const char* s = \"#include \\\"no.h\\\"\";\n",
    "auto r = R\"x(\n#include \"no.h\"\n)x\";\n#include \"yes.h\"\n",
    "auto r = u8R\"(unterminated\n#define Z\n",
    "char c = '{'; const char* b = \"}}{\";\n{\n#include \"in.h\"\n}\n#include \"out.h\"\n",
    "int n = 1'000'000; { { }\n#include \"x.h\"\n} } }\n#include \"y.h\"\n",
    "\"open literal\n#include \"a.h\"\n'c\n#pragma once\n",
    "\\\n#define AFTER_SPLICE\n",
    "#def\\\nine X \\\n  2\nint q;\n",
    "#include \\\n  \"split.h\"\n",
    "#ifndef G\r\n#define G\r\n#include \"a.h\"\r\n#endif\r\n",
    "#ifndef G\n#define G\n#pragma once\n#endif\n  \n",
    "#ifndef G\n#define G\n#endif\nint after;\n",
    "x\n#ifndef G\n#define G\n#endif\n",
    "/* never closed\n#include \"a.h\"\n",
    "#include \"a.h\" /* never closed\n",
    "#define S \"abc\\\ndef\"\n#include \"b.h\"\n",
    "a.R\"(x)\" #b\n{ R\"d(})d\" }\n#include \"c.h\"\n",
    "1e+5 + 0x1p-3; '\\\\'\n#include \"e.h\"\n",
    "\n\n   \n// only a comment\n/* and\n another */\ncode();\n",
    "\t\r\n\\\n \n",
};

// The violation is caught inside the loop, so one bad text is reported and the texts after it are
// still checked.
TEST(DirectiveLines, TellEveryDirectiveAsTheLexOfTheWholeText) {
    for (const std::string& text : trickyTexts) {
        try {
            DirectiveLinesProperties::Check(text);
        } catch (const PropertyViolation& violation) {
            ADD_FAILURE() << "text: " << ::testing::PrintToString(text) << ": " << violation.what();
        }
    }
}

TEST(DirectiveLines, CountLinesAndLinesOfOnlyBlanksOrComments) {
    struct Case {
        std::string text;
        std::size_t lines;
        std::size_t blankLines;
    };
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"int a;", 0, 0},
        {"int a;\n", 1, 0},
        {"\n\n", 2, 2},
        {" \t\r\n", 1, 1},
        {"// comment\nint a; // comment\n", 2, 1},
        {"/* a\n b\n c */ int d;\n", 3, 2},
        {"#define X /* a\n */\n", 2, 1},
        {"const char* s = \"\\\n\";\n", 2, 0},
        {"auto r = R\"(\n\n)\";\n", 3, 1},
        {"x \\\n\n", 2, 1},
        {"/* open\n\n", 2, 2},
    };
    for (const Case& c : cases) {
        LineCount count;
        CodeLexer::LexDirectives(c.text, &count);
        EXPECT_EQ(c.lines, count.Lines()) << ::testing::PrintToString(c.text);
        EXPECT_EQ(c.blankLines, count.BlankLines()) << ::testing::PrintToString(c.text);
    }
}

} // namespace

namespace {

// The padding stands before the braces one, two, three and four times over, so their offsets grow
// at different rates and meet the edges of a block in many combinations. The count runs 1, 2, 1,
// 0, 1, which leaves one block open at the include line whatever the padding. The closing brace
// after it is the code after the last directive.
TEST(DirectiveLines, CountBracesWhereverTheyStandOnALongLine) {
    for (std::size_t pad = 0; pad < 40; ++pad) {
        const std::string blanks(pad, ' ');
        const std::string text = blanks + "{ a" + blanks + "{ }" + blanks + "}" + blanks + "{\n" +
                                 "#include \"a.h\"\n" + blanks + "}";
        const DirectiveLines lines = CodeLexer::LexDirectives(text);
        // ASSERT rather than EXPECT, because the next line indexes the first directive and must
        // not run when there is none.
        ASSERT_EQ(1u, lines.directives.size()) << pad;
        EXPECT_EQ(1u, lines.directives[0].bracesOpen) << pad;
        EXPECT_TRUE(lines.codeBeforeFirst);
        EXPECT_TRUE(lines.codeAfterLast);
    }
}

} // namespace

namespace {

// Everything the lex leaves in `lines`, as one text, so that two lexes compare in one assertion.
std::string DirectiveLinesDump(const DirectiveLines& lines) {
    // The separators keep neighbouring numbers and lists from running into each other, so that
    // different results do not give the same dump. A field added to DirectiveLines must be added
    // here as well, or the reuse test cannot see it left over.
    std::string dump = lines.text + "|" + std::to_string(lines.codeBeforeFirst) +
                       std::to_string(lines.codeAfterLast) + "|";
    for (const std::uint8_t flag : lines.literal) {
        dump += std::to_string(flag);
    }
    for (const DirectiveLines::PositionRun& run : lines.positionRuns) {
        dump += "|run " + std::to_string(run.text) + " " + std::to_string(run.raw);
    }
    for (const DirectiveLines::Directive& directive : lines.directives) {
        dump += "|directive " + std::to_string(directive.begin) + " " +
                std::to_string(directive.end) + " " + std::to_string(directive.textBegin) + " " +
                std::to_string(directive.firstLine) + " " + std::to_string(directive.bracesOpen) +
                " " + std::to_string(directive.continuesEarlierDirective) +
                std::to_string(directive.startsInsideComment) + " " +
                std::to_string(directive.commentPastEnd);
    }
    return dump;
}

TEST(DirectiveLines, ReusedForAnotherTextKeepNothingOfTheTextBefore) {
    // Every text lexed into one object after every other gives what a fresh lex gives.
    DirectiveLines reused;
    for (const std::string& before : trickyTexts) {
        for (const std::string& text : trickyTexts) {
            // This call only fills the object with something to leave behind. When the empty text
            // follows one with an include line, for example, the second call must clear the
            // directive, the text and the flags of the first.
            CodeLexer::LexDirectives(before, reused);
            CodeLexer::LexDirectives(text, reused);
            ASSERT_EQ(DirectiveLinesDump(CodeLexer::LexDirectives(text)),
                      DirectiveLinesDump(reused))
                << "after " << ::testing::PrintToString(before) << ": "
                << ::testing::PrintToString(text);
        }
    }
}

} // namespace

namespace {

// Constructs that a scan of sixteen characters at a time may find split at a block's edge: each is
// lexed after padding of every length up to past two blocks.
const std::vector<std::string> blockEdgeConstructs = {
    "}{ {\n#include \"a.h\"\n",
    "{ /* c\n } */ {\n#x\n",
    "a/\n#define D {\n",
    "a /",
    "{ b/ }/\n#d\n",
    "{ \"}\" {\r\n#include \"a.h\"\r\n}\r\n",
    "x \\\n#define A\n",
    "{ \\\r\n#d\n",
    "\t #  define X {\n}\n",
    "  \t#\n{",
    "R\"(\n{)\"\n#a\n",
    "u8\\\nR\"x({)x\" {\n#a\n",
    "1'0{'\n#b\n",
    "{'}'}\n#c\n",
    "}}}{{{{ }\n# if\n",
    "#define E \\\n{\n{}\n#e\n",
};

TEST(DirectiveLines, TellEveryDirectiveWhereverAConstructMeetsABlocksEdge) {
    for (const std::string& construct : blockEdgeConstructs) {
        for (const char padding : {' ', 'x', '{', '}'}) {
            // With blocks of 16 characters, 34 reaches past the second edge at 32. Behind 14
            // characters, "a/\n" has its slash at offset 15 and its line break at 16, so whether a
            // comment opens is known only from the next block. The padding character matters too:
            // blanks let a '#' still begin its line, x puts code before it, and braces change the
            // count from the start.
            for (std::size_t pad = 0; pad <= 34; ++pad) {
                const std::string text = std::string(pad, padding) + construct;
                try {
                    DirectiveLinesProperties::Check(text);
                } catch (const PropertyViolation& violation) {
                    ADD_FAILURE() << "text: " << ::testing::PrintToString(text) << ": "
                                  << violation.what();
                }
            }
        }
    }
}

// Braces are followed one by one, not summed up per line: in "}{" the first leaves the count at 0
// and the second makes it 1, where opened minus closed would give 0. Braces in comments and
// literals do not count, so "{ / } \" } \" {" goes 1, 0, 1. A lone slash or a spliced line must
// not end the counting: fourteen opened before the backslash and one closed after it leave 13.
TEST(DirectiveLines, CountBracesInTheirOrderUpToTheFirstCharacterThatMayChangeTheState) {
    struct Case {
        std::string text;
        std::size_t bracesOpen;
    };
    // A '}' with no block open closes none, so the order of the braces inside a block tells.
    const std::vector<Case> cases = {
        {"}{\n#a\n", 1},
        {"{}}{\n#a\n", 1},
        {"}}}}{{\n#a\n", 2},
        {"{{{{{{{{{{{{{{{{{{}\n#a\n", 17},
        {"{ / } \" } \" {\n#a\n", 1},
        {"{ // }\n{ '}' }}}\n#a\n", 0},
        {"{{ /* } */ {\n#a\n", 3},
        {"{{{{{{{{{{{{{{\\\n}\n#a\n", 13},
        {"              }{\n#a\n", 1},
    };
    for (const Case& c : cases) {
        const DirectiveLines lines = CodeLexer::LexDirectives(c.text);
        ASSERT_EQ(1u, lines.directives.size()) << ::testing::PrintToString(c.text);
        EXPECT_EQ(c.bracesOpen, lines.directives[0].bracesOpen) << ::testing::PrintToString(c.text);
    }
}

} // namespace
