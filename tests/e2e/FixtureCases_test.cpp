#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectedRun.h"
#include "ProcessRunner.h"
#include "ProgramBuild.h"

namespace fs = std::filesystem;

// One folder per behaviour under the cases directory:
//   args          the argument words after the program name, one per line
//   tree/         the input tree the run starts in (optional)
//   status        the exit status as a shell sees it
//   stdout        expected standard output, byte for byte (absent: empty)
//   stderr        expected standard error (absent: empty)
//   interleaved   optional: both streams of a second run in one, in the order they were written
//   files/        every file the run must write, with its exact bytes; any other new or changed
//                 file fails the case
//   program       optional: the compiler arguments (one per line) that build the program from
//                 tree/; the merged out.cpp, built with the same flags (the words starting with
//                 '-'), must like it run with status 0 and print the same
// Cases whose input must be built by code are in HostileInput_test.cpp; both go through
// ExpectRun.
namespace {

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(UNIFOLD_CASES_DIR)) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The case's input tree, when it has one, copied into a fresh run directory.
void CopyTree(const fs::path& tree, const fs::path& runDirectory) {
    if (fs::exists(tree)) {
        fs::copy(tree, runDirectory, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
}

// Builds and runs the program from the input tree and from the merged source the run wrote.
void ExpectMergedProgramToBehaveTheSame(const std::vector<std::string>& arguments,
                                        const fs::path& runDirectory) {
    const ScratchDirectory build("program");
    CopyTree(runDirectory, build.Path());
    std::vector<std::string> mergedArguments;
    for (const std::string& word : arguments) {
        if (word.rfind('-', 0) == 0) {
            mergedArguments.push_back(word);
        }
    }
    mergedArguments.push_back("out.cpp");

    const ProcessResult unmerged = CompileAndRun(arguments, build.Path(), "unmerged-program");
    if (unmerged.status == compilerCannotStart) {
        GTEST_SKIP() << "no C++ compiler (" << testCompiler << ") to build the program";
    }
    ASSERT_EQ(0, unmerged.status) << "program from tree/: " << unmerged.standardError;
    const ProcessResult merged = CompileAndRun(mergedArguments, build.Path(), "merged-program");
    EXPECT_EQ(0, merged.status) << "program from out.cpp: " << merged.standardError;
    EXPECT_EQ(unmerged.standardOutput, merged.standardOutput) << "program from out.cpp";
}

class FixtureCase : public testing::TestWithParam<std::string> {};

TEST_P(FixtureCase, MatchesExpectedOutputsAndFiles) {
    const fs::path folder = fs::path(UNIFOLD_CASES_DIR) / GetParam();
    const ScratchDirectory run(GetParam());
    const fs::path tree = folder / "tree";
    CopyTree(tree, run.Path());

    ExpectedRun expected;
    expected.arguments = SplitLines(ReadFileBytes(folder / "args"));
    expected.status = std::stoi(ReadFileBytes(folder / "status"));
    expected.standardOutput = ReadFileBytes(folder / "stdout");
    expected.standardError = ReadFileBytes(folder / "stderr");
    expected.written = RegularFiles(folder / "files");
    ExpectRun(run.Path(), RegularFiles(tree), expected);

    if (fs::exists(folder / "interleaved")) {
        const ScratchDirectory rerun(GetParam());
        CopyTree(tree, rerun.Path());
        std::vector<std::string> words{BinaryUnderTest().string()};
        words.insert(words.end(), expected.arguments.begin(), expected.arguments.end());
        EXPECT_EQ(ReadFileBytes(folder / "interleaved"),
                  RunProcess(words, rerun.Path(), StreamCapture::Joined).standardOutput)
            << "streams joined";
    }
    if (fs::exists(folder / "program")) {
        ExpectMergedProgramToBehaveTheSame(SplitLines(ReadFileBytes(folder / "program")),
                                           run.Path());
    }
}

std::string TestNameOf(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixtureCase, testing::ValuesIn(CaseNames()), TestNameOf);

} // namespace
