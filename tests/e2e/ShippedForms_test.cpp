/*
 * Merges a small library with the options used for shipping and hands the result to the tools that
 * consume it. The fixtures start from ShapesProject; RunUnifold merges them in a scratch
 * directory. The compiler then has to report an error at its place in the unmerged file, or build
 * two translation units around a single header. For the depfile, Make and Ninja have to see each
 * file that ReadFiles lists as an input of the merge, and a name that cannot be written there ends
 * the run. A tool that cannot be started skips its test.
 */
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// The forms a merge is shipped and built in, checked with the tools that read them: a compiler
// for #line and the single header, Make and Ninja for the depfile.
namespace {

const char* const compiler = "c++";
const int cannotStart = 127;

// A library in include/ + src/ as real projects lay it out: comment lines, a type declared
// before an include, a configuration macro before the header that reads it.
const std::map<std::string, std::string>& ShapesProject() {
    // Shared by the tests and built once; a test that changes the project works on a copy.
    static const std::map<std::string, std::string> project = {
        {"include/lib/Config.h", "#pragma once\n"
                                 "// Configuration.\n"
                                 "#define LIB_LEVEL 2\n"},
        {"include/lib/Area.h", "#pragma once\n"
                               "// Area of a shape.\n"
                               "int Area(int sides);\n"},
        {"include/lib/Shape.h", "#pragma once\n"
                                "/* Shapes\n"
                                "   of the library. */\n"
                                "#include \"Config.h\"\n"
                                "struct Shape;\n"
                                "#include \"Area.h\"\n"
                                "struct Shape {\n"
                                "    int sides = LIB_LEVEL;\n"
                                "};\n"},
        {"src/Shape.cpp", "#include \"../include/lib/Shape.h\"\n"
                          "\n"
                          "// Area, roughly.\n"
                          "int Area(int sides) {\n"
                          "    return sides * 2;\n"
                          "}\n"},
        {"src/main.cpp", "#include <cstdio>\n"
                         "#include \"../include/lib/Shape.h\"\n"
                         "/* The program. */\n"
                         "int main() {\n"
                         "    Shape shape;\n"
                         "    std::printf(\"%d\\n\", Area(shape.sides));\n"
                         "}\n"},
    };
    return project;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteProject(const fs::path& root, const std::map<std::string, std::string>& project) {
    for (const auto& [name, bytes] : project) {
        WriteFile(root / name, bytes);
    }
}

/// The text with `inserted` (and a line break) put before its 1-based line.
std::string WithLineBefore(const std::string& text, const std::size_t line,
                           const std::string& inserted) {
    std::size_t at = 0;
    for (std::size_t current = 1; current < line; ++current) {
        at = text.find('\n', at) + 1;
    }
    return text.substr(0, at) + inserted + "\n" + text.substr(at);
}

ProcessResult RunUnifold(const std::vector<std::string>& arguments, const fs::path& directory) {
    std::vector<std::string> words{BinaryUnderTest().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProcess(words, directory);
}

TEST(LineDirectives, CompilerNamesTheOriginalFileAndLineOfAnError) {
    // The place where a line that cannot compile is inserted; afterwards the error stands on
    // exactly this line of the file.
    struct Case {
        std::string file;
        std::size_t line;
    };
    // Each chosen line comes after lines that the merge removes (culled includes, comment-only
    // lines under --strip-comments), so a wrong count would name another line.
    const std::vector<Case> cases = {
        {"include/lib/Shape.h", 7}, {"include/lib/Area.h", 3}, {"include/lib/Config.h", 3},
        {"src/Shape.cpp", 4},       {"src/main.cpp", 4},       {"src/main.cpp", 8},
    };
    // The include-in-place layout resumes a file's text after each include it expands.
    const std::vector<std::vector<std::string>> variants = {
        {}, {"--strip-comments"}, {"--inline-includes"}, {"--inline-includes", "--strip-comments"}};
    for (const std::vector<std::string>& options : variants) {
        for (const Case& c : cases) {
            std::string label = c.file + ":" + std::to_string(c.line);
            for (const std::string& option : options) {
                label += " " + option;
            }
            SCOPED_TRACE(label);
            const ScratchDirectory work("line-directives");
            std::map<std::string, std::string> project = ShapesProject();
            // The error is put in before the merge, so the line numbers the compiler reports have
            // to come from the #line directives and not from out.cpp.
            project[c.file] =
                WithLineBefore(project[c.file], c.line, "int broken = undeclared_on_purpose;");
            WriteProject(work.Path(), project);

            std::vector<std::string> arguments{"--in", "src/main.cpp", "src/Shape.cpp",
                                               "--line-directives"};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const ProcessResult merge = RunUnifold(arguments, work.Path());
            ASSERT_EQ(merge.status, 0) << merge.standardError;

            // -fsyntax-only stops after checking the source, as no object file is needed to get
            // the error message.
            const ProcessResult build =
                RunProcess({compiler, "-std=c++17", "-fsyntax-only", "out.cpp"}, work.Path());
            if (build.status == cannotStart) {
                GTEST_SKIP() << "no C++ compiler (" << compiler << ") to run";
            }
            EXPECT_NE(build.status, 0);
            // The merge names files with a leading "./", so the message for Area.h starts with
            // ./include/lib/Area.h:3:.
            const std::string where = "./" + c.file + ":" + std::to_string(c.line) + ":";
            // Column 14 is where undeclared_on_purpose starts: "int broken = " takes the 13
            // columns before it.
            EXPECT_NE(build.standardError.find(where + std::to_string(14) + ": error"),
                      std::string::npos)
                << build.standardError;
        }
    }
}

// Both sources include shape-lib.h but one defines the macro, so Area must be defined in that unit
// alone: with two definitions, or none, linking fails.
TEST(SingleHeader, TwoTranslationUnitsIncludeItAndOneDefinesTheMacro) {
    const std::vector<std::vector<std::string>> variants = {
        {},
        {"--strip-comments"},
        {"--line-directives"},
        {"--minify"},
        {"--no-sourcemap", "-D", "LIB_EXTRA 1"}};
    for (const std::vector<std::string>& options : variants) {
        std::string label = "shapes";
        for (const std::string& option : options) {
            label += " " + option;
        }
        SCOPED_TRACE(label);
        const ScratchDirectory work("single-header");
        std::map<std::string, std::string> project = ShapesProject();
        project.erase("src/main.cpp");
        WriteProject(work.Path(), project);
        // The macro SHAPE_LIB_IMPLEMENTATION corresponds to the output name shape-lib given below,
        // so the two change together.
        WriteFile(work.Path() / "app/main.cpp", "#define SHAPE_LIB_IMPLEMENTATION\n"
                                                "#include \"../shape-lib.h\"\n"
                                                "#include <cstdio>\n"
                                                "int Twice();\n"
                                                "int main() { std::printf(\"%d %d\\n\", "
                                                "Area(3), Twice()); }\n");
        // This unit leaves the macro undefined and still needs the struct Shape and the
        // declaration of Area.
        WriteFile(work.Path() / "app/twice.cpp", "#include \"../shape-lib.h\"\n"
                                                 "int Twice() { Shape shape; return "
                                                 "Area(shape.sides) * 2; }\n");

        std::vector<std::string> arguments{"--in", "src/Shape.cpp", "-o", "shape-lib",
                                           "--single-header"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ProcessResult merge = RunUnifold(arguments, work.Path());
        ASSERT_EQ(merge.status, 0) << merge.standardError;
        // The implementation is inside the header, so no source file may appear beside it.
        EXPECT_FALSE(fs::exists(work.Path() / "shape-lib.cpp"));

        const ProcessResult build =
            RunProcess({compiler, "-std=c++17", "-o", "program", "app/main.cpp", "app/twice.cpp"},
                       work.Path());
        if (build.status == cannotStart) {
            GTEST_SKIP() << "no C++ compiler (" << compiler << ") to run";
        }
        ASSERT_EQ(build.status, 0) << build.standardError;
        const ProcessResult run = RunProcess({(work.Path() / "program").string()}, work.Path());
        EXPECT_EQ(run.status, 0);
        // Area(3) is 3 * 2 = 6. Shape::sides is LIB_LEVEL, 2, so Twice gives 2 * 2 * 2 = 8.
        EXPECT_EQ(run.standardOutput, "6 8\n");
    }
}

/// A project whose files have names that Make and Ninja only read escaped.
std::map<std::string, std::string> OddlyNamedProject() {
    std::map<std::string, std::string> project = ShapesProject();
    // The space, '#' and '$' each mean something in a Makefile, so the depfile has to escape them.
    // The file is reached through an include and not named on the command line, so a build tool
    // can learn of it from the depfile only.
    project["src/main.cpp"] = "#include \"odd dir/Price #1 $ list.h\"\n" + project["src/main.cpp"];
    project["src/odd dir/Price #1 $ list.h"] = "#pragma once\n#define PRICE 5\n";
    return project;
}

const std::vector<std::string>& DepfileRunArguments() {
    static const std::vector<std::string> arguments = {
        "--in", "src/main.cpp", "src/Shape.cpp", "-L", "LICENSE", "--depfile", "out.d"};
    return arguments;
}

/// Every file the merge reads, by its name in the project.
std::vector<std::string> ReadFiles() {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : OddlyNamedProject()) {
        names.push_back(name);
    }
    // The licence file is an input through -L although it is no part of the project map.
    names.push_back("LICENSE");
    return names;
}

/// The command that merges the project, as a shell line for a Makefile or a Ninja rule.
std::string MergeCommand() {
    // Single quotes keep a binary path with spaces as one word of the shell line.
    std::string command = "'" + BinaryUnderTest().string() + "'";
    for (const std::string& argument : DepfileRunArguments()) {
        command += " '" + argument + "'";
    }
    return command;
}

void ResetTimes(const fs::path& root) {
    // Two hours put the inputs well before the outputs just merged, whatever the resolution of the
    // file times.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const std::string& name : ReadFiles()) {
        fs::last_write_time(root / name, past);
    }
}

// `make -q` builds nothing and answers by its status: 0 when the target is up to date, 1 when it
// would be rebuilt.
TEST(Depfile, MakeReadsEveryFileOfTheMergeBack) {
    const ScratchDirectory work("depfile-make");
    WriteProject(work.Path(), OddlyNamedProject());
    WriteFile(work.Path() / "LICENSE", "Free.\n");
    // The rule itself names main.cpp only, so the other files become prerequisites through out.d.
    // The leading '-' lets the first run pass while out.d does not exist yet.
    WriteFile(work.Path() / "Makefile",
              "out.h: src/main.cpp\n\t" + MergeCommand() + "\n-include out.d\n");
    const ProcessResult first = RunProcess({"make", "-s", "out.h"}, work.Path());
    if (first.status == cannotStart) {
        GTEST_SKIP() << "no make to run";
    }
    ASSERT_EQ(first.status, 0) << first.standardError;
    ASSERT_TRUE(fs::exists(work.Path() / "out.d"));
    ResetTimes(work.Path());
    // Without this check, a target that is out of date for some other reason would make each check
    // below pass.
    EXPECT_EQ(RunProcess({"make", "-q", "out.h"}, work.Path()).status, 0) << "up to date";

    for (const std::string& name : ReadFiles()) {
        SCOPED_TRACE(name);
        // The reset takes back the change of the round before, so that one file alone is newer
        // than out.h.
        ResetTimes(work.Path());
        fs::last_write_time(work.Path() / name, fs::file_time_type::clock::now());
        EXPECT_EQ(RunProcess({"make", "-q", "out.h"}, work.Path()).status, 1)
            << "a changed " << name << " leaves the merge up to date";
    }
}

TEST(Depfile, NinjaRecordsEveryFileOfTheMerge) {
    const ScratchDirectory work("depfile-ninja");
    WriteProject(work.Path(), OddlyNamedProject());
    WriteFile(work.Path() / "LICENSE", "Free.\n");
    // With `deps = gcc` Ninja reads out.d after the command and keeps the list in its own log,
    // which `ninja -t deps` prints with four spaces before each name.
    WriteFile(work.Path() / "build.ninja", "rule merge\n  command = " + MergeCommand() +
                                               "\n  depfile = out.d\n  deps = gcc\n"
                                               "build out.h out.cpp: merge src/main.cpp\n");
    const ProcessResult first = RunProcess({"ninja"}, work.Path());
    if (first.status == cannotStart) {
        GTEST_SKIP() << "no ninja to run";
    }
    ASSERT_EQ(first.status, 0) << first.standardOutput << first.standardError;

    const ProcessResult deps = RunProcess({"ninja", "-t", "deps", "out.h"}, work.Path());
    for (const std::string& name : ReadFiles()) {
        EXPECT_NE(deps.standardOutput.find("    " + name + "\n"), std::string::npos)
            << name << " missing from:\n"
            << deps.standardOutput;
    }
    const ProcessResult again = RunProcess({"ninja", "-n"}, work.Path());
    EXPECT_NE(again.standardOutput.find("no work to do"), std::string::npos)
        << again.standardOutput;

    // A changed header that only the depfile names has to trigger the merge, and its new value
    // must reach out.h.
    WriteFile(work.Path() / "src/odd dir/Price #1 $ list.h", "#pragma once\n#define PRICE 6\n");
    const ProcessResult changed = RunProcess({"ninja", "-n"}, work.Path());
    EXPECT_EQ(changed.standardOutput.find("no work to do"), std::string::npos)
        << changed.standardOutput;
    const ProcessResult rebuilt = RunProcess({"ninja"}, work.Path());
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.standardOutput;
    EXPECT_NE(ReadFileBytes(work.Path() / "out.h").find("#define PRICE 6"), std::string::npos);
}

TEST(Depfile, FileNameWithALineBreakEndsTheRunBeforeAnythingIsWritten) {
    const ScratchDirectory work("depfile-line-break");
    WriteFile(work.Path() / "odd\nname.cpp", "int main() { return 0; }\n");
    const ProcessResult run =
        RunUnifold({"--in", "odd\nname.cpp", "--depfile", "out.d"}, work.Path());
    EXPECT_EQ(run.status, 255);
    // The message shows the line break as a backslash and an n, so it stays on one line.
    EXPECT_EQ(run.standardError, "[Module: Main] Fatal error: 'Unable to name a file with a line "
                                 "break in the depfile: ./odd\\nname.cpp'\n");
    for (const char* output : {"out.d", "out.h", "out.cpp"}) {
        EXPECT_FALSE(fs::exists(work.Path() / output)) << output;
    }
}

} // namespace
