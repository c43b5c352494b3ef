/*
 * Checks that minifying shortens C++ code without changing its tokens. The six stages are first
 * tested one by one, from dropping comments and carriage returns to removing blanks that separate
 * nothing. ParseString, which does their work in one go, is then held against fixed results and
 * against the stages run in a row. The last tests hand minified code to the machine's C++ compiler
 * and compare what the programs print; they are skipped where there is no compiler.
 */
#include "Minify.h"
#include "Status.h"

#include "../ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Stage = std::function<std::string(const std::string&)>;
using Cases = std::vector<std::pair<std::string, std::string>>;

// A mismatch does not stop the loop, so one run shows all failing rows, each with its number and
// input.
void ExpectStage(const Stage& stage, const Cases& cases) {
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_EQ(stage(cases[row].first), cases[row].second)
            << "row " << row << ": " << cases[row].first;
    }
}

// Drops the log so that ParseString has the shape of a single stage and fits ExpectStage.
std::string Minified(const std::string& code) {
    RecordingStatus status;
    return Minify::ParseString(code, status);
}

// The lines stand in the order in which SixStagesInARow applies the stages.
const char* const kStageLogLines = "[Module: Minifier] Stripping carriage returns...\n"
                                   "[Module: Minifier] Stripping blank lines...\n"
                                   "[Module: Minifier] Stripping linebreaks...\n"
                                   "[Module: Minifier] Converting tabs to spaces...\n"
                                   "[Module: Minifier] Stripping packed spaces...\n"
                                   "[Module: Minifier] Stripping unnecessary spaces...\n";

} // namespace

// A comment turns into one blank, not into nothing, so the tokens around it stay apart: "a // c"
// keeps its own blank and gains a second one. A CR LF pair becomes a single line feed.
TEST(Minify, StripCarriageReturnDropsEveryCarriageReturnAndTheComments) {
    ExpectStage(Minify::StripCarriageReturn, {
                                                 {"", ""},
                                                 {"a\r\nb\r\n", "a\nb\n"},
                                                 // Alone it ends a line, in a literal too.
                                                 {"s = \"x\ry\";", "s = \"x\ny\";"},
                                                 {"a // c\rb", "a  \nb"},
                                                 // After a backslash it ends a spliced line.
                                                 {"s = \"x\\\r\";", "s = \"x\\\n\";"},
                                                 {"a // c\r\nb", "a  \nb"},
                                                 {"R\"(a\r\nb)\"", "R\"(a\nb)\""},
                                             });
}

// The empty line after `#define A \` ends the macro; without it `int x;` would be spliced into the
// definition. Lines inside a raw string are part of its value. The line feed at the end of the
// text goes as well.
TEST(Minify, StripBlankLinesKeepsRawStringLinesAndTheLineAfterABackslash) {
    ExpectStage(Minify::StripBlankLines, {
                                             {"", ""},
                                             {"a\n\nb\n", "a\nb"},
                                             {"\n\nx", "\nx"},
                                             {"a\n  \t\n", "a"},
                                             {"a\n// c\nb", "a\nb"},
                                             {"#define A \\\n\nint x;", "#define A \\\n\nint x;"},
                                             {"s = R\"(a\n\n  \n)\";\n\n", "s = R\"(a\n\n  \n)\";"},
                                         });
}

// A line end between code lines becomes a blank, as in "int x;", while a directive needs its own
// line and keeps its splices. In code a splice disappears without a blank, so a string cut in two
// joins up again. After a literal left open the line break stays, since it is what ends the
// literal.
TEST(Minify, StripLinebreaksJoinsCodeLinesAndKeepsDirectiveLines) {
    ExpectStage(Minify::StripLinebreaks,
                {
                    {"", ""},
                    {"int\nx;", "int x;"},
                    {"#include <a>\n#include <b>\nint x;\nint y;",
                     "#include <a>\n#include <b>\nint x; int y;"},
                    {"a;\n#define A 1\nb;", "a; \n#define A 1\nb;"},
                    {"\n#x", " \n#x"},
                    {"#define A 1 \\\n + 2\nx", "#define A 1 \\\n + 2\nx"},
                    {"1 + \\\n 2", "1 +  2"},
                    {"\"ab\\\ncd\"", "\"abcd\""},
                    {"s = R\"(a\nb)\";\nx", "s = R\"(a\nb)\"; x"},
                    {"x = \"open\nint z;", "x = \"open\nint z;"},
                    {"#error don't\nc = 'a\nb;", "#error don't\nc = 'a\nb;"},
                });
}

// Each tab outside a literal becomes one space; inside a literal a change would alter the value of
// the string or character.
TEST(Minify, TabsToSpacesLeavesTabsInLiterals) {
    ExpectStage(Minify::TabsToSpaces, {
                                          {"\tint\tx = \"\t\";", " int x = \"\t\";"},
                                          {"c = '\t';\t", "c = '\t'; "},
                                          {"R\"(\t)\"\t", "R\"(\t)\" "},
                                      });
}

TEST(Minify, RemovePackedSpacesShrinksRunsOutsideLiterals) {
    ExpectStage(Minify::RemovePackedSpaces, {
                                                {"", ""},
                                                {"   ", ""},
                                                {"  a   b  \"  x\"", "a b \"  x\""},
                                                {"R\"(a   b)\"  c", "R\"(a   b)\" c"},
                                            });
}

// Without its blank, `a - -b` would read as a decrement and `a / *p` would open a comment. In `0xe
// + 1` only the blank before the sign stays, because 0xe+1 is a single number token; in `e + 1`
// the e is a name and both blanks go.
TEST(Minify, RemoveUnnecessarySpacesKeepsOnlyBlanksThatSeparateTokens) {
    ExpectStage(Minify::RemoveUnnecessarySpaces,
                {
                    {"x = a + b;", "x=a+b;"},
                    {"return x;", "return x;"},
                    {"s = \"a  b\";", "s=\"a  b\";"},
                    {"c = ' ';", "c=' ';"},
                    {"s = \"a\" \"b\";", "s=\"a\" \"b\";"},
                    {"#include <vector>", "#include<vector>"},
                    {"a ", "a"},
                    // Blanks whose neighbours would fuse into another token stay.
                    {"a - -b", "a- -b"},
                    {"a + +b", "a+ +b"},
                    {"a / *p", "a/ *p"},
                    {"a & &b", "a& &b"},
                    {"x < ::y", "x< ::y"},
                    {"p . *m", "p. *m"},
                    {"a : :b", "a: :b"},
                    {"a - >b", "a- >b"},
                    // A sign after a number ending in an exponent letter would join the number.
                    {"0xe + 1", "0xe +1"},
                    {"0x1'Fe - 1", "0x1'Fe -1"},
                    {".5e + 1", ".5e +1"},
                    {"0x1p + 1", "0x1p +1"},
                    {"e + 1", "e+1"},
                    {"x.e + 1", "x.e+1"},
                    {"1'000 + 2", "1'000+2"},
                    // The blank between a macro name and '(' decides between object and function.
                    {"#define F (x)", "#define F (x)"},
                    {"# define F (x)", "# define F (x)"},
                    {"#define F(x) (x)", "#define F(x)(x)"},
                    {"#undef F (x)", "#undef F(x)"},
                    {"f (x)", "f(x)"},
                    // A line splice joins its two lines: the characters on both sides of it meet.
                    {"#define M a ? b : \\\n ::c", "#define M a?b:\\\n ::c"},
                    {"#define N a - \\\n-b", "#define N a- \\\n-b"},
                    {"#define D static\\\n int x", "#define D static\\\n int x"},
                    {"#define F\\\n (x)", "#define F\\\n (x)"},
                    // Only `define` names a macro; a splice may stand inside the word.
                    {"#de\\\nfine F (x)", "#de\\\nfine F (x)"},
                    {"#defined F (x)", "#defined F(x)"},
                    {"#d F (x)", "#d F(x)"},
                    {"#definee F (x)", "#definee F(x)"},
                });
}

TEST(Minify, SymbolBreakingCharactersAreExactlyTheTwentySeven) {
    const std::string breaking = " \t\n.-><+*&,!:(){}[]/^|~%;=?";
    int count = 0;
    // Going through all 256 values also covers the negative ones where char is signed. Quotes, the
    // backslash, # and the carriage return are not in the set.
    for (int c = 0; c < 256; ++c) {
        const bool expected = breaking.find(static_cast<char>(c)) != std::string::npos && c != 0;
        EXPECT_EQ(Minify::IsCharSymbolBreaking(static_cast<char>(c)), expected) << "char " << c;
        count += Minify::IsCharSymbolBreaking(static_cast<char>(c)) ? 1 : 0;
    }
    EXPECT_EQ(count, 27);
}

// In the program with main, the comment line vanishes, the #include keeps its line end, the other
// lines join, and only the blanks in `int main` and `return 0` remain. Numbers are the delicate
// part: 1 and ... would run together into one number token, as would .0 and .1, so those blanks
// stay. The blank in `y .0` can go, since a name ends at the dot.
TEST(Minify, ParseStringMinifiesWithoutChangingTokens) {
    ExpectStage(Minified,
                {
                    {"", ""},
                    {"// only\n\n/* comments */\n  \n", ""},
                    {"#include <vector>\n// comment\nint main()\n{\n\treturn  0; /* x */\n}\n",
                     "#include<vector>\nint main(){return 0;}"},
                    {"x = a + b;\n", "x=a+b;"},
                    {"int\nx;\n", "int x;"},
                    {"y = a - -b;\n", "y=a- -b;"},
                    {"y = a / *p;\n", "y=a/ *p;"},
                    {"f(0xe + 1);\n", "f(0xe +1);"},
                    {"#define F (x)\n", "#define F (x)"},
                    {"x = 1 + \\\n 2;\n", "x=1+2;"},
                    {"s = \"ab\\\ncd\";\n", "s=\"abcd\";"},
                    {"#define A \\\n\nint x;\n", "#define A \\\n\nint x;"},
                    {"#include <a>\n#include <b>\n", "#include<a>\n#include<b>"},
                    {"int a;\n#define X\nint b;\n", "int a;\n#define X\nint b;"},
                    // A lone carriage return ends the line, and with it the literal left open.
                    {"s = \"\t\r\";\r\n", "s=\"\t\n\";"},
                    {"c = 1'\r$a;\r\n", "c=1'\n$a;"},
                    {"s = R\"(a  \n\n\tb // c)\";\n", "s=R\"(a  \n\n\tb // c)\";"},
                    {"s = R\"(a\r\nb)\";\r\n", "s=R\"(a\nb)\";"},
                    {"n = 1'000; // c\nm = 2;\n", "n=1'000;m=2;"},
                    {"if (c == '\"') x = \"a//b\"; // c\n", "if(c=='\"')x=\"a//b\";"},
                    {"case 1 ... 5: f(1e+5 .5);\n", "case 1 ... 5:f(1e+5 .5);"},
                    {"x = a . 5;\n", "x=a. 5;"},
                    {"b = x <= >y; p-> *m; %: %:\n", "b=x<= >y;p-> *m;%: %:"},
                    {"int\rx;\r\n", "int x;"},
                    {"#define X 1 /* a\r\n b */ + 2\r\nint y = X;\r\n", "#define X 1+2\nint y=X;"},
                    {"f(0x1p- tail, 1e+ 2);\n", "f(0x1p- tail,1e+ 2);"},
                    {"x = 1\xC3\xA9 .5; y = caf\xC3\xA9 + 1;\n", "x=1\xC3\xA9 .5;y=caf\xC3\xA9+1;"},
                    {"x = .5$s ... 5;\n", "x=.5$s ... 5;"},
                    {"x = y .0 .1;\n", "x=y.0 .1;"},
                    {"c = 'a\\\\\\\n\nb;\n", "c='a\\\\\\\n\nb;"},
                    {"#error a \\\t\nint x;\n", "#error a \\ \nint x;"},
                    {"#define L a\\\n b 1\\\n .5 +\\\n +c\n", "#define L a\\\n b 1\\\n .5+\\\n +c"},
                    // Splices are joined before tokens are read: a digit separator before one, a
                    // splice in `#define NAME`, and splices inside the token written last.
                    {"int x = 1'\\\n0; char c = '\"'; const char* s = \"a//b\";\n",
                     "int x=1'0;char c='\"';const char*s=\"a//b\";"},
                    {"#define\\\n F (x) x\n", "#define\\\n F (x)x"},
                    {"#\\\ndefine F (x) x\n", "#\\\ndefine F (x)x"},
                    {"#def\\\nine F (x) x\n", "#def\\\nine F (x)x"},
                    {"#define F\\\nG (x) x\n", "#define F\\\nG (x)x"},
                    {"#define A a <\\\n= >b\n", "#define A a<\\\n= >b"},
                    {"#define A a -\\\n> *b\n", "#define A a-\\\n> *b"},
                    {"#define A a .\\\n5 .b\n", "#define A a.\\\n5 .b"},
                    {"#define A 1e\\\n+ 5\n", "#define A 1e\\\n+ 5"},
                });
}

namespace {

// A text that already has CR LF pairs ends up with two carriage returns before the line feed,
// which adds a lone carriage return to the case.
std::string WithCarriageReturns(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// The innermost call runs first, and the order matters because joining lines leaves blanks behind.
// `1 + \` followed by ` 2` becomes "1 +  2" when joined, "1 + 2" when packed and "1+2" at the end.
std::string SixStagesInARow(const std::string& code) {
    return Minify::RemoveUnnecessarySpaces(Minify::RemovePackedSpaces(Minify::TabsToSpaces(
        Minify::StripLinebreaks(Minify::StripBlankLines(Minify::StripCarriageReturn(code))))));
}

} // namespace

// ParseString reads the text once; each stage on its own lexes its input anew. Where joining
// lines or dropping carriage returns makes the text lex otherwise, the two must still agree.
TEST(Minify, ParseStringGivesWhatTheSixStagesGiveInARow) {
    const std::vector<std::string> texts = {
        "",
        "\n",
        "int x;",
        "a\rb\r\rc",
        "a\r\nb\r\n\r\n",
        "s = \"x\ry\";\r\n",
        "x = 1 + \\\n 2;\n",
        "x = 1 + \\\r\n 2;\r\n",
        "#define A 1 \\\n + 2\nint y = A;\n",
        "#define A 1 \\\r\n  + 2\r\n#define B \\\r\n#x\r\nint y = A;\r\n",
        "#define F(x) \\\n  do { \\\n    f(x); \\\n  } while (0)\n\nF(1);\n",
        "#define A \\\n\nint x;\n",
        "s = \"ab\\\ncd\";\n",
        "s = \"ab\\\r\ncd\";\r\n",
        "s = R\"(a  \n\n\tb // c)\";\n",
        "s = R\"x(a\r\n\r\n)x\";\r\n",
        "s = R\"a\\\nb(\")a\\\nb\";\n",
        "x = a /\\\n/ b;\ny;\n",
        "x = a /\\\n* b */ c;\n",
        "x = \"a  b\" \"\tc\";\tc = '\t';\n",
        "x = \"open\n\n  \nint z;\n",
        "c = 'a\n\n\nb;\n",
        "#include <a>\n\n\n#include <b>\n\n  \n#define X\n\nint y;\n",
        "#define X 1 /* a\n b */ + 2\nint y = X;\n",
        "#define X 1 /* a\r\n b */ + \\\r\n 2\r\nint y = X;",
        "int a;\n  #  define  F  (x)\nint b;",
        "n = 1'000; m = 1'\\\n0; e = 1e\\\n+5; f = .5e-3;\n",
        "x = 1\\\r\n'a';\r\ny = R\\\r\n\"(q)\";\r\n",
        "a \\\r\n#define X\r\nb",
        "a \\\r\n\\\n  #define X\r\nb",
        "x = aN\\\r\n1'0;\r\n",
        "x = UR\\\n\\\r\n\"\"(r) )\n\ny;\n",
        "#define X \\\r\n R\"(a\n\n b)\" c\nint y;\n",
        "#define X /* a\n b */ R\"(c\n\n d)\" e\nint y;\n",
        "\\\\\n\n\\\\\\\n\n",
        "x\t \t y \n\t\n\t z",
        "int main()\n{\n\treturn 0;\n}",
        // Lines joined where a line break and the indentation after it become one blank.
        "a\n  b;\nc;\n\t\td;\n\n  e",
        "a, \n  b \t\n\tc",
        "x = \"s\"\n  'c'\n  \"t\"\n  y",
        "#define A 1\n  b\n#define B\n\tc",
        "a\\\n  b\n  c\\\n",
        "s = \"open\n  x;\n  y;",
        "s = \"open\n\n  \n  x;\n  y;",
        "a\n  #define X\n  b",
        "a -\n -b;\nc +\n\t+d;\nx = 1\n  .5;\ne\n  (f);",
        "#define F\n  (x)\n#define G \\\n  (x)\n",
        "a\n  \\\nb\n \t \n",
    };
    for (const std::string& text : texts) {
        // The expected text comes from the stages themselves, so this shows agreement only;
        // whether the result is right rests on the fixed cases in the other tests.
        const std::string expected = SixStagesInARow(text);
        EXPECT_EQ(Minified(text), expected) << text;
        // Line ends written as CR LF pairs are read as line feeds, but a splice has to be found
        // through them.
        const std::string returned = WithCarriageReturns(text);
        EXPECT_EQ(Minified(returned), SixStagesInARow(returned)) << returned;
    }
}

// Stretches of code with single blanks in them are handed on whole, sixteen characters at a time;
// each blank in them goes or stays as it does when the stages read it alone.
TEST(Minify, ParseStringDecidesEachBlankInALongStretchAsTheStagesDo) {
    // In `a = b - - c;` the blanks around the equals sign and after b go, the one between the
    // signs stays to prevent a decrement, and the one before c goes.
    const Cases cases = {
        {"int  x = a  +  b;", "int x=a+b;"},
        {"a = b - - c;", "a=b- -c;"},
        {"p = q < :: r;", "p=q< ::r;"},
        {"x = 1 .5; y = a .5;", "x=1 .5;y=a.5;"},
        {"long long x = 1'000 + 2; double e = 1e + 5;", "long long x=1'000+2;double e=1e +5;"},
        {"return \"s\" ; return 's';", "return \"s\";return 's';"},
        {"x = \"a b\" + b ;", "x=\"a b\"+b;"},
        {"s = \"a\" \"b\" 'c' u8\"d\" + R\"(e)\" ;", "s=\"a\" \"b\" 'c' u8\"d\"+R\"(e)\";"},
        {"#define F (x)\nF (1);", "#define F (x)\nF(1);"},
        {"int a;\n  int b = a / *p;", "int a;int b=a/ *p;"},
        {"a b c d e f g h i j k l m n o p q r s t", "a b c d e f g h i j k l m n o p q r s t"},
        // A line break with the indentation after it goes or stays as a blank would.
        {"int\n    x;\nreturn\n\t\"s\";\na =\n  b -\n  -c;", "int x;return \"s\";a=b- -c;"},
        {"a, \n  b", "a,b"},
        {"#define F\n  (x)", "#define F\n(x)"},
    };
    ExpectStage(Minified, cases);
    // Every blank at every place of the sixteen-character blocks, next to every kind of
    // neighbour: another blank, a literal, a line break, a sign that would fuse, the end.
    const std::vector<std::string> tails = {
        " = a + b - -c;", " x y", " \"s\" t", "  z\n w", " ", " +\t+y", " 'c' d #x"};
    // Every tail begins with a blank, so `pad` is the position of the first one. Going from 0 to
    // 34 moves it through two whole blocks of sixteen and into a third.
    for (std::size_t pad = 0; pad <= 34; ++pad) {
        for (const std::string& tail : tails) {
            const std::string text = std::string(pad, 'v') + tail;
            EXPECT_EQ(Minified(text), SixStagesInARow(text)) << text;
        }
    }
    // The loop above would pass if both ways were wrong alike, so one result is written out. The
    // first blank is at position 20, inside the second block.
    EXPECT_EQ(Minified(std::string(20, 'v') + " = a + b - -c;"),
              std::string(20, 'v') + "=a+b- -c;");
}

// All six messages appear once each, even though "int x;" gives most stages nothing to remove.
TEST(Minify, ParseStringReportsEachStage) {
    RecordingStatus status;
    Minify::ParseString("int x;", status);
    EXPECT_EQ(status.Infos(), kStageLogLines);
}

// Only `content` is replaced; `originalContent` must keep the text as it was before. The log names
// each file by its normalized path, ./a.cpp for src/../a.cpp, followed by the six stage lines for
// that file.
TEST(Minify, ParseFilesMinifiesEachFileInPlace) {
    std::vector<std::shared_ptr<File>> files = {std::make_shared<File>(), std::make_shared<File>()};
    files[0]->path = Path("src/../a.cpp");
    files[0]->content = "int  a = 1 ;\n";
    files[0]->Extra().originalContent = files[0]->content;
    files[1]->path = Path("b.h");
    files[1]->content = "int b;\n\n";
    RecordingStatus status;
    Minify::ParseFiles(files, status);
    EXPECT_EQ(files[0]->content, "int a=1;");
    EXPECT_EQ(files[0]->ExtraOrEmpty().originalContent, "int  a = 1 ;\n");
    EXPECT_EQ(files[1]->content, "int b;");
    EXPECT_EQ(status.Infos(), std::string("[Module: Minifier] Minifying file: ./a.cpp\n") +
                                  kStageLogLines + "[Module: Minifier] Minifying file: ./b.h\n" +
                                  kStageLogLines);
}

namespace {

std::string MinifyCasesDirectory() {
    const std::string here = __FILE__;
    // Keeps the slash after the folder. If __FILE__ has no slash, npos + 1 wraps to 0 and the
    // result is a path relative to the working directory.
    return here.substr(0, here.find_last_of('/') + 1) + "minify_cases/";
}

// A file that cannot be opened gives an empty string and no error, so callers check for emptiness
// where it matters. Binary mode keeps line ends as they are.
std::string ReadText(const std::string& name) {
    std::ifstream stream(name, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Binary mode writes carriage returns unchanged. The stream closes on return, so the text is in
// the file before a compiler is started on it.
void WriteText(const std::string& name, const std::string& text) {
    std::ofstream stream(name, std::ios::binary);
    stream << text;
}

/// Compiles `code` as a program and returns what it prints; fails the test on a compile error.
std::string CompileAndRun(const std::string& directory, const std::string& name,
                          const std::string& code) {
    // All files derive from `name`, so each variant of a program needs its own name, or it would
    // overwrite the files of another.
    const std::string source = directory + "/" + name + ".cpp";
    const std::string program = directory + "/" + name;
    const std::string output = directory + "/" + name + ".out";
    WriteText(source, code);
    // Warnings are switched off, and error output goes to a file so that a failure can show it
    // along with the code.
    const std::string compile =
        "c++ -std=c++17 -w -o '" + program + "' '" + source + "' 2>'" + program + ".err'";
    if (std::system(compile.c_str()) != 0) {
        ADD_FAILURE() << name << " does not compile:\n" << ReadText(program + ".err") << code;
        return "";
    }
    const std::string run = "'" + program + "' >'" + output + "'";
    // The program must also exit with 0; a crash fails here even if the output before it was
    // right.
    EXPECT_EQ(std::system(run.c_str()), 0) << name;
    return ReadText(output);
}

} // namespace

TEST(Minify, MinifiedProgramsCompileAndBehaveTheSame) {
    if (std::system("c++ --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no C++ compiler on this machine";
    }
    const ScratchDirectory scratch("minify");
    const std::string directory = scratch.Path().string();
    for (const std::string name : {"literals", "macros", "operators"}) {
        const std::string original = ReadText(MinifyCasesDirectory() + name + ".cpp");
        // Catches a case file that was not found, which would otherwise be minified and compiled
        // as an empty text.
        ASSERT_FALSE(original.empty()) << name;
        const std::string minified = Minified(original);
        EXPECT_LT(minified.size(), original.size()) << name;
        const std::string expected = CompileAndRun(directory, name + "-original", original);
        // A failed compile returns an empty string. Without this check, original and minified
        // programs that both printed nothing would count as equal.
        EXPECT_FALSE(expected.empty()) << name;
        EXPECT_EQ(CompileAndRun(directory, name + "-minified", minified), expected) << name;
        // The same program with CR LF line ends must behave alike, which puts splices and raw
        // strings with carriage returns to the test.
        EXPECT_EQ(CompileAndRun(directory, name + "-crlf-minified",
                                Minified(WithCarriageReturns(original))),
                  expected)
            << name;
    }
}

TEST(Minify, MinifiedSourcesOfThisProjectStillCompile) {
    if (std::system("c++ --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no C++ compiler on this machine";
    }
    namespace fs = std::filesystem;
    const ScratchDirectory scratch("minify");
    const std::string directory = scratch.Path().string();
    // The folders keep their layout, so that includes between them still resolve.
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
    std::string sources;
    for (const std::string folder : {"library", "tool"}) {
        fs::create_directories(fs::path(directory) / folder);
        // Only files directly in the folder are visited; the iterator does not descend into
        // subfolders.
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") {
                continue;
            }
            // The file name stays the same, so that includes by name find the minified headers.
            const fs::path target = fs::path(directory) / folder / entry.path().filename();
            WriteText(target.string(), Minified(ReadText(entry.path().string())));
            // Headers are written out but not passed to the compiler; they are checked through the
            // sources that include them.
            if (extension == ".cpp") {
                sources += " '" + target.string() + "'";
            }
        }
    }
    // Without any source the command below would have no input, and its error would hide the real
    // cause.
    ASSERT_FALSE(sources.empty());
    const std::string errors = directory + "/errors.txt";
    // Only syntax and types are checked, so nothing is linked or run. Because all sources are in
    // one command, a single failure covers them all, and the error file tells which one it was.
    const std::string compile = "c++ -std=c++17 -fsyntax-only" + sources + " 2>'" + errors + "'";
    EXPECT_EQ(std::system(compile.c_str()), 0) << ReadText(errors);
}
