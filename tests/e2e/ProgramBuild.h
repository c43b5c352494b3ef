#pragma once

#include "ProcessRunner.h"

#include <filesystem>
#include <string>
#include <vector>

/// The C++ compiler the tests build programs with, searched on PATH.
inline constexpr const char* testCompiler = "c++";

/// The status of a build whose compiler cannot be started.
inline constexpr int compilerCannotStart = 127;

/// Builds `program` in `directory` from `arguments` (flags and sources) as C++17 and runs it
/// there with no arguments. When the build fails, its own result is returned instead.
ProcessResult CompileAndRun(const std::vector<std::string>& arguments,
                            const std::filesystem::path& directory, const std::string& program);
