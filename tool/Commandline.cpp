/*
 * Turns argv into one RunOptions value, driven by a single table that holds each option's key,
 * help text, constraint and reader. Parse registers the table with the argument library, lets
 * CommandlineCheck judge and rearrange the words, and hands the rearranged words to the library.
 * ReadOptions then walks the same table and lets each present option's reader fill its field. The
 * order matters: registration comes before the check, because a breach prints the documentation
 * generated from what is registered, and the check comes before the library's parse, because the
 * library receives only the checked words.
 */
#include "Commandline.h"

#include "CommandlineCheck.h"
#include "DriverErrors.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

const char* const Commandline::version = "0.51a";

namespace {

/// Stores a parsed option's value in its field of the run's options.
using CommandlineFieldReader = std::function<void(RunOptions&, const Tavlo::Value&)>;

/// The words of a parsed list option; a word the library read as a number keeps its text form.
std::vector<ListWord> CommandlineListWords(const Tavlo::Value& list) {
    // The flag beside each word is true when the library kept it as a string and false when the
    // text was printed back from another type, so later code can tell the two apart.
    std::vector<ListWord> words;
    for (const Tavlo::Value* entry : list.GetList()) {
        if (entry->GetDataType() == Tavlo::DATA_TYPE::STRING) {
            words.push_back({entry->GetString(), true});
            continue;
        }
        std::stringstream text;
        text << *entry;
        words.push_back({text.str(), false});
    }
    return words;
}

// One reader per kind of field: a switch, a text, a list, and either of the last two where
// being given at all matters.
CommandlineFieldReader CommandlineReadInto(bool RunOptions::*field) {
    // The value is ignored, since ReadOptions calls a reader only for a present option and being
    // present is all a switch says. Nothing here sets the field to false, so its initial value in
    // RunOptions stands when the switch is absent.
    return [field](RunOptions& options, const Tavlo::Value&) { options.*field = true; };
}

CommandlineFieldReader CommandlineReadInto(std::string RunOptions::*field) {
    return [field](RunOptions& options, const Tavlo::Value& value) {
        options.*field = value.GetString();
    };
}

// The field is left as RunOptions initialises it when the option is absent, while an option given
// with the empty word stores an engaged, empty string. The plain string overload cannot show that
// difference.
CommandlineFieldReader CommandlineReadInto(std::optional<std::string> RunOptions::*field) {
    return [field](RunOptions& options, const Tavlo::Value& value) {
        options.*field = value.GetString();
    };
}

CommandlineFieldReader CommandlineReadInto(std::vector<ListWord> RunOptions::*field) {
    return [field](RunOptions& options, const Tavlo::Value& value) {
        // Assigns instead of appending, so words already in the field are replaced. No occurrence
        // is lost by this, because CommandlineCheck has gathered a repeated list option into one
        // before the library parses it.
        options.*field = CommandlineListWords(value);
    };
}

CommandlineFieldReader CommandlineReadInto(std::optional<long long> RunOptions::*field) {
    return [field](RunOptions& options, const Tavlo::Value& value) {
        // Takes the number as the library parsed it and applies no range check, so zero and
        // negative numbers reach the field unchanged.
        options.*field = value.GetInt64();
    };
}

CommandlineFieldReader
CommandlineReadInto(std::optional<std::vector<ListWord>> RunOptions::*field) {
    return [field](RunOptions& options, const Tavlo::Value& value) {
        options.*field = CommandlineListWords(value);
    };
}

/// One row of the option table: the one place that names an option and the field it fills.
struct CommandlineOption {
    // Full name with its leading dashes. It identifies the option in the library, in
    // CommandlineCheck and in ReadOptions, so it must be unique in the table.
    const char* key;
    // Null when the option has no short form; code that reads it must test for that first.
    const char* abbreviation;
    const char* description;
    // Besides steering the library, its requiredType and defaultValue decide how CommandlineCheck
    // treats the option, so a change here also changes which command lines are refused before the
    // parse.
    Tavlo::ParamConstraint constraint;
    // Must suit the constraint's type: a reader that calls GetList belongs with a LIST row, and
    // one that calls GetString with a STRING row. The compiler picks the overload from the field's
    // type alone and does not compare it with the constraint.
    CommandlineFieldReader read;
};

// The two keys that the reading rules name besides the table: --version alone needs no entries.
const char* const commandlineInKey = "--in";
const char* const commandlineVersionKey = "--version";

/// The options that choose the forms a merge is shipped and built in, beyond the merged pair.
std::vector<CommandlineOption> CommandlineOutputFormOptions() {
    using Tavlo::DATA_TYPE;
    using Tavlo::ParamConstraint;
    using Words = std::vector<std::string>;
    // These switches spell out their constraints instead of sharing one, because each names other
    // options in its last argument.
    return {
        {"--single-header", nullptr,
         "Write only the .h file, with the sources after the headers behind #ifdef "
         "<NAME>_IMPLEMENTATION.",
         ParamConstraint(true, DATA_TYPE::VOID, Words{}, false,
                         Words{"--just-header", "--just-source", "--inline-includes"}),
         CommandlineReadInto(&RunOptions::singleHeader)},
        {"--implementation-macro", nullptr,
         "The macro that enables the sources of a --single-header file (default: the output's "
         "name upper-cased, then _IMPLEMENTATION).",
         ParamConstraint(true, DATA_TYPE::STRING, Words{}, false, Words{}),
         CommandlineReadInto(&RunOptions::implementationMacro)},
        {"--line-directives", nullptr,
         "Precede the merged text with #line lines, so that compilers and debuggers name the "
         "original files and lines.",
         ParamConstraint(true, DATA_TYPE::VOID, Words{}, false, Words{"--minify"}),
         CommandlineReadInto(&RunOptions::lineDirectives)},
        {"--depfile", nullptr,
         "Also write this Makefile dependency file, naming the outputs and every file read.",
         ParamConstraint(true, DATA_TYPE::STRING, Words{}, false, Words{}),
         CommandlineReadInto(&RunOptions::depfile)},
    };
}

/// `rest` followed by `forms`, the order of the option table.
std::vector<CommandlineOption> CommandlineJoined(std::vector<CommandlineOption> forms,
                                                 std::vector<CommandlineOption> rest) {
    // The first parameter ends up last: joining forms {C, D} with rest {A, B} gives A, B, C, D.
    // Both vectors are taken by value, so the rows can be moved out of one and into the other.
    for (CommandlineOption& option : forms) {
        rest.push_back(std::move(option));
    }
    return rest;
}

/// Every option of the tool. The order here is the README's and the manual's; the help text lists
/// the options sorted by key whatever the order of registration.
const std::vector<CommandlineOption>& CommandlineOptionTable() {
    using Tavlo::DATA_TYPE;
    using Tavlo::ParamConstraint;
    using Words = std::vector<std::string>;
    // Shared by the plain switches below. The VOID type is also what makes
    // CommandlineCheckedOptions class them as switches, which take no value and may be repeated.
    const ParamConstraint flag = ParamConstraint::TypeSafety(DATA_TYPE::VOID, true);

    // Built on the first call and kept until the program ends, so callers may hold references to
    // it, and CommandlineCheckedOptions, RegisterOptions, OptionWords and ReadOptions all see the
    // same rows in the same order.
    static const std::vector<CommandlineOption> options = CommandlineJoined(
        CommandlineOutputFormOptions(),
        {
            {commandlineInKey, "-i",
             "A list of all files to be compiled. #inlcuded Headers will be added automatically.",
             ParamConstraint(true, DATA_TYPE::LIST, Words{}, true, Words{}),
             CommandlineReadInto(&RunOptions::in)},
            {"--out", "-o",
             "The name of the compile result files. They will get postfixed with .h and .cpp.",
             ParamConstraint(true, DATA_TYPE::STRING, Words{"out"}, true, Words{}),
             CommandlineReadInto(&RunOptions::out)},
            {"--no-sourcemap", nullptr, "Don't include filenames as comments.", flag,
             CommandlineReadInto(&RunOptions::noSourcemap)},
            {"--just-source", nullptr, "Only produce the .cpp file.", flag,
             CommandlineReadInto(&RunOptions::justSource)},
            {"--just-header", nullptr, "Only produce the .h file.", flag,
             CommandlineReadInto(&RunOptions::justHeader)},
            {"--stdout", nullptr, "Dump the compile result to stdout instead.", flag,
             CommandlineReadInto(&RunOptions::toStdout)},
            {commandlineVersionKey, "-v", "Just print the Unifold version.", flag,
             CommandlineReadInto(&RunOptions::version)},
            {"--verbose", nullptr, "Print verbose logs.", flag,
             CommandlineReadInto(&RunOptions::verbose)},
            {"--define", "-D",
             "Define these macros at the beginning of the header file. Format is: -D \"PI 3.14\" "
             "\"HalfPI 1.57\".",
             ParamConstraint(true, DATA_TYPE::LIST, Words{}, false, Words{}),
             CommandlineReadInto(&RunOptions::define)},
            {"--filetypes-header", nullptr, "File extensions accepted as C++ headers.",
             ParamConstraint(true, DATA_TYPE::LIST, Words{"h", "hpp", "h++", "hxx"}, true, Words{}),
             CommandlineReadInto(&RunOptions::filetypesHeader)},
            {"--filetypes-source", nullptr, "File extensions accepted as C++ source.",
             ParamConstraint(true, DATA_TYPE::LIST, Words{"c", "cpp", "c++", "cxx"}, true, Words{}),
             CommandlineReadInto(&RunOptions::filetypesSource)},
            {"--include-dir", "-I",
             "Search these directories, in order, for included files: after the including file's "
             "folder for #include \"...\", and alone for #include <...>.",
             ParamConstraint(true, DATA_TYPE::LIST, Words{}, false, Words{}),
             CommandlineReadInto(&RunOptions::includeDir)},
            {"--exclude", "-X",
             "Ignore these files, if given via --in. This doesn't work if they're included via "
             "#include for now.",
             ParamConstraint(true, DATA_TYPE::LIST, Words{}, false, Words{}),
             CommandlineReadInto(&RunOptions::exclude)},
            {"--minify", nullptr,
             "Minify the code as much as possible, without actually changing it.", flag,
             CommandlineReadInto(&RunOptions::minify)},
            {"--loc", nullptr, "Generate a brief lines-of-code report.", flag,
             CommandlineReadInto(&RunOptions::loc)},
            {"--dryrun", nullptr, "Compile like usual, but don't write anything.", flag,
             CommandlineReadInto(&RunOptions::dryrun)},
            {"--strip-comments", nullptr, "Remove all comments.", flag,
             CommandlineReadInto(&RunOptions::stripComments)},
            {"--license-file", "-L",
             "If provided, this file will get dumped as a head-comment in the build result files.",
             ParamConstraint(true, DATA_TYPE::STRING, Words{}, false, Words{}),
             CommandlineReadInto(&RunOptions::licenseFile)},
            {"--inline-includes", nullptr,
             "Put each included file where its #include stands, as the preprocessor reads it; the "
             ".cpp file then needs no header.",
             flag, CommandlineReadInto(&RunOptions::inlineIncludes)},
            {"--jobs", "-j",
             "Work with this many threads: reading the entry files, stripping comments and "
             "minifying. 1 does all of it on one thread; without the option, one per hardware "
             "thread. The output is the same either way.",
             ParamConstraint(true, DATA_TYPE::INT, Words{}, false, Words{}),
             CommandlineReadInto(&RunOptions::jobs)},
        });
    return options;
}

/// The table as the command-line check sees it: a constraint without words makes a switch, one
/// of a list type a list option, any other a value option.
std::vector<CommandlineCheck::Option> CommandlineCheckedOptions() {
    using Kind = CommandlineCheck::OptionKind;
    std::vector<CommandlineCheck::Option> checked;
    for (const CommandlineOption& option : CommandlineOptionTable()) {
        const Tavlo::DATA_TYPE type = option.constraint.requiredType;
        // Tests only for VOID and LIST, so STRING and INT both become Value: --out and --jobs each
        // take one word and may be given once.
        const Kind kind = type == Tavlo::DATA_TYPE::VOID   ? Kind::Switch
                          : type == Tavlo::DATA_TYPE::LIST ? Kind::List
                                                           : Kind::Value;
        // Only a value option with default words refuses the empty word. --out has the default
        // "out", so an empty word after it counts as a missing value; --license-file has no
        // default, so an empty word passes the check. --filetypes-header has defaults but is a
        // list, so the flag stays false for it.
        const bool hasDefault = !option.constraint.defaultValue.empty();
        // A null abbreviation becomes the empty string, which CommandlineCheck reads as having
        // none; a std::string must not be built from a null pointer.
        checked.push_back({option.key, option.abbreviation == nullptr ? "" : option.abbreviation,
                           kind, kind == Kind::Value && hasDefault});
    }
    return checked;
}

[[noreturn]] void CommandlineExitWithProblem(const Tavlo::CmdArgsInterface& cmdArgs,
                                             const CommandlineCheck::Problem& problem) {
    using Kind = CommandlineCheck::Problem::Kind;
    std::string reason;
    // The status for an unknown or repeated option; only a missing value replaces it below.
    int status = DriverErrors::argumentErrorStatus;
    // Covers the three kinds that CommandlineCheck can report. There is no default case, so a new
    // kind needs its own, or the process would end with an empty reason.
    switch (problem.kind) {
    case Kind::UnknownParameter:
        reason = DriverErrors::UnknownParameter(problem.subject);
        break;
    case Kind::MissingValue:
        reason = DriverErrors::MissingValue(problem.subject);
        status = DriverErrors::missingValueStatus;
        break;
    case Kind::GivenMoreThanOnce:
        reason = DriverErrors::GivenMoreThanOnce(problem.subject);
        break;
    }
    // The documentation comes from cmdArgs, so the options must be registered before this function
    // is called.
    DriverErrors::ExitWithParameterError(cmdArgs.GenerateDocumentation(), reason, status);
}

} // namespace

RunOptions Commandline::Parse(int argc, const char* const* argv) {
    Tavlo::CmdArgsInterface cmdArgs;
    cmdArgs.SetBriefDescription(BriefDescription());
    cmdArgs.SetCatchHelp(true);
    cmdArgs.SetCrashOnFail(true);
    // Must come before the check below, whose failure path prints the registered options, and
    // before GetConstraint, which looks up the entry for --in.
    RegisterOptions(cmdArgs);

    // Copies the words so that they can be rewritten without touching argv. A negative argc is
    // treated as zero and gives an empty list.
    const std::vector<std::string> given(argv, argv + std::max(argc, 0));
    const CommandlineCheck::Result checked =
        CommandlineCheck::Check(given, CommandlineCheckedOptions());
    if (checked.problem) {
        CommandlineExitWithProblem(cmdArgs, *checked.problem);
    }
    // These words are already expanded and gathered: -i a.cpp -D X -i b.cpp becomes --in a.cpp
    // b.cpp --define X after the program name. That is why the search below looks for --version
    // alone and still finds -v.
    const std::vector<std::string>& words = checked.words;
    // --version alone needs no entries. Under --help the rule stays, as the help text shows it.
    const bool versionAsked =
        std::find(words.begin(), words.end(), commandlineVersionKey) != words.end();
    if (versionAsked && !checked.helpAsked) {
        // Changes a copy and registers it again under the same key, so the rule is relaxed for
        // this parse only and the shared static table keeps --in required.
        Tavlo::ParamConstraint entries = cmdArgs.GetConstraint(commandlineInKey);
        entries.required = false;
        cmdArgs.RegisterConstraint(commandlineInKey, entries);
    }

    // Holds pointers into the strings of checked.words, which must stay alive and unchanged until
    // the library has parsed them. Rebuilding the array is necessary because the gathered words
    // can differ from argv in number and order.
    std::vector<const char*> wordTexts;
    wordTexts.reserve(words.size());
    for (const std::string& word : words) {
        wordTexts.push_back(word.c_str());
    }
    cmdArgs.Parse(static_cast<int>(wordTexts.size()), wordTexts.data());
    return ReadOptions(cmdArgs);
}

std::string Commandline::BriefDescription() {
    std::stringstream text;
    text << "Unifold - Another C++ non-binary compiler" << '\n'
         << "Copyright (c) The Unifold authors" << '\n'
         << "v" << version << '\n'
         << "Please note that attempting to compile invalid C++ code will result in undefined "
            "behaviour. Kindly, verify your projects code integrity via any binary compiler.";
    return text.str();
}

void Commandline::RegisterOptions(Tavlo::CmdArgsInterface& cmdArgs) {
    // Each option is registered under its full key, and the abbreviation is tied to that key, so
    // later lookups need the key alone.
    for (const CommandlineOption& option : CommandlineOptionTable()) {
        cmdArgs.RegisterDescription(option.key, option.description);
        cmdArgs.RegisterConstraint(option.key, option.constraint);
        if (option.abbreviation != nullptr) {
            cmdArgs.RegisterAbbreviation(option.abbreviation, option.key);
        }
    }
}

std::vector<std::string> Commandline::OptionWords() {
    std::vector<std::string> words;
    // Each key is followed directly by its abbreviation if it has one: the result begins --in, -i,
    // --out, -o, --no-sourcemap and ends with --depfile, as the output form options are joined on
    // last.
    for (const CommandlineOption& option : CommandlineOptionTable()) {
        words.emplace_back(option.key);
        if (option.abbreviation != nullptr) {
            words.emplace_back(option.abbreviation);
        }
    }
    return words;
}

RunOptions Commandline::ReadOptions(const Tavlo::CmdArgsInterface& cmdArgs) {
    // Required options and those with default words are present after a successful parse.
    RunOptions options;
    for (const CommandlineOption& option : CommandlineOptionTable()) {
        // An absent option is skipped, which keeps the field's initial value from RunOptions and
        // avoids asking the library for a value it does not have. This is the usual case for
        // optional rows, and for --in when --version stands alone.
        if (cmdArgs.HasParam(option.key)) {
            option.read(options, cmdArgs[option.key]);
        }
    }
    return options;
}
