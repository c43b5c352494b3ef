/*
 * Runs the built tool once per row of a table and checks it from outside: status, both streams and
 * the names of the files it added. For each row the test writes the project tree into a scratch
 * directory, records the file names, runs the tool there and compares. Rows that name a merged
 * source go on to compile it and compare what the program prints. The constants and helpers the
 * table uses build the expected messages and must stay above it, since namespace-scope objects are
 * initialised in order of definition.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Command lines as users type them, right and wrong, over one small project of the usual shape
// (include/ + src/): each case names the exit status, what standard output shows, standard error
// byte for byte and the files the run writes. Where a run writes a merged pair, the pair is
// compiled and run, since a pair that lost an input or a define shows it only there.
namespace {

/// What standard output shows.
enum class Shown {
    Nothing,
    /// The help text and two line ends: an argument error.
    HelpForAnError,
    /// The help text and one line end: the answer to --help.
    HelpAsked,
    Version,
};

// Rows are filled by position, so a row that sets a late field must spell out those before it:
// SwitchTwice gives the written files, the source and the program output to reach headerStart.
struct CommandLineCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<std::string> arguments;
    // In the table 20, 22 and 23 go with the help text on standard output, 255 goes with an empty
    // one, and 0 covers merges, --help and --version.
    int status;
    Shown shown;
    std::string standardError;
    /// Every file the run adds, by '/'-separated name.
    std::set<std::string> written = {};
    /// When not empty: the merged source to build, and what the program then prints.
    std::string mergedSource = "";
    std::string programOutput = "";
    /// When not empty: how the merged header begins.
    std::string headerStart = "";
};

// Built so that a lost input or define can be seen. main.cpp prints Add(EXTRA, MORE) and both
// macros fall back to 0: a plain run prints 0, "EXTRA 1" with "MORE 2" prints 3. app.cpp needs a
// search directory to find config.h, where MORE is 7, so it prints 1 + 7 = 8. The #error sources
// break the build if an exclusion is ignored, and build/.keep makes build an existing directory
// for the --out rows.
const std::map<std::string, std::string> projectTree = {
    {"include/calc.h", "#pragma once\nint Add(int a, int b);\n"},
    {"src/add.cpp", "#include \"../include/calc.h\"\nint Add(int a, int b) { return a + b; }\n"},
    {"src/main.cpp", "#include <cstdio>\n"
                     "#include \"../include/calc.h\"\n"
                     "#ifndef EXTRA\n#define EXTRA 0\n#endif\n"
                     "#ifndef MORE\n#define MORE 0\n#endif\n"
                     "int main() { std::printf(\"%d\\n\", Add(EXTRA, MORE)); }\n"},
    {"src/sub.cc",
     "#include \"../include/calc.h\"\nint Sub(int a, int b) { return Add(a, -b); }\n"},
    {"src/app.cpp", "#include <cstdio>\n#include \"config.h\"\n#include \"calc.h\"\n"
                    "int main() { std::printf(\"%d\\n\", Add(1, MORE)); }\n"},
    {"vendor/config.h", "#pragma once\n#define MORE 7\n"},
    {"src/broken.cpp", "#error \"never merged\"\n"},
    {"src/old.cpp", "#error \"never merged either\"\n"},
    {"src/bad.cpp", "#include <cstdio>\n\n#include \"../include/missing.h\"\n"},
    {"README.md", "# calc\n"},
    {"build/.keep", ""},
};

// The files written when --out is not given.
const std::set<std::string> pair = {"out.h", "out.cpp"};
const std::string parameterError = "Parameter error: ";
const std::string fatal = "[Module: Main] Fatal error: '";

// Repeats the word whole and as typed: --out=out/x is not split at the equals sign, and -q stays
// -q.
std::string Unknown(const std::string& word) {
    return parameterError + "Unknown parameter " + word + ".\n";
}

// Takes the long key even where the row types the abbreviation: a bare -D is reported as --define.
std::string Missing(const std::string& key) {
    return parameterError + "Missing value for parameter " + key + ".\n";
}

// A key counts as repeated across its spellings, so "-o a --out b" is reported for --out.
std::string Twice(const std::string& key) {
    return parameterError + "Parameter " + key + " given more than once.\n";
}

// Takes the name as the message shows it, which differs from the typed one for a line break: that
// appears as a backslash and an n, so the error stays on one line. A quote or a backslash in the
// name appears unchanged.
std::string InvalidOutputName(const std::string& shown) {
    return fatal + "Invalid output name: " + shown + "'\n";
}

// Expects the same escaped line break, so a define of two lines still gives one warning line. The
// run goes on and merges without that define.
std::string SkippedDefine(const std::string& shown) {
    return "[Module: Main] [Warning]: Skipping define '" + shown + "': not a macro definition\n";
}

// The key appears three times: in quotes, after Path and in the note. It is the path from the run
// directory with ./ in front and .. resolved: ../include/missing.h included from src/bad.cpp is
// expected as ./include/missing.h.
std::string LoadFailure(const std::string& key, const std::string& reason, const std::string& why,
                        const std::string& origin) {
    return fatal + "[Module: FileDictionary] Failed to load file: '" + key + "': " + reason +
           " Path: " + key + "'\n[Module: Main] Note: " + key + ": " + why + " (" + origin + ")\n";
}

const std::string cannotOpen = "Fail! Unable to open ifilestream!";

using Args = std::vector<std::string>;

// A row that leaves out the written files expects the run to add none. Accepted defines head the
// merged header, followed by a blank line: with "1X 2" and "EXTRA 4" the first is skipped, the
// header begins with #define EXTRA 4, and the program prints 4 + 0 = 4.
const std::vector<CommandLineCase> commandLineCases = {
    // Options the tool does not have end the run before anything is read.
    {"MistypedSwitch",
     {"--in", "src/main.cpp", "src/add.cpp", "--strip-coments"},
     20,
     Shown::HelpForAnError,
     Unknown("--strip-coments")},
    {"MistypedLayoutSwitch",
     {"-i", "src/main.cpp", "src/add.cpp", "--inline-include"},
     20,
     Shown::HelpForAnError,
     Unknown("--inline-include")},
    {"LayoutSwitchTwice",
     {"-i", "src/main.cpp", "src/add.cpp", "--inline-includes", "--inline-includes"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"MistypedValueOption",
     {"--ouput", "out/x", "--in", "src/main.cpp"},
     20,
     Shown::HelpForAnError,
     Unknown("--ouput")},
    {"KeyJoinedToItsValue",
     {"--in", "src/main.cpp", "--out=out/x"},
     20,
     Shown::HelpForAnError,
     Unknown("--out=out/x")},
    {"UnregisteredAbbreviation",
     {"-q", "--in", "src/main.cpp"},
     20,
     Shown::HelpForAnError,
     Unknown("-q")},
    {"UnregisteredAbbreviationWhereAValueGoes",
     {"--in", "src/main.cpp", "-D", "-q"},
     20,
     Shown::HelpForAnError,
     Unknown("-q")},
    {"HelpAnswersAnyCommandLine", {"--strip-coments", "-o", "--help"}, 0, Shown::HelpAsked, ""},
    // Options without their value.
    {"OutWithoutValue",
     {"--in", "src/main.cpp", "-o"},
     22,
     Shown::HelpForAnError,
     Missing("--out")},
    {"OutWithTheEmptyWord",
     {"--in", "src/main.cpp", "--out", ""},
     22,
     Shown::HelpForAnError,
     Missing("--out")},
    {"InWithoutFiles", {"--in"}, 22, Shown::HelpForAnError, Missing("--in")},
    {"InEndedByTheNextOption", {"--in", "--verbose"}, 22, Shown::HelpForAnError, Missing("--in")},
    {"DefineWithoutValue",
     {"--in", "src/main.cpp", "-D"},
     22,
     Shown::HelpForAnError,
     Missing("--define")},
    {"ExcludeWithoutValue",
     {"-X", "--in", "src/main.cpp"},
     22,
     Shown::HelpForAnError,
     Missing("--exclude")},
    {"HeaderTypesWithoutValue",
     {"--in", "src/main.cpp", "--filetypes-header"},
     22,
     Shown::HelpForAnError,
     Missing("--filetypes-header")},
    {"SourceTypesWithoutValue",
     {"--filetypes-source", "--in", "src/main.cpp"},
     22,
     Shown::HelpForAnError,
     Missing("--filetypes-source")},
    {"SearchDirectoryWithoutValue",
     {"-i", "src/app.cpp", "-I"},
     22,
     Shown::HelpForAnError,
     Missing("--include-dir")},
    {"LicenceWithoutValue",
     {"--in", "src/main.cpp", "-L"},
     22,
     Shown::HelpForAnError,
     Missing("--license-file")},
    {"NoInAtAllStaysTheLibrarysError",
     {"--verbose"},
     23,
     Shown::HelpForAnError,
     parameterError + "Missing required parameter --in.\n--in   => A list of all files to be "
                      "compiled. #inlcuded Headers will be added automatically.\n"},
    // Repeated options: lists gather, single values are refused, switches do not care.
    {"InTwice",
     {"--in", "src/main.cpp", "--in", "src/add.cpp"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"AbbreviationThenKey",
     {"-i", "src/main.cpp", "--in", "src/add.cpp"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"DefinesTwice",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "EXTRA 1", "-D", "MORE 2"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "3\n",
     "#define EXTRA 1\n#define MORE 2\n\n#pragma once\n"},
    {"ExcludeTwice",
     {"-i", "src/main.cpp", "src/add.cpp", "src/broken.cpp", "src/old.cpp", "-X", "src/broken.cpp",
      "--exclude", "src/old.cpp"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"SourceTypesTwice",
     {"-i", "src/main.cpp", "src/add.cpp", "src/sub.cc", "--filetypes-source", "cpp",
      "--filetypes-source", "cc"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"SearchDirectoriesTwice",
     {"-i", "src/app.cpp", "src/add.cpp", "-I", "include", "--include-dir", "vendor"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "8\n"},
    {"OutTwice",
     {"-i", "src/main.cpp", "-o", "a", "--out", "b"},
     20,
     Shown::HelpForAnError,
     Twice("--out")},
    {"LicenceTwice",
     {"-i", "src/main.cpp", "-L", "README.md", "-L", "README.md"},
     20,
     Shown::HelpForAnError,
     Twice("--license-file")},
    {"SwitchTwice",
     {"-i", "src/main.cpp", "src/add.cpp", "--no-sourcemap", "--no-sourcemap"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n",
     "#pragma once\n#pragma once\nint Add(int a, int b);\n"},
    // --version needs no entry file.
    {"VersionAlone", {"--version"}, 0, Shown::Version, ""},
    {"VersionAbbreviationAlone", {"-v"}, 0, Shown::Version, ""},
    {"VersionWithMissingEntry", {"-v", "--in", "gone.cpp"}, 0, Shown::Version, ""},
    {"HelpWinsOverVersion", {"--version", "--help"}, 0, Shown::HelpAsked, ""},
    {"VersionWithAnUnknownOption",
     {"--version", "--bogus"},
     20,
     Shown::HelpForAnError,
     Unknown("--bogus")},
    // Output names that cannot name the pair.
    {"OutWithADoubleQuote",
     {"-i", "src/main.cpp", "-o", "my\"app"},
     255,
     Shown::Nothing,
     InvalidOutputName("my\"app")},
    {"OutEndingInASlash",
     {"-i", "src/main.cpp", "-o", "gen/"},
     255,
     Shown::Nothing,
     InvalidOutputName("gen/")},
    {"OutNamingADirectory",
     {"-i", "src/main.cpp", "-o", "build"},
     255,
     Shown::Nothing,
     InvalidOutputName("build")},
    {"OutWithABackslash",
     {"-i", "src/main.cpp", "-o", "gen\\app"},
     255,
     Shown::Nothing,
     InvalidOutputName("gen\\app")},
    {"OutWithALineBreak",
     {"-i", "src/main.cpp", "-o", "my\napp"},
     255,
     Shown::Nothing,
     InvalidOutputName("my\\napp")},
    {"OutIntoADirectory",
     {"-i", "src/main.cpp", "src/add.cpp", "-o", "build/calc"},
     0,
     Shown::Nothing,
     "",
     {"build/calc.h", "build/calc.cpp"},
     "build/calc.cpp",
     "0\n"},
    // Defines that are no macro definition are skipped; the blank line after the defines stays.
    {"EmptyDefine",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", ""},
     0,
     Shown::Nothing,
     SkippedDefine(""),
     pair,
     "out.cpp",
     "0\n",
     "\n#pragma once\n"},
    {"DefineWithALineBreak",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "EXTRA 1\n#include </etc/passwd>"},
     0,
     Shown::Nothing,
     SkippedDefine("EXTRA 1\\n#include </etc/passwd>"),
     pair,
     "out.cpp",
     "0\n",
     "\n#pragma once\n"},
    {"DefineWithANumberForAName",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "1X 2", "EXTRA 4"},
     0,
     Shown::Nothing,
     SkippedDefine("1X 2"),
     pair,
     "out.cpp",
     "4\n",
     "#define EXTRA 4\n\n"},
    {"DefineInCompilerSpellingStaysAValueWord",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "-DEXTRA=1"},
     0,
     Shown::Nothing,
     SkippedDefine("-DEXTRA=1"),
     pair,
     "out.cpp",
     "0\n"},
    {"DefineOfANumberKeepsItsWarning",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "-5"},
     0,
     Shown::Nothing,
     "[Module: Main] [Warning]: Unable to register macro 'IntValue: -5'. (not identified as "
     "string)\n",
     pair,
     "out.cpp",
     "0\n"},
    {"FunctionLikeDefines",
     {"-i", "src/main.cpp", "src/add.cpp", "-D", "TWICE(x) ((x) * 2)", "MORE TWICE(3)"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "6\n",
     "#define TWICE(x) ((x) * 2)\n#define MORE TWICE(3)\n\n"},
    // Extension words with a dot.
    {"SourceTypeWithADot",
     {"-i", "src/main.cpp", "src/add.cpp", "src/sub.cc", "--filetypes-source", ".cpp", ".cc"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"HeaderTypeWithADot",
     {"-i", "src/main.cpp", "src/add.cpp", "--filetypes-header", ".h"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    // A file that cannot be loaded: which one, why, and who asked for it.
    {"MissingEntry",
     {"-i", "src/main.cpp", "src/gone.cpp"},
     255,
     Shown::Nothing,
     LoadFailure("./src/gone.cpp", cannotOpen, "No such file or directory", "an --in entry")},
    {"MissingInclude",
     {"-i", "src/main.cpp", "src/bad.cpp"},
     255,
     Shown::Nothing,
     LoadFailure("./include/missing.h", cannotOpen, "No such file or directory",
                 "included by ./src/bad.cpp:3")},
    {"EntryOfNoKnownType",
     {"-i", "README.md"},
     255,
     Shown::Nothing,
     LoadFailure("./README.md", "Fail! File extension unknown #1!",
                 "unknown file extension (see --filetypes-header and --filetypes-source)",
                 "an --in entry")},
    {"SourceTypesWithoutTheEntrysType",
     {"-i", "src/sub.cc", "--filetypes-source", "cpp"},
     255,
     Shown::Nothing,
     LoadFailure("./src/sub.cc", "Fail! File extension unknown #1!",
                 "unknown file extension (see --filetypes-header and --filetypes-source)",
                 "an --in entry")},
    // Right before, and still right.
    {"PlainRun",
     {"-i", "src/main.cpp", "src/add.cpp"},
     0,
     Shown::Nothing,
     "",
     pair,
     "out.cpp",
     "0\n"},
    {"TwoWordsForOutStayATypeMismatch",
     {"-i", "src/main.cpp", "-o", "a", "b"},
     22,
     Shown::HelpForAnError,
     parameterError + "Cannot convert parameter --out to type STRING. You supplied type: LIST.\n"
                      "--out   => The name of the compile result files. They will get postfixed "
                      "with .h and .cpp.\n"},
};

/// Regular files below root by '/'-separated relative name.
std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // The '/' form matches the names in the table on any platform, and the path is made
            // relative because the table knows nothing of the scratch directory.
            names.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    return names;
}

/// The help text as --help prints it, without its line end.
const std::string& HelpText() {
    // Filled by the first caller and kept for the rest of the process, so the tool is not asked
    // for its help again for each row. Rewording the help needs no change here, except in the rows
    // that quote a parameter's description.
    static const std::string help = [] {
        const ScratchDirectory scratch("unifold-help");
        std::string text =
            RunProcess({BinaryUnderTest().string(), "--help"}, scratch.Path()).standardOutput;
        // The check guards pop_back, which is undefined on an empty string: a tool that printed
        // nothing gives an empty help text, and the rows then fail by comparison.
        if (!text.empty()) {
            text.pop_back();
        }
        return text;
    }();
    return help;
}

std::string ExpectedOutput(const Shown shown) {
    switch (shown) {
    case Shown::Nothing:
        return "";
    case Shown::HelpForAnError:
        return HelpText() + "\n\n";
    case Shown::HelpAsked:
        return HelpText() + "\n";
    case Shown::Version:
        // Has to follow the tool's version text; the version rows compare with it byte for byte.
        return "0.51a\n";
    }
    return "";
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, EndsAsTypedWithExactlyTheseOutputs) {
    const CommandLineCase& c = GetParam();
    const ScratchDirectory scratch("unifold-command-line");
    const fs::path& root = scratch.Path();
    for (const auto& [name, bytes] : projectTree) {
        // An output stream does not create directories. For a name at the top, such as README.md,
        // the parent is the root itself and the call does nothing.
        fs::create_directories((root / name).parent_path());
        // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end
        // of the statement, so the tool finds complete files; the empty text still creates
        // build/.keep.
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // Taken after the inputs are written, so that they do not count as files the run added.
    const std::set<std::string> before = FilesBelow(root);

    std::vector<std::string> words{BinaryUnderTest().string()};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    // Runs with the project root as working directory, which the relative paths in the rows depend
    // on.
    const ProcessResult result = RunProcess(words, root);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.standardOutput, ExpectedOutput(c.shown));
    EXPECT_EQ(result.standardError, c.standardError);

    std::set<std::string> added;
    for (const std::string& name : FilesBelow(root)) {
        if (before.count(name) == 0) {
            added.insert(name);
        }
    }
    EXPECT_EQ(added, c.written);
    if (!c.headerStart.empty()) {
        // Reads out.h by its fixed name, so a row with its own --out cannot use headerStart.
        const std::string header = ReadFileBytes(root / "out.h");
        // Only the start is compared. substr stops at the end of a shorter header, which then
        // fails as a difference and not as an exception.
        EXPECT_EQ(header.substr(0, c.headerStart.size()), c.headerStart);
    }
    if (c.mergedSource.empty()) {
        return;
    }
    // Comes after the file comparison, because program would otherwise count as an added file. The
    // merged source is the only one given to g++, so a definition lost in the merge shows as an
    // undefined reference when linking.
    const ProcessResult build =
        RunProcess({"g++", "-std=c++17", "-o", "program", c.mergedSource}, root);
    ASSERT_EQ(build.status, 0) << build.standardError;
    // A lost define gets this far, since the macros in main.cpp have fallbacks: DefinesTwice
    // without "MORE 2" would print 1 where 3 is expected.
    EXPECT_EQ(RunProcess({"./program"}, root).standardOutput, c.programOutput);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(commandLineCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

} // namespace
