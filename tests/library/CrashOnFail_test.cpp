/*
 * Checks how a parse ends the process: the help text, the error line and the exit status. Each
 * case is a death test, which runs its statement in a child process and matches the exit status
 * and the standard error output. Standard output is not captured, so most cases join the two
 * streams first, while the last one keeps them apart to show what goes where.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Tavlo;

namespace {

/// A regular expression that matches exactly `text` and nothing else.
std::string Exactly(const std::string& text) {
    // The anchors are needed because a death test accepts a match anywhere in the output, so extra
    // text would otherwise pass.
    std::string pattern = "^";
    for (const char c : text) {
        // Escapes characters with a special meaning: "[--b]" would otherwise match a single
        // character from a set.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

/// Registrations shared by the cases: a required list, an integer and a pair that exclude
/// each other.
void RegisterOptions(CmdArgsInterface& cmdArgs) {
    cmdArgs.SetBriefDescription("Demo.");
    cmdArgs.RegisterDescription("--in", "Input files");
    cmdArgs.RegisterConstraint("--in", ParamConstraint(true, LIST, {}, true, {}));
    cmdArgs.RegisterConstraint("--n", ParamConstraint::TypeSafety(INT, true));
    cmdArgs.RegisterConstraint("--a", ParamConstraint(false, VOID, {}, false, {"--b"}));
}

// Entries follow key order, not registration order. The last one has no description and so ends in
// its three separator spaces.
const std::string helpText = "Demo.\n"
                             "\n==== AVAILABLE PARAMETERS ====\n\n"
                             "--a   incompatibilities=[--b]   \n\n"
                             "--in   LIST   [[REQUIRED]]    Input files\n\n"
                             "--n   INT   ";

/// Parses `words` with standard output joined to standard error, so that a death test sees
/// both streams in the order they were written.
void ParseJoiningStreams(const std::vector<const char*>& words) {
    CmdArgsInterface cmdArgs;
    RegisterOptions(cmdArgs);
    // Must come before Parse. It runs in the death test's child, so the parent's standard output
    // is unaffected.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    cmdArgs.Parse(static_cast<int>(words.size()), words.data());
}

} // namespace

TEST(CrashOnFailDeathTest, EndsWithTheFailuresStatusAfterHelpAndErrorLine) {
    struct Row {
        const char* name;
        std::vector<const char*> words;
        int status;
        std::string message;
    };
    // Status 24 stands for incompatible parameters, 23 for a missing one and 22 for a wrong type.
    // Two words after --n make a LIST where INT is demanded. In the last row --in is missing as
    // well, yet the type failure is the one reported, and --help does not prevent it.
    const std::vector<Row> rows = {
        {"incompatible parameters",
         {"prog", "--in", "x", "--a", "--b"},
         24,
         "Parameter \"--a\" is NOT compatible with parameter \"--b\"!"},
        {"missing required parameter",
         {"prog"},
         23,
         "Missing required parameter --in.\n--in   => Input files"},
        {"type mismatch",
         {"prog", "--in", "x", "--n", "many", "words"},
         22,
         "Cannot convert parameter --n to type INT. You supplied type: LIST."},
        {"type mismatch despite --help",
         {"prog", "--help", "--n", "word"},
         22,
         "Cannot convert parameter --n to type INT. You supplied type: STRING."},
    };
    for (const Row& row : rows) {
        EXPECT_EXIT(ParseJoiningStreams(row.words), ::testing::ExitedWithCode(row.status),
                    Exactly(helpText + "\n\nParameter error: " + row.message + "\n"))
            << row.name;
    }
}

// The words break two rules, as --in is missing and --a excludes --b, yet the run ends with 0 and
// no error line.
TEST(CrashOnFailDeathTest, AnswersHelpWithStatusZeroWithoutCheckingConstraints) {
    EXPECT_EXIT(ParseJoiningStreams({"prog", "--help", "--a", "--b"}), ::testing::ExitedWithCode(0),
                Exactly(helpText + "\n"));
}

// The streams stay separate here. Because the anchored pattern contains no help text, any help
// written to standard error would fail the match.
TEST(CrashOnFailDeathTest, WritesHelpToStandardOutputAndTheErrorToStandardError) {
    const auto parseMissing = [] {
        CmdArgsInterface cmdArgs;
        RegisterOptions(cmdArgs);
        const char* const argv[] = {"prog"};
        cmdArgs.Parse(1, argv);
    };
    EXPECT_EXIT(parseMissing(), ::testing::ExitedWithCode(23),
                Exactly("Parameter error: Missing required parameter --in.\n--in   => Input "
                        "files\n"));
}
