/*
 * Holds the text of a make rule to exact strings, from a single escaped name up to targets with
 * their prerequisites, and tells which names a rule cannot carry.
 */
#include "Depfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Depfile, EscapesWhatMakeWouldReadOtherwise) {
    struct Case {
        std::string name;
        std::string escaped;
    };
    // A backslash stays single unless a blank follows. Then it is doubled and the blank gets its
    // own, three in all, so that make does not take the name's backslash for the escape. A dollar
    // is escaped by doubling, and a colon stays as it is.
    const std::vector<Case> cases = {
        {"./src/a.h", "./src/a.h"},
        {"./my file.h", "./my\\ file.h"},
        {"./two  blanks.h", "./two\\ \\ blanks.h"},
        {"./tab\there.h", "./tab\\\there.h"},
        {"./issue#3.h", "./issue\\#3.h"},
        {"./$HOME.h", "./$$HOME.h"},
        {"./back\\slash.h", "./back\\slash.h"},
        {"./back\\ blank.h", "./back\\\\\\ blank.h"},
        {"./a:b.h", "./a:b.h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Depfile::Escape(c.name), c.escaped) << c.name;
    }
}

TEST(Depfile, NamesTargetsThenOnePrerequisitePerContinuedLine) {
    struct Case {
        std::vector<std::string> targets;
        std::vector<std::string> prerequisites;
        std::string text;
    };
    // Names are escaped in both lists, and without prerequisites the rule ends right after the
    // colon.
    const std::vector<Case> cases = {
        {{"out.h", "out.cpp"}, {"./a.cpp", "./a.h"}, "out.h out.cpp: ./a.cpp \\\n  ./a.h\n"},
        {{"out.h"}, {"./a.cpp"}, "out.h: ./a.cpp\n"},
        {{"out.h", "out.cpp"}, {}, "out.h out.cpp:\n"},
        {{"my out.h"}, {"./my a.cpp", "LICENSE"}, "my\\ out.h: ./my\\ a.cpp \\\n  LICENSE\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Depfile::Text(c.targets, c.prerequisites), c.text) << c.text;
    }
}

// Only the first ./ goes, so ./../up.h becomes ../up.h and still names the same file.
TEST(Depfile, TargetsAreNamedWithoutTheLeadingDotSlash) {
    EXPECT_EQ(Depfile::TargetName("./out.h"), "out.h");
    EXPECT_EQ(Depfile::TargetName("./build/lib.cpp"), "build/lib.cpp");
    EXPECT_EQ(Depfile::TargetName("./../up.h"), "../up.h");
}

// A carriage return is refused like a line feed, while blank, # and $ are no obstacle, since
// Escape has a form for them.
TEST(Depfile, CannotNameAFileWithALineBreak) {
    EXPECT_TRUE(Depfile::CanName("./a b#$.h"));
    EXPECT_FALSE(Depfile::CanName("./a\nb.h"));
    EXPECT_FALSE(Depfile::CanName("./a\rb.h"));
}
