/*
 * Runs CommandlineCheck::Check on a table of command lines, all against one option set, and
 * compares the words handed on or the first problem found. Accepted lines come back in a normal
 * form: abbreviations become their keys, and a repeated list is gathered at its first occurrence.
 * Each row runs as a test of its own through a value-parameterized suite.
 */
#include "CommandlineCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = CommandlineCheck::OptionKind;
using Problem = CommandlineCheck::Problem;
using Words = std::vector<std::string>;

// A small option set of every kind, shaped like the tool's own.
const std::vector<CommandlineCheck::Option> checkOptions = {
    {"--in", "-i", Kind::List, false},      {"--out", "-o", Kind::Value, true},
    {"--define", "-D", Kind::List, false},  {"--license-file", "-L", Kind::Value, false},
    {"--verbose", "", Kind::Switch, false}, {"--version", "-v", Kind::Switch, false},
};

// One command line and its expected outcome. The first word stands for the program and is handed
// on untouched.
struct CheckCase {
    const char* name;
    Words words;
    /// The words handed on to the argument library; empty when there is a problem.
    Words handedOn;
    // Empty when the command line is accepted.
    std::optional<Problem> problem;
};

// The subject is the word as typed, so "--out=x" is reported whole, not cut at the equals sign.
std::optional<Problem> Unknown(const std::string& word) {
    return Problem{Problem::Kind::UnknownParameter, word};
}

// The subject is the full key even where the abbreviation was typed: a trailing "-o" is reported
// as "--out".
std::optional<Problem> Missing(const std::string& key) {
    return Problem{Problem::Kind::MissingValue, key};
}

// The rows expect this for Kind::Value options; repeated lists are gathered and repeated switches
// pass.
std::optional<Problem> Twice(const std::string& key) {
    return Problem{Problem::Kind::GivenMoreThanOnce, key};
}

// An unknown word wins over an earlier missing value: "--in --bogus" reports "--bogus". The other
// problems follow command line order: in "-o a -o --in" the second "-o" has no value, so "--out"
// is missing rather than repeated. A dash with one letter, such as "-q", is taken for an option
// even among values, while "-5", "-DFOO" and "-" stay values.
const std::vector<CheckCase> checkCases = {
    {"KnownOptionsPassUnchanged",
     {"u", "--in", "a.cpp", "--out", "x", "--verbose"},
     {"u", "--in", "a.cpp", "--out", "x", "--verbose"},
     std::nullopt},
    {"AbbreviationsBecomeTheirKeys",
     {"u", "-i", "a.cpp", "-o", "x"},
     {"u", "--in", "a.cpp", "--out", "x"},
     std::nullopt},
    {"ListOccurrencesGatherInOrderAtTheFirst",
     {"u", "-i", "a.cpp", "--verbose", "--in", "b.cpp", "c.cpp"},
     {"u", "--in", "a.cpp", "b.cpp", "c.cpp", "--verbose"},
     std::nullopt},
    {"DefinesGatherAcrossAbbreviationAndKey",
     {"u", "--in", "a.cpp", "-D", "A 1", "--define", "B 2"},
     {"u", "--in", "a.cpp", "--define", "A 1", "B 2"},
     std::nullopt},
    {"SwitchesMayRepeat",
     {"u", "--in", "a.cpp", "--verbose", "--verbose"},
     {"u", "--in", "a.cpp", "--verbose", "--verbose"},
     std::nullopt},
    {"DashNumberAndDashWordStayValues",
     {"u", "--in", "a.cpp", "-D", "-5", "-DFOO", "-"},
     {"u", "--in", "a.cpp", "--define", "-5", "-DFOO", "-"},
     std::nullopt},
    {"WordsTheLibraryIgnoresKeepTheirPlace",
     {"u", "stray", "--in", "a.cpp", "--", "ignored", "--in", "b.cpp"},
     {"u", "stray", "--in", "a.cpp", "b.cpp", "--", "ignored"},
     std::nullopt},
    {"EmptyLicenceWordIsAValue",
     {"u", "--in", "a.cpp", "-L", ""},
     {"u", "--in", "a.cpp", "--license-file", ""},
     std::nullopt},
    {"HelpSkipsEveryCheck",
     {"u", "--bogus", "-q", "--out", "--help"},
     {"u", "--bogus", "-q", "--out", "--help"},
     std::nullopt},
    {"UnknownLongWord", {"u", "--in", "a.cpp", "--strip-coments"}, {}, Unknown("--strip-coments")},
    {"KeyWithEqualsSignIsUnknown", {"u", "--in", "a.cpp", "--out=x"}, {}, Unknown("--out=x")},
    {"UnknownAbbreviation", {"u", "--in", "a.cpp", "-q"}, {}, Unknown("-q")},
    {"UnknownAbbreviationAmongValues", {"u", "--in", "a.cpp", "-Q", "b.cpp"}, {}, Unknown("-Q")},
    {"UnknownWordComesBeforeAMissingValue", {"u", "--in", "--bogus"}, {}, Unknown("--bogus")},
    {"ListWithoutWords", {"u", "--in"}, {}, Missing("--in")},
    {"ListEndedByTheNextOption", {"u", "-i", "--verbose", "-i", "a.cpp"}, {}, Missing("--in")},
    {"ListEndedByABareDoubleDash", {"u", "--in", "--", "a.cpp"}, {}, Missing("--in")},
    {"ValueWithoutWord", {"u", "--in", "a.cpp", "-o"}, {}, Missing("--out")},
    {"ValueWithDefaultGivenTheEmptyWord", {"u", "--in", "a.cpp", "-o", ""}, {}, Missing("--out")},
    {"ValueWithoutDefaultWithoutWord", {"u", "--in", "a.cpp", "-L"}, {}, Missing("--license-file")},
    {"ValueGivenTwice", {"u", "--in", "a.cpp", "-o", "a", "--out", "b"}, {}, Twice("--out")},
    {"FirstProblemInCommandLineOrder", {"u", "-o", "a", "-o", "--in"}, {}, Missing("--out")},
    {"RepeatBeforeALaterMissingValue",
     {"u", "-L", "a", "-L", "b", "--in"},
     {},
     Twice("--license-file")},
};

class CommandlineCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CommandlineCheckCases, HandsOnOrNamesTheFirstProblem) {
    const CheckCase& checkCase = GetParam();
    const CommandlineCheck::Result result = CommandlineCheck::Check(checkCase.words, checkOptions);
    // Rows with a problem leave handedOn empty, so this also demands that no words come back
    // alongside a problem.
    EXPECT_EQ(result.words, checkCase.handedOn);
    // Stops the test on a mismatch, so result.problem holds a value wherever it is dereferenced
    // below.
    ASSERT_EQ(result.problem.has_value(), checkCase.problem.has_value());
    if (checkCase.problem) {
        EXPECT_EQ(result.problem->kind, checkCase.problem->kind);
        EXPECT_EQ(result.problem->subject, checkCase.problem->subject);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandlineCheckCases, ::testing::ValuesIn(checkCases),
                         [](const ::testing::TestParamInfo<CheckCase>& testInfo) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores here, which binds the `name` of every row.
                             return std::string(testInfo.param.name);
                         });

} // namespace
