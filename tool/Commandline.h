#pragma once

#include <string>
#include <vector>

#include "../library/Tavlo.h"

#include "RunOptions.h"

/// The tool's one argument interface: its option table, its registration and its parse.
class Commandline {
public:
    /// Registers the brief description, the library flags and every option of the table, checks
    /// argv by the tool's rules (unknown, value-less and repeated options), parses it and reads all
    /// options into one value. A breach of the rules ends the process here; the library ends it
    /// itself for --help and for every constraint violation.
    static RunOptions Parse(int argc, const char* const* argv);

    /// Every option key and abbreviation of the table, in table order: the words a user can type
    /// to name an option (besides the library's --help).
    static std::vector<std::string> OptionWords();

    /// The version text, shown in the brief description and printed by --version.
    static const char* const version;

private:
    static std::string BriefDescription();
    static void RegisterOptions(Tavlo::CmdArgsInterface& cmdArgs);
    static RunOptions ReadOptions(const Tavlo::CmdArgsInterface& cmdArgs);
};
