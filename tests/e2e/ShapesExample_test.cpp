/*
 * Checks that merging keeps a program's behaviour: the shapes example is built once from its
 * separate sources, then once from each merged variant, and the printed output must be equal. The
 * example is copied to a scratch directory first, so builds and merges do not touch the original.
 * The normal build runs first because it supplies the expected output and shows whether a compiler
 * can be started.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"
#include "ProgramBuild.h"

namespace fs = std::filesystem;

namespace {

fs::path ShapesSources() {
    return (fs::path(UNIFOLD_CASES_DIR) / ".." / ".." / ".." / "examples" / "shapes")
        .lexically_normal();
}

TEST(ShapesExample, MergedPairPrintsTheSameAsTheExampleBuiltNormally) {
    const ScratchDirectory work("shapes");
    fs::copy(ShapesSources(), work.Path() / "shapes", fs::copy_options::recursive);
    const std::vector<std::string> sources{"shapes/main.cpp", "shapes/geometry/Circle.cpp",
                                           "shapes/geometry/Square.cpp"};

    const ProcessResult normal = CompileAndRun(sources, work.Path(), "normal-app");
    if (normal.status == compilerCannotStart) {
        GTEST_SKIP() << "no C++ compiler (" << testCompiler << ") to run";
    }
    ASSERT_EQ(0, normal.status) << normal.standardError;
    // Two empty outputs would compare equal and prove nothing.
    ASSERT_FALSE(normal.standardOutput.empty());

    // Each way of merging must keep the program's meaning.
    const std::vector<std::vector<std::string>> variants{
        {}, {"--no-sourcemap"}, {"--strip-comments"}, {"--minify"}};
    for (const std::vector<std::string>& options : variants) {
        std::string label = "merged";
        for (const std::string& option : options) {
            // The label also names the output: `--minify` gives merged--minify.cpp and
            // merged--minify-app, so the variants do not overwrite each other.
            label += option;
        }
        SCOPED_TRACE(label);
        std::vector<std::string> words{BinaryUnderTest().string(), "--in"};
        words.insert(words.end(), sources.begin(), sources.end());
        words.insert(words.end(), {"-o", label});
        words.insert(words.end(), options.begin(), options.end());
        const ProcessResult merge = RunProcess(words, work.Path());
        ASSERT_EQ(0, merge.status) << merge.standardError;

        const ProcessResult merged = CompileAndRun({label + ".cpp"}, work.Path(), label + "-app");
        ASSERT_EQ(0, merged.status) << merged.standardError;
        EXPECT_EQ(normal.standardOutput, merged.standardOutput);
    }
}

} // namespace
