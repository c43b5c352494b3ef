#include "ChunkedMinifier.h"

#include "../../fuzz/ChunkedMinifyProperties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Texts whose directive lines may end chunks, each with something at or near a junction that
/// the minifier reads across lines.
const std::vector<std::string> junctionTexts = {
    "",
    "#pragma once\n",
    "#pragma once\n\n\n",
    "#include <vector>\nint a;\n#include <map>\nint b;\n",
    "#define A 1\n#define B 2\n#define C 3\n",
    // Blank lines, blanks and tabs around the line that ends a chunk.
    "#if X\n\n   \n\tint a;\n#endif\n  #endif\n#else\n   #define Q\n",
    "int a\n#define X\nb;\n#define Y\n c;\n",
    // Code on the line before and after: the directive keeps its own line.
    "int x;\n#define A\n#define B\nint y;\n#undef A\n",
    // A directive whose line break a backslash or a comment carries on ends no chunk.
    "#define A \\\n#define B\nint a;\n#define C\n",
    "#define A /* x\n#define B */ 1\n#define C\nint a;\n",
    "#define A 1 // c\n#define B\n",
    "#define A \\ \n#define B\nint c;\n",
    "#define A 1 \n#define B 2\t\n#define C\n",
    // Inside a block comment or a raw string, a '#' in column 0 begins no directive.
    "/* open\n#define A\n#define B\n*/\nint a;\n#define C\nint b;\n",
    "const char* s = R\"(\n#define A\n#define B\n)\";\n#define C\nint d;\n",
    "const char* s = R\"x(\n#define A\n)x\";\n#define C\n",
    // Never closed: the rest of the text is one comment, or one raw string.
    "int a;\n#define A\n/*\n#define B\n#define C\n",
    "#define A\nR\"(\n#define B\n#define C\n",
    // A literal left open on a directive line ends with its line.
    "#define Q \"open\n#define B\nint a;\n#define C\n",
    "#define Q 'x\n#define B\nchar c;\n",
    // Carriage returns: before a line feed they go, alone they end a line.
    "#define A\r\n#define B\r\nint a;\r\n#define C\r\n",
    "// c\r#define A\n#define B\nint a;\n",
    "// c\r/* \n#define A\n#define B\n*/\nint a;\n#define C\n",
    "// c \\\r\n#define A\n#define B\nint a;\n",
    "#define A\r#define B\rint a;\r",
    // A backslash before a carriage return splices only once the return is gone: the first
    // stage still finds the comment after the literal, the later ones the literal going on.
    "c = 'x \\\r\n/* open\n#define A\n#define B\n",
    "c = 'x \\\r\n#define A\n#define B\n",
    "c = 'x \\\r\n' R\"(\n#define A\n#define B\n)\";\n#define C\n",
    "#define Q \\\r\n#define A\n#define B\nint a;\n",
    // A backslash before a carriage return on a directive line: read alike with and without the
    // return only after a blank, outside literals and comments.
    "#define M(a) \\\r\n  (a)\r\n#define B\r\nint x;\r\n#define C\r\nint y;\r\n",
    "#define N 1\\\r\n' /* x\n#define A\n#define B\n",
    "#define N 1\\\r\n'0' /* x\n#define A\n#define B\n",
    "#define S 'a \\\r\n b /* c\n#define A\n#define B\n",
    "#define S \"a \\\r\n b' /* c\n#define A\n#define B\n",
    "#define S // c \\\r\n/* x\n#define A\n#define B\n",
    "#define S /* c */\\\r\n/* x\n#define A\n#define B\n",
    // A macro continued over lines that end in a backslash and a carriage return: a literal on
    // a line it continues goes on once the return is gone, and a comment may then begin.
    "#define M(a) \\\r\n  do { \\\r\n  } while (0)\r\n#define B\r\nint x;\r\n#define C\r\n",
    "#define M(a) \\\r\n  c = 'x \\\r\n y' /* c\r\n#define A\r\n#define B\r\n*/\r\n",
    "#define M(a) \\\r\n  s = \"x \\\r\n y\" /* c\r\n#define A\r\n#define B\r\n",
    "#define M(a) \\\r\n  x \\\r\n#define A\r\n#define B\r\n",
    "#define S 'a \\\r\n b' /* c\r\n#define A\r\n#define B\r\n*/\r\n#define C\r\n",
    "#define S \"a \\\r\n b\" /* c\r\n#define A\r\n#define B\r\n*/\r\n#define C\r\n",
    "#define N 1\\\r\n'0' /* x\r\n#define A\r\n#define B\r\n*/\r\n#define C\r\n",
    "#define N x\\\r\n'0' /* x\r\n#define A\r\n#define B\r\n*/\r\n#define C\r\n",
    // A splice in code is joined, and what it joins may lex otherwise: here a raw string that
    // runs to the end.
    "s = R\"\\\n'( a\n#define A\nint  b;\n#define B\n",
    "s = R\"\\\r'( a\r#define A\nint  b;\n#define B\n",
    // Splices at the start of the line after the junction.
    "#define A\n\\\nint a;\n#define B\n\\\n#define C\n",
    "#define A\n  \\\n#define B\nx\n",
    "#define A\nin\\\nt a;\n#define B\n",
    // A macro name, a number or a fusing punctuator before and after a junction.
    "#define F (x)\n#define G(x) x\n+ +\n#define H\n- -a\n#define I 1.\n.5\n",
    "#define A 0x1e\n+1\n#define B\n",
    // Tokens that only look like directives.
    "#\n#\n#\n",
    "# \n#  \n# define X\n",
    "a #define X\nb\n#define Y\n",
    "%:define A\n#define B\n%:define C\n",
    "#define A ?\?/\n#define B\nint ?\?=;\n",
};

} // namespace

TEST(ChunkedMinifier, GivesTheBytesOfMinifyingTheWholeText) {
    for (const std::string& text : junctionTexts) {
        for (const std::string& spelled : {text, text + "int tail;", "int head;\n" + text}) {
            try {
                CheckChunkedMinifyMatchesWhole(spelled);
            } catch (const PropertyViolation& violation) {
                ADD_FAILURE() << spelled << ": " << violation.what();
            }
        }
    }
}

TEST(ChunkedMinifier, CutsAtEveryDirectiveLineThatCanEndAChunk) {
    struct Case {
        std::string text;
        std::size_t pieces;
    };
    // Small chunks end at every line that qualifies; one that does not goes on to the next.
    const std::vector<Case> cases = {
        {"", 0},
        {"int a;\n", 1},
        {"#define A\nint a;\n#define B\nint b;\n", 2},
        {"int a;\n#define A\nint b;\n#define B\nint c;\n#define C\nint d;\n", 4},
        {"int a;\n#define A \nint b;\n#include \"x\"\nint c;\n#define C\nint d;\n", 2},
        // A cut inside a comment is given up; the next one is looked for twice as far on.
        {"int a;\n/*\n#define A\n*/ int b;\n#define B\nint c;\n", 1},
        {"int a;\n/*\n#define A\n*/ int b;\n#define B\nint c; int d; int e; int f; int g;\n"
         "#define C\nint h;\n#define D\nint i;\n",
         3},
    };
    for (const Case& row : cases) {
        for (const unsigned threads : {1U, 4U}) {
            std::size_t pieces = 0;
            RecordingStatus status;
            EXPECT_EQ(MinifiedInChunks(row.text, 1, threads, 5, &pieces),
                      Minify::ParseString(row.text, status))
                << row.text;
            EXPECT_EQ(pieces, row.pieces) << row.text << " on " << threads << " threads";
        }
    }
}

TEST(ChunkedMinifier, KeepsChunksAtLeastAsLargeAsAsked) {
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "#define M" + std::to_string(line) + "\nint v" + std::to_string(line) + ";\n";
    }
    for (const std::size_t chunkSize : {1, 100, 1000, 100000}) {
        std::size_t pieces = 0;
        RecordingStatus status;
        EXPECT_EQ(MinifiedInChunks(text, chunkSize, 3, 64, &pieces),
                  Minify::ParseString(text, status));
        EXPECT_LE(pieces, text.size() / chunkSize + 1) << chunkSize;
        EXPECT_GE(pieces, chunkSize < text.size() ? 2U : 1U) << chunkSize;
    }
}
