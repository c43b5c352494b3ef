/*
 * Builds a test program with one RunProcess call and starts it by its path with a second, which a
 * failed build never reaches.
 */
#include "ProgramBuild.h"

ProcessResult CompileAndRun(const std::vector<std::string>& arguments,
                            const std::filesystem::path& directory, const std::string& program) {
    std::vector<std::string> words{testCompiler, "-std=c++17", "-o", program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const ProcessResult build = RunProcess(words, directory);
    if (build.status != 0) {
        return build;
    }
    return RunProcess({(directory / program).string()}, directory);
}
