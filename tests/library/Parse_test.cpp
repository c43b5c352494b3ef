/*
 * Feeds word lists to CmdArgsInterface::Parse and checks the values, keys, executable name and
 * exceptions that come out. The table test goes through OutcomeOf, which builds a new interface,
 * registers what the row needs, parses through ParseWords and flattens either the value or the
 * failure into one string. Tests about several keys, defaults or repeated parses build their own
 * interface instead. Descriptions, abbreviations and constraints have to be registered before the
 * parse they should affect, and crash-on-fail has to be switched off before a constraint failure
 * can be expected as an exception.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Tavlo;

namespace {

// The returned pointers borrow the characters of `words`, so they stay valid only while that
// vector lives and its strings are unchanged.
std::vector<const char*> Pointers(const std::vector<std::string>& words) {
    std::vector<const char*> pointers;
    for (const std::string& word : words)
        pointers.push_back(word.c_str());
    return pointers;
}

// Passes the words the way main receives them, but without a null pointer after the last one, so
// the count alone marks the end. The pointer array is gone once this returns, while callers go on
// reading the parsed values from `cmdArgs`.
void ParseWords(CmdArgsInterface& cmdArgs, const std::vector<std::string>& words) {
    const std::vector<const char*> argv = Pointers(words);
    cmdArgs.Parse(static_cast<int>(argv.size()), argv.data());
}

/// The value "--x" receives from `words`, as its diagnostic text, or the failure it causes.
std::string OutcomeOf(const std::vector<std::string>& words,
                      const std::optional<ParamConstraint>& constraint) {
    // A new interface for each call keeps one table row from seeing the keys and constraints of
    // another.
    CmdArgsInterface cmdArgs;
    // Lets a constraint failure arrive here as an exception that the handlers below can turn into
    // text.
    cmdArgs.SetCrashOnFail(false);
    // Mismatch messages end with the description of the key, so this text has to agree with the
    // one built into Mismatch.
    cmdArgs.RegisterDescription("--x", "X option");
    // An empty optional leaves "--x" without a registered constraint, which is a different case
    // from a registered constraint whose type is not enforced.
    if (constraint)
        cmdArgs.RegisterConstraint("--x", *constraint);
    // The first word is taken as the executable name, so "--x" has to come second and the tested
    // words after it.
    std::vector<std::string> argv = {"prog", "--x"};
    argv.insert(argv.end(), words.begin(), words.end());
    try {
        ParseWords(cmdArgs, argv);
    } catch (const TavloConstraintTypeMissmatch& failure) {
        // The prefixes keep the two kinds of failure apart from each other and from ordinary
        // values, whose text starts with a class name such as "IntValue".
        return "mismatch: " + failure.What();
    } catch (const std::runtime_error& failure) {
        return std::string("runtime_error: ") + failure.what();
    }
    // The diagnostic text names the class as well as the contents, so a string "7" and an integer
    // 7 cannot be mistaken for each other.
    return cmdArgs["--x"].GetAsOsString();
}

// The second argument makes the type binding. With false the type has no effect on the outcome:
// {"1", "2"} under INT still becomes a list, while the forced version is a mismatch.
ParamConstraint Forced(const DATA_TYPE type) {
    return ParamConstraint::TypeSafety(type, true);
}

// Builds the failure text OutcomeOf gives for a value of the wrong type. Key and description are
// fixed, so it fits "--x" alone.
std::string Mismatch(const std::string& wanted, const std::string& supplied) {
    return "mismatch: Cannot convert parameter --x to type " + wanted +
           ". You supplied type: " + supplied + ".\n--x   => X option";
}

// The part before the colon is added by OutcomeOf, the rest is the exception's own text.
const std::string unparsable = "runtime_error: Unable to parse parameter!";
// Twenty digits, one more than the largest signed 64-bit value, 9223372036854775807, so it looks
// like an integer but cannot be stored as one.
const std::string beyondInt64 = "99999999999999999999";

} // namespace

TEST(Parse, TurnsWordsIntoValuesByTypeAndConstraint) {
    struct Row {
        // Groups rows that show the same case and appears in the failure message; it has no
        // influence on the parse.
        int rule;
        std::vector<std::string> words;
        std::optional<ParamConstraint> constraint;
        std::string outcome;
    };
    // Stands for a key without a registered constraint.
    const std::optional<ParamConstraint> none;
    // The number of words, their look and the forced type decide together. No word gives void
    // unless LIST or STRING is forced, and several words give a list, so forcing INT on {"1", "2"}
    // is a mismatch. A forced STRING keeps the text as typed, "2.50" with its zero and even twenty
    // digits, and a forced VOID discards the words without converting them. Otherwise a number
    // that does not fit fails to parse. "1e5" counts as a string and "5." as a float; a forced INT
    // cuts 2.9 to 2 and -2.9 to -2.
    const std::vector<Row> rows = {
        {1, {}, Forced(LIST), "ListValue: []"},
        {2, {}, Forced(STRING), "StringValue: "},
        {3, {}, Forced(INT), Mismatch("INT", "VOID")},
        {3, {}, Forced(FLOAT), Mismatch("FLOAT", "VOID")},
        {4, {}, none, "VoidValue"},
        {4, {}, Forced(VOID), "VoidValue"},
        {4, {}, ParamConstraint::TypeSafety(INT, false), "VoidValue"},
        {5, {"a", "b"}, Forced(VOID), "VoidValue"},
        {5, {"5"}, Forced(VOID), "VoidValue"},
        {5, {beyondInt64}, Forced(VOID), "VoidValue"},
        {6, {"1", "2"}, Forced(INT), Mismatch("INT", "LIST")},
        {6, {"1", "2"}, Forced(FLOAT), Mismatch("FLOAT", "LIST")},
        {6, {"a", "b"}, Forced(STRING), Mismatch("STRING", "LIST")},
        {7, {"a", "-5", "2.5"}, none, "ListValue: [StringValue: a, IntValue: -5, FloatValue: 2.5]"},
        {7, {"a", "b"}, Forced(LIST), "ListValue: [StringValue: a, StringValue: b]"},
        {7,
         {"1", "2"},
         ParamConstraint::TypeSafety(INT, false),
         "ListValue: [IntValue: 1, IntValue: 2]"},
        {8, {"a"}, Forced(LIST), "ListValue: [StringValue: a]"},
        {9, {"a"}, Forced(INT), Mismatch("INT", "STRING")},
        {9, {"1e5"}, Forced(FLOAT), Mismatch("FLOAT", "STRING")},
        {10, {"a"}, none, "StringValue: a"},
        {10, {"-"}, none, "StringValue: -"},
        {10, {"a"}, Forced(STRING), "StringValue: a"},
        {11, {"2.50"}, Forced(STRING), "StringValue: 2.50"},
        {11, {beyondInt64}, Forced(STRING), "StringValue: " + beyondInt64},
        {12, {beyondInt64}, none, unparsable},
        {12, {beyondInt64}, Forced(INT), unparsable},
        {12, {beyondInt64}, Forced(FLOAT), unparsable},
        {12, {beyondInt64}, Forced(LIST), unparsable},
        {12, {"1" + std::string(5000, '0') + ".5"}, none, unparsable},
        {13, {"2.9"}, Forced(INT), "IntValue: 2"},
        {13, {"-2.9"}, Forced(INT), "IntValue: -2"},
        {13, {"7"}, Forced(INT), "IntValue: 7"},
        {13, {"99999999999999999999.5"}, Forced(INT), unparsable},
        {14, {"7"}, Forced(FLOAT), "FloatValue: 7"},
        {14, {"2.5"}, Forced(FLOAT), "FloatValue: 2.5"},
        {15, {"7"}, Forced(LIST), "ListValue: [IntValue: 7]"},
        {15, {"2.5"}, Forced(LIST), "ListValue: [FloatValue: 2.5]"},
        {16, {"-5"}, none, "IntValue: -5"},
        {16, {"9223372036854775807"}, none, "IntValue: 9223372036854775807"},
        {17, {"2.5"}, none, "FloatValue: 2.5"},
        {17, {"5."}, none, "FloatValue: 5"},
    };
    for (const Row& row : rows) {
        // The message tests for an empty word list first, because front() on an empty vector is
        // undefined.
        EXPECT_EQ(OutcomeOf(row.words, row.constraint), row.outcome)
            << "rule " << row.rule << ", first word '"
            << (row.words.empty() ? "" : row.words.front()) << "'";
    }
}

// One number that does not fit fails the whole list: neither a shortened list nor the raw text
// takes its place. The result is the same with and without a forced LIST, and whether the word
// before it is text or a number.
TEST(Parse, FailsAListWhoseNumberCannotBeConverted) {
    EXPECT_EQ(OutcomeOf({"a", beyondInt64}, std::nullopt), unparsable);
    EXPECT_EQ(OutcomeOf({"1", beyondInt64}, ParamConstraint::TypeSafety(LIST, true)), unparsable);
}

TEST(Parse, RejectsAForcedTypeOutsideTheEnumeration) {
    // LIST has the highest number, 4, so 7 matches none of the types and has an empty name, which
    // leaves the gap in "to type . You".
    const ParamConstraint unknown = ParamConstraint::TypeSafety(static_cast<DATA_TYPE>(7), true);
    EXPECT_EQ(OutcomeOf({}, unknown), "mismatch: Cannot convert parameter --x to type . You "
                                      "supplied type: VOID.\n--x   => X option");
    // A word that does convert, here to a float, is refused as well, so an unknown forced type
    // does not act like an absent constraint.
    EXPECT_EQ(OutcomeOf({"1.5"}, unknown), "mismatch: Cannot convert parameter --x to type . You "
                                           "supplied type: FLOAT.\n--x   => X option");
}

// Words before the first "--" key belong to no parameter and are dropped. "--a" takes "1"; the
// bare "--" ends its words without opening a key, so "ignored" is lost too. "--b" is followed
// directly by another key and becomes void. "-y" has a single dash and is therefore a value of
// "--c", and the last "--" adds nothing.
TEST(Parse, SplitsWordsIntoParametersAndDropsStrayWords) {
    CmdArgsInterface cmdArgs;
    ParseWords(cmdArgs, {"./prog", "stray", "-5", "--a", "1", "--", "ignored", "--b", "--c", "x",
                         "-y", "--"});
    EXPECT_EQ(cmdArgs.GetExecutableName(), "./prog");
    EXPECT_EQ(cmdArgs["--a"].GetAsOsString(), "IntValue: 1");
    EXPECT_EQ(cmdArgs["--b"].GetAsOsString(), "VoidValue");
    EXPECT_EQ(cmdArgs["--c"].GetAsOsString(), "ListValue: [StringValue: x, StringValue: -y]");
    // Dropped words leave no key behind, and neither does a single-dash word that was kept as a
    // value.
    for (const std::string absent : {"stray", "-5", "--", "ignored", "-y"})
        EXPECT_FALSE(cmdArgs.HasParam(absent)) << absent;
}

TEST(Parse, ExpandsAbbreviationsOnceInEveryPosition) {
    CmdArgsInterface cmdArgs;
    cmdArgs.RegisterAbbreviation("-i", "--in");
    cmdArgs.RegisterAbbreviation("-o", "--out");
    // Points at another abbreviation to show that expansion runs once: "-p" becomes "-i" and stops
    // there, without going on to "--in".
    cmdArgs.RegisterAbbreviation("-p", "-i");
    // The executable word is expanded like the others, hence the expected name "--prog".
    cmdArgs.RegisterAbbreviation("prog", "--prog");
    ParseWords(cmdArgs, {"prog", "-o", "x", "--list", "a", "-i", "b", "-p"});
    EXPECT_EQ(cmdArgs.GetExecutableName(), "--prog");
    EXPECT_EQ(cmdArgs["--out"].GetString(), "x");
    EXPECT_EQ(cmdArgs["--list"].GetString(), "a");
    // "-i" opened this key and "b" is its first word. The final "-p" became "-i", which has one
    // dash and so counts as a second value rather than a key.
    EXPECT_EQ(cmdArgs["--in"].GetAsOsString(), "ListValue: [StringValue: b, StringValue: -i]");
    // The value is stored under the expanded key, not under the abbreviation that was typed.
    EXPECT_FALSE(cmdArgs.HasParam("-o"));
}

TEST(Parse, KeepsTheFirstValueOfARepeatedKeyButStillParsesTheRepeat) {
    CmdArgsInterface cmdArgs;
    cmdArgs.SetCrashOnFail(false);
    ParseWords(cmdArgs, {"prog", "--a", "1", "--a", "2"});
    // The repeat neither replaces the first value nor joins it in a list.
    EXPECT_EQ(cmdArgs["--a"].GetInt64(), 1);

    CmdArgsInterface constrained;
    constrained.SetCrashOnFail(false);
    constrained.RegisterConstraint("--n", ParamConstraint::TypeSafety(INT, true));
    // The repeated "x" is still checked against INT and fails, although a valid repeat would have
    // been discarded. Skipping the conversion for known keys would break this.
    EXPECT_THROW(ParseWords(constrained, {"prog", "--n", "1", "--n", "x"}),
                 TavloConstraintTypeMissmatch);
    // The first value was stored before the repeat failed and survives the exception.
    EXPECT_EQ(constrained["--n"].GetInt64(), 1);
}

// A second parse does not start afresh. The executable name is overwritten, "--a" keeps the 1 from
// the first call, and "--b" is added beside it.
TEST(Parse, AddsToAnEarlierParse) {
    CmdArgsInterface cmdArgs;
    ParseWords(cmdArgs, {"first", "--a", "1"});
    ParseWords(cmdArgs, {"second", "--a", "2", "--b", "3"});
    EXPECT_EQ(cmdArgs.GetExecutableName(), "second");
    EXPECT_EQ(cmdArgs["--a"].GetInt64(), 1);
    EXPECT_EQ(cmdArgs["--b"].GetInt64(), 3);
}

TEST(Parse, FillsInDefaultsUnderTheirOwnConstraint) {
    CmdArgsInterface cmdArgs;
    // The arguments are, in order, whether the type is enforced, the type, the default words,
    // whether the key is required, and the keys it cannot be combined with.
    cmdArgs.RegisterConstraint("--out", ParamConstraint(true, STRING, {"out"}, true, {}));
    cmdArgs.RegisterConstraint("--ext", ParamConstraint(true, LIST, {"h", "hpp"}, false, {}));
    // Default words are converted under the same rules as typed ones, so a forced INT cuts "2.7"
    // to 2.
    cmdArgs.RegisterConstraint("--level", ParamConstraint(true, INT, {"2.7"}, false, {}));
    cmdArgs.RegisterConstraint("--given", ParamConstraint(false, VOID, {"default"}, false, {}));
    // Supplies just one of the four keys; its own word wins over its default, and the other three
    // are filled in.
    ParseWords(cmdArgs, {"prog", "--given", "mine"});
    EXPECT_EQ(cmdArgs["--out"].GetAsOsString(), "StringValue: out");
    EXPECT_EQ(cmdArgs["--ext"].GetAsOsString(), "ListValue: [StringValue: h, StringValue: hpp]");
    EXPECT_EQ(cmdArgs["--level"].GetAsOsString(), "IntValue: 2");
    EXPECT_EQ(cmdArgs["--given"].GetAsOsString(), "StringValue: mine");
}

TEST(Parse, ReportsConstraintFailuresToTheCallerWhenNotCrashing) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, ParamConstraint>> constraints;
        std::vector<std::string> argv;
        std::string message;
    };
    // Some rows fix an order of checks. With "--c" listed before "--b", the message names "--c"
    // even though "--b" was typed first, so the constraint's list decides and not the command
    // line. "--a" is reported before "--b" although registered after it. In the default row just
    // "--b" was typed, yet "--a" has already received its default when "--b" is checked, so the
    // two collide.
    const std::vector<Row> rows = {
        {"missing required",
         {{"--in", ParamConstraint(true, LIST, {}, true, {})}},
         {"prog"},
         "Missing required parameter --in.\n--in   => Input files"},
        {"missing required without description",
         {{"--other", ParamConstraint(false, VOID, {}, true, {})}},
         {"prog", "--in"},
         "Missing required parameter --other."},
        {"incompatible",
         {{"--a", ParamConstraint(false, VOID, {}, false, {"--c", "--b"})}},
         {"prog", "--b", "--a", "--c"},
         "Parameter \"--a\" is NOT compatible with parameter \"--c\"!"},
        {"incompatible with itself",
         {{"--a", ParamConstraint(false, VOID, {}, false, {"--a"})}},
         {"prog", "--a"},
         "Parameter \"--a\" is NOT compatible with parameter \"--a\"!"},
        {"first failing key in byte order",
         {{"--b", ParamConstraint(false, VOID, {}, true, {})},
          {"--a", ParamConstraint(false, VOID, {}, true, {})}},
         {"prog"},
         "Missing required parameter --a."},
        {"a default filled in earlier trips a later incompatibility",
         {{"--a", ParamConstraint(false, VOID, {"1"}, false, {})},
          {"--b", ParamConstraint(false, VOID, {}, false, {"--a"})}},
         {"prog", "--b"},
         "Parameter \"--b\" is NOT compatible with parameter \"--a\"!"},
        {"a default that does not fit its type",
         {{"--n", ParamConstraint(true, INT, {"x"}, false, {})}},
         {"prog"},
         "Cannot convert parameter --n to type INT. You supplied type: STRING."},
    };
    for (const Row& row : rows) {
        CmdArgsInterface cmdArgs;
        cmdArgs.SetCrashOnFail(false);
        // Registered for each row, but visible just where "--in" itself is the missing key; the
        // message for "--other" ends without a description line.
        cmdArgs.RegisterDescription("--in", "Input files");
        for (const auto& [key, constraint] : row.constraints)
            cmdArgs.RegisterConstraint(key, constraint);
        try {
            ParseWords(cmdArgs, row.argv);
            // Reached when the parse returns normally, which would otherwise let the row pass
            // unnoticed.
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const TavloConstraintException& failure) {
            // Catching the common base lets one handler serve the missing, incompatible and
            // mismatch rows; the exact classes are checked separately.
            EXPECT_EQ(failure.What(), row.message) << row.name;
        }
    }
}

// The message table catches the base class and so cannot tell the classes apart; here a caller's
// more specific handler is what has to match.
TEST(Parse, RethrowsEachFailureAsItsOwnClass) {
    CmdArgsInterface missing;
    missing.SetCrashOnFail(false);
    missing.RegisterConstraint("--in", ParamConstraint(false, VOID, {}, true, {}));
    EXPECT_THROW(ParseWords(missing, {"prog"}), TavloConstraintMissingValue);

    CmdArgsInterface incompatible;
    incompatible.SetCrashOnFail(false);
    incompatible.RegisterConstraint("--a", ParamConstraint(false, VOID, {}, false, {"--b"}));
    EXPECT_THROW(ParseWords(incompatible, {"prog", "--a", "--b"}),
                 TavloConstraintIncompatibleParameters);
}

// Nothing is rolled back on failure. "--given" was stored while reading the words, and "--a"
// received its default before the check reached "--b", which then failed.
TEST(Parse, KeepsWhatItStoredBeforeAFailure) {
    CmdArgsInterface cmdArgs;
    cmdArgs.SetCrashOnFail(false);
    cmdArgs.RegisterConstraint("--a", ParamConstraint(false, VOID, {"1"}, false, {}));
    cmdArgs.RegisterConstraint("--b", ParamConstraint(false, VOID, {}, true, {}));
    EXPECT_THROW(ParseWords(cmdArgs, {"prog", "--given", "g"}), TavloConstraintMissingValue);
    EXPECT_EQ(cmdArgs["--given"].GetString(), "g");
    EXPECT_EQ(cmdArgs["--a"].GetInt64(), 1);
}

TEST(Parse, RequiredWithDefaultIsNeverMissing) {
    CmdArgsInterface cmdArgs;
    // Required and default are both set. The default list holds one word, so the key is filled in
    // and the required check has nothing to report.
    cmdArgs.RegisterConstraint("--out", ParamConstraint(false, VOID, {""}, true, {}));
    ParseWords(cmdArgs, {"prog"});
    EXPECT_EQ(cmdArgs["--out"].GetAsOsString(), "StringValue: ");
}

TEST(Parse, ThrowsUnparsableNumbersEvenWhenCrashing) {
    CmdArgsInterface cmdArgs;
    // The test means something only with the flag on, so it stops here if the starting value ever
    // changes.
    ASSERT_TRUE(cmdArgs.GetCrashOnFail());
    try {
        ParseWords(cmdArgs, {"prog", "--n", beyondInt64});
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& failure) {
        // what() returns a character pointer, so the text has to be compared and not the address.
        EXPECT_STREQ(failure.what(), "Unable to parse parameter!");
    }

    // Default words take the same route: the second one does not fit 64 bits, and the failure
    // again reaches the caller as an exception.
    CmdArgsInterface withDefault;
    withDefault.RegisterConstraint("--n",
                                   ParamConstraint(false, VOID, {"1", beyondInt64}, false, {}));
    EXPECT_THROW(ParseWords(withDefault, {"prog"}), std::runtime_error);
}

TEST(Parse, TreatsHelpAsAnOrdinaryParameterWhenNotCaught) {
    CmdArgsInterface cmdArgs;
    // With this off, "--help" is stored like another key and does not cut the parse short.
    cmdArgs.SetCatchHelp(false);
    cmdArgs.SetCrashOnFail(false);
    cmdArgs.RegisterConstraint("--in", ParamConstraint(false, VOID, {}, true, {}));
    // The required check still runs, so asking for help does not excuse the missing "--in".
    EXPECT_THROW(ParseWords(cmdArgs, {"prog", "--help"}), TavloConstraintMissingValue);
    EXPECT_EQ(cmdArgs["--help"].GetAsOsString(), "VoidValue");
}

TEST(Parse, WithoutArgumentsGivesAnEmptyExecutableNameAndStillAppliesConstraints) {
    CmdArgsInterface cmdArgs;
    cmdArgs.RegisterConstraint("--out", ParamConstraint(false, VOID, {"out"}, false, {}));
    // With a count of zero there is no word to read, so a null array is accepted, and defaults are
    // still filled in.
    cmdArgs.Parse(0, nullptr);
    EXPECT_EQ(cmdArgs.GetExecutableName(), "");
    EXPECT_EQ(cmdArgs["--out"].GetString(), "out");

    CmdArgsInterface required;
    required.SetCrashOnFail(false);
    required.RegisterConstraint("--in", ParamConstraint(false, VOID, {}, true, {}));
    // The other form of an empty command line: a real array that holds just the terminating null
    // pointer.
    const char* const argv[] = {nullptr};
    EXPECT_THROW(required.Parse(0, argv), TavloConstraintMissingValue);
}

TEST(Parse, RunsAtConstructionWhenGivenTheArguments) {
    const char* const argv[] = {"prog", "--a", "x", "y"};
    // The count has to match the array. Parsing happens inside the constructor, so no constraint
    // or abbreviation can be registered in time to affect it, and the const object can be read at
    // once.
    const CmdArgsInterface cmdArgs(4, argv);
    EXPECT_EQ(cmdArgs.GetExecutableName(), "prog");
    EXPECT_EQ(cmdArgs["--a"].GetList().size(), 2u);
}
