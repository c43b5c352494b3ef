#include "IncludeDirective.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IncludeDirective, RecognisesOnlyDirectivesNamedIncludeFollowedByAQuote) {
    struct Case {
        std::string directive;
        std::size_t quote;
    };
    const std::size_t none = IncludeDirective::npos;
    const std::vector<Case> cases = {
        {"#include \"a.h\"", 9},
        {"#include\"a.h\"", 8},
        {"#  include \"a.h\"", 11},
        {"#\tinclude\t\"a.h\"", 10},
        {"#include \\\n\"a.h\"", 11},
        {"#include \\\n \\\n \"a.h\"", 15},
        {"#include <a.h>", none},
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
        EXPECT_EQ(IncludeDirective::FindOpeningQuote(c.directive), c.quote) << c.directive;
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
    const std::vector<IncludeDirective> found = IncludeDirective::FindAll(
        "#define X /* a\n*/ #include \"a.h\"\n#include \"b.h\"\n/* c\n*/ #include \"c.h\"\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].quotedText, "b.h");
    EXPECT_EQ(found[1].quotedText, "c.h");
}
