/*
 * Checks how include directives are recognised in raw text and what is recorded about each. One
 * function locates the opening quote or bracket within a single directive; the other walks a whole
 * text and returns the includes in order, with name, kind and line numbers. Both work on unspliced
 * characters, so offsets and lines refer to the text as written.
 */
#include "IncludeDirective.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IncludeDirective, RecognisesOnlyDirectivesNamedIncludeFollowedByAQuoteOrAngleBracket) {
    struct Case {
        std::string directive;
        std::size_t quote;
    };
    const std::size_t none = IncludeDirective::npos;
    // The offset counts every raw character, splices included: with two continued lines the
    // backslashes and newlines are counted too, which puts the quote at 15. A backslash joins
    // lines only if a newline follows at once, so one followed by a blank or a carriage return
    // gives npos.
    const std::vector<Case> cases = {
        {"#include \"a.h\"", 9},
        {"#include\"a.h\"", 8},
        {"#  include \"a.h\"", 11},
        {"#\tinclude\t\"a.h\"", 10},
        {"#include \\\n\"a.h\"", 11},
        {"#include \\\n \\\n \"a.h\"", 15},
        {"#include <a.h>", 9},
        {"#include<a.h>", 8},
        {"#  include \\\n  <sys/a.h>", 15},
        {"#include MACRO", none},
        {"#include", none},
        {"#include_next \"a.h\"", none},
        {"#includes \"a.h\"", none},
        {"#define include_guard \"x\"", none},
        {"#define MSG \"include \" \"x\"", none},
        {"#error \"do not include this file\"", none},
        {"# define include \"x\"", none},
        {"#include \\ \"a.h\"", none},
        {"#include \\\r\n\"a.h\"", none},
        {"include \"a.h\"", none},
        {"", none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IncludeDirective::FindOpeningDelimiter(c.directive), c.quote) << c.directive;
    }
}

TEST(IncludeDirective, ReportsLinesOfEachPhysicalLine) {
    const std::vector<IncludeDirective> found =
        IncludeDirective::FindAll("int a;\n#include \\\n  \\\n \"x.h\" // c\n#include\"y.h\"");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].quotedText, "x.h");
    EXPECT_EQ(found[0].firstLine, 2u);
    EXPECT_EQ(found[0].pathLine, 4u);
    EXPECT_EQ(found[0].lastLine, 4u);
    EXPECT_EQ(found[0].trailingCommentStart, IncludeDirective::npos);
    EXPECT_EQ(found[1].quotedText, "y.h");
    EXPECT_EQ(found[1].firstLine, 5u);
    EXPECT_EQ(found[1].lastLine, 5u);
}

TEST(IncludeDirective, IsNoIncludeWhereABlockCommentCarriesADirectiveOver) {
    // The first comment opens inside a define, which therefore continues up to the include behind
    // it. The last comment opens on a line without a directive, so "c.h" counts.
    const std::vector<IncludeDirective> found = IncludeDirective::FindAll(
        "#define X /* a\n*/ #include \"a.h\"\n#include \"b.h\"\n/* c\n*/ #include \"c.h\"\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].quotedText, "b.h");
    EXPECT_EQ(found[1].quotedText, "c.h");
}

TEST(IncludeDirective, ReadsAngleBracketNamesUpToTheClosingBracket) {
    struct Case {
        std::string code;
        std::vector<std::string> names;
        std::vector<bool> angled;
    };
    // The closing bracket must stand on the same line: the ">" in "int a > 0;" does not complete
    // the name begun above it. Empty brackets still give a directive, with an empty name.
    const std::vector<Case> cases = {
        {"#include <vector>\n#include \"a.h\"\n", {"vector", "a.h"}, {true, false}},
        {"#include <lib/x.h> // why\n", {"lib/x.h"}, {true}},
        {"#include<lib/x.h>\n", {"lib/x.h"}, {true}},
        {"#include <>\n", {""}, {true}},
        {"#include <lib/x.h\nint a > 0;\n", {}, {}},
        {"#include MACRO(<x>)\n", {}, {}},
        {"/* #include <x.h> */\nconst char* s = \"#include <y.h>\";\n", {}, {}},
        {"#define HEADER <x.h>\n", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        std::vector<bool> angled;
        for (const IncludeDirective& directive : IncludeDirective::FindAll(c.code)) {
            names.push_back(directive.quotedText);
            angled.push_back(directive.angled);
        }
        EXPECT_EQ(names, c.names) << c.code;
        EXPECT_EQ(angled, c.angled) << c.code;
    }
}
