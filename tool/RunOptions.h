#pragma once

#include <optional>
#include <string>
#include <vector>

/// One word of a list option, as the command line gave it.
struct ListWord {
    /// The word itself; for a word read as a number, the argument library's text form of it.
    std::string text;
    /// False for a word read as a number, which no stage takes as a name.
    bool isString = true;
};

/// Everything the command line asks of one run, read once right after parsing. One field per
/// option; a switch is true when given.
struct RunOptions {
    std::vector<ListWord> in;
    std::string out;
    bool noSourcemap = false;
    bool justSource = false;
    bool justHeader = false;
    bool toStdout = false;
    bool version = false;
    bool verbose = false;
    /// Empty when --define is absent; given, even with no word that defines anything, it still
    /// asks for the blank line after the defines.
    std::optional<std::vector<ListWord>> define;
    std::vector<ListWord> filetypesHeader;
    std::vector<ListWord> filetypesSource;
    std::vector<ListWord> exclude;
    /// The search directories for includes, in the order given.
    std::vector<ListWord> includeDir;
    bool minify = false;
    bool loc = false;
    bool dryrun = false;
    bool stripComments = false;
    /// Empty when --license-file is absent; the empty word names the empty path.
    std::optional<std::string> licenseFile;
    bool inlineIncludes = false;
    /// Empty when --jobs is absent.
    std::optional<long long> jobs;
    bool singleHeader = false;
    /// Empty when --implementation-macro is absent.
    std::optional<std::string> implementationMacro;
    bool lineDirectives = false;
    /// Empty when --depfile is absent.
    std::optional<std::string> depfile;
};
