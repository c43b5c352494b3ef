#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRunner.h"

/// Everything one run of the tool must do.
struct ExpectedRun {
    /// The argument words after the program name.
    std::vector<std::string> arguments;
    /// The exit status as a shell sees it.
    int status = 0;
    std::string standardOutput;
    std::string standardError;
    /// The files the run writes, with their exact bytes.
    Files written;
};

/// Runs the tool under test in `runDirectory`, which holds the input files `inputs`, and checks
/// the status, both streams and the files: every expected file written with its bytes, every input
/// kept as it was, and no other file left behind. Returns the run's result.
ProcessResult ExpectRun(const std::filesystem::path& runDirectory, const Files& inputs,
                        const ExpectedRun& expected);
