/*
 * Merges each sample project once, then builds and runs both the original sources and the merged
 * source in each listed language and compares what they print. The unmerged program serves as the
 * reference, so no expected output is stored. The merged header is also compiled alone. Everything
 * happens in a scratch copy of the project, where the merge must succeed before anything is
 * compiled.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Projects whose meaning the default layout changes, merged with --inline-includes: the merged
// program must print what the program built from the unmerged sources prints, in every language
// the project is written in, and the merged header must compile on its own.
namespace {

// Status taken to mean that the compiler could not be started, as opposed to a compile error; 127
// is also what shells return for a command not found.
const int cannotStart = 127;

struct Language {
    const char* compiler;
    const char* name;
    const char* standard;
};

const Language c{"gcc", "c", "-std=c99"};
const Language cxx{"g++", "c++", "-std=c++17"};

// The entries are used twice: as the files given to --in and as the sources of the unmerged build.
// They must therefore link into a complete program by themselves.
struct ProjectCase {
    const char* project;
    std::vector<std::string> entries;
    /// Options before --in, such as extra header extensions.
    std::vector<std::string> options;
    std::vector<Language> languages;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the project name for a
// parameter instead of its raw bytes.
void PrintTo(const ProjectCase& project, std::ostream* stream) {
    *stream << project.project;
}

fs::path ProjectsDir() {
    return (fs::path(UNIFOLD_CASES_DIR) / ".." / "inline_projects").lexically_normal();
}

// Returns the compiler's result if the build fails, otherwise the program's, so a caller sees
// either the diagnostics or the output in one ProcessResult. With -Werror a mere warning counts as
// a failed build.
ProcessResult CompileAndRun(const Language& language, const std::vector<std::string>& sources,
                            const fs::path& directory, const std::string& program) {
    std::vector<std::string> words{language.compiler, "-x",    language.name,
                                   language.standard, "-Wall", "-Wextra",
                                   "-Werror",         "-o",    program};
    // The sources must come after -x, which affects only the files that follow it.
    words.insert(words.end(), sources.begin(), sources.end());
    const ProcessResult build = RunProcess(words, directory);
    if (build.status != 0) {
        return build;
    }
    return RunProcess({(directory / program).string()}, directory);
}

class InlineIncludesProgram : public testing::TestWithParam<ProjectCase> {};

TEST_P(InlineIncludesProgram, PrintsWhatTheUnmergedProgramPrints) {
    const ProjectCase& project = GetParam();
    const ScratchDirectory work(project.project);
    fs::copy(ProjectsDir() / project.project, work.Path(), fs::copy_options::recursive);

    std::vector<std::string> words{BinaryUnderTest().string(), "--inline-includes"};
    words.insert(words.end(), project.options.begin(), project.options.end());
    words.push_back("--in");
    words.insert(words.end(), project.entries.begin(), project.entries.end());
    words.insert(words.end(), {"-o", "merged"});
    const ProcessResult merge = RunProcess(words, work.Path());
    ASSERT_EQ(0, merge.status) << merge.standardError;
    EXPECT_EQ("", merge.standardError);

    for (const Language& language : project.languages) {
        SCOPED_TRACE(language.name);
        const ProcessResult normal =
            CompileAndRun(language, project.entries, work.Path(), "normal");
        // Skipping leaves the whole test, so the languages after this one are not tried either.
        if (normal.status == cannotStart) {
            GTEST_SKIP() << "no compiler (" << language.compiler << ") to run";
        }
        ASSERT_EQ(0, normal.status) << normal.standardError;
        // Without this, two programs that print nothing would compare as equal and prove nothing.
        ASSERT_FALSE(normal.standardOutput.empty());

        const ProcessResult merged =
            CompileAndRun(language, {"merged.cpp"}, work.Path(), "merged-program");
        ASSERT_EQ(0, merged.status) << merged.standardError;
        EXPECT_EQ(normal.standardOutput, merged.standardOutput);

        // Compiles an empty input with the header forced in front, so the header has to supply
        // every declaration it uses. -fsyntax-only leaves no object file, and -x is needed because
        // /dev/null has no extension to tell the language.
        const ProcessResult header =
            RunProcess({language.compiler, "-x", language.name, language.standard, "-Wall",
                        "-Werror", "-fsyntax-only", "-include", "merged.h", "/dev/null"},
                       work.Path());
        EXPECT_EQ(0, header.status) << header.standardError;
    }
}

// The name becomes part of the test name, so a project directory may use only letters, digits and
// underscores and may appear once in the list.
std::string ProjectNameOf(const testing::TestParamInfo<ProjectCase>& info) {
    return info.param.project;
}

INSTANTIATE_TEST_SUITE_P(
    Projects, InlineIncludesProgram,
    testing::Values(
        ProjectCase{"declaration_before_include", {"src/main.c", "src/state.c"}, {}, {c, cxx}},
        ProjectCase{"configuration_before_include", {"lib/codec.c", "src/main.c"}, {}, {c, cxx}},
        ProjectCase{"repeated_x_macro_file",
                    {"main.c", "palette.c"},
                    {"--filetypes-header", "h", "def"},
                    {c, cxx}},
        ProjectCase{"include_inside_function", {"main.c", "vm.c"}, {}, {c, cxx}},
        ProjectCase{"source_included_by_header", {"tests/parse_test.c"}, {}, {c, cxx}},
        ProjectCase{"once_header_first_in_an_untaken_branch", {"main.c"}, {}, {c, cxx}},
        ProjectCase{"guarded_and_identical_headers", {"main.cpp", "shapes.cpp"}, {}, {cxx}}),
    ProjectNameOf);

} // namespace
