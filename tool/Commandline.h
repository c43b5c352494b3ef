#pragma once

#include "../library/Tavlo.h"

/// Holder of the tool's one argument interface: its option set, its registration and its parse.
class Commandline {
public:
    /// Registers the brief description, the library flags and the 17 options, then parses argv.
    /// The library ends the process itself for --help and for every constraint violation.
    static void Init(int argc, const char* const* argv);

    /// The parsed interface every stage reads options from.
    static Tavlo::CmdArgsInterface& Get();

    /// The version text, shown in the brief description and printed by --version.
    static const char* const version;

private:
    static std::string BriefDescription();
    static void RegisterOptions();

    static Tavlo::CmdArgsInterface cmdArgs;
};
