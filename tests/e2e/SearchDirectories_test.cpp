/*
 * Runs the merge binary on small projects written to scratch directories and checks which file
 * each include resolves to and how that file is named in the output. Fixtures spell the scratch
 * directory as "@"; Rooted puts the real path in before text is written, passed on or compared.
 * The source-map comments, collected by MapComments, serve as the record of which files were
 * merged, in what order and under which name. Three of the tests also compile the merged source
 * and compare what the program prints, and they skip once the compiler cannot be started.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessRunner.h"

namespace fs = std::filesystem;

// Projects laid out as real ones are (public headers under include/, sources under src/, tests
// beside them), merged with search directories, absolute paths and linked names; the merged pair
// is compiled and run wherever a compiler is at hand.
namespace {

using Files = std::map<std::string, std::string>;

// RunProcess's child exits with this status when execvp fails, so a missing compiler can be told
// from a failed build.
const int cannotStart = 127;

/// Every "@" in `text` replaced by `root`: fixtures name absolute paths through it.
std::string Rooted(std::string text, const std::string& root) {
    // The search resumes behind the inserted root, so an "@" within the root itself is not
    // replaced again. With root "/tmp/w", "@/include" becomes "/tmp/w/include" and the next search
    // starts at index 6.
    for (std::size_t at = text.find('@'); at != std::string::npos;
         at = text.find('@', at + root.size())) {
        text.replace(at, 1, root);
    }
    return text;
}

// Within this namespace it hides the WriteTree of ProcessRunner.h. This one expands "@" in the
// contents, not in the names, and gives no meaning to a name that ends in '/'.
void WriteTree(const fs::path& root, const Files& files) {
    for (const auto& [name, text] : files) {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << Rooted(text, root.string());
    }
}

ProcessResult Unifold(const fs::path& directory, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{BinaryUnderTest().string()};
    for (const std::string& argument : arguments) {
        words.push_back(Rooted(argument, directory.string()));
    }
    return RunProcess(words, directory);
}

/// Compiles `source` (with `compiler` and its flags) and runs the program; status 127 means the
/// compiler could not be started.
ProcessResult CompileAndRun(const fs::path& directory, const std::vector<std::string>& compiler,
                            const std::string& source) {
    std::vector<std::string> words = compiler;
    // The source goes last, behind the flags, because `-x c` applies to the input files that
    // follow it.
    words.insert(words.end(), {"-o", "merged-app", source});
    const ProcessResult build = RunProcess(words, directory);
    // merged-app may be left over from an earlier call in the same directory; returning here keeps
    // it from being run in place of the failed build.
    if (build.status != 0) {
        return build;
    }
    return RunProcess({(directory / "merged-app").string()}, directory);
}

const std::vector<std::string> cxx{"c++", "-std=c++17"};

/// The source-map comment lines of a merged text, in order.
std::vector<std::string> MapComments(const std::string& text) {
    std::vector<std::string> comments;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        // rfind with position 0 can match at the start of the line only, which makes this a prefix
        // test that does not scan the rest.
        if (line.rfind("/*** ", 0) == 0) {
            comments.push_back(line);
        }
        start = end + 1;
    }
    return comments;
}

/// A small reverse-Polish calculator: headers in include/calc, sources in src, a test in tests.
/// Its own headers are included as "calc/..." or, when `angled`, as <calc/...>.
Files Calculator(const bool angled) {
    // Ops.h becomes `#include <calc/Ops.h>` when angled and `#include "calc/Ops.h"` otherwise.
    // Neither resolves from the folder of the including file, so the headers are found through the
    // search directory include/.
    const auto include = [angled](const std::string& name) {
        return angled ? "#include <calc/" + name + ">\n" : "#include \"calc/" + name + "\"\n";
    };
    // Evaluate reads single digits and applies an operator to the top two values. For "3 4 + 2 *"
    // it pushes 3 and 4, replaces them with 7, pushes 2 and leaves 14, which the program prints;
    // "9 2 -" leaves 7, which makes the exit status 0.
    return {
        {"include/calc/Stack.h", "#pragma once\n#include <vector>\n\nnamespace calc {\n"
                                 "using Stack = std::vector<long long>;\n}\n"},
        {"include/calc/Ops.h", "#pragma once\n" + include("Stack.h") +
                                   "\nnamespace calc {\nlong long Apply(char op, long long a, "
                                   "long long b);\nlong long Evaluate(const char* text);\n}\n"},
        {"src/Ops.cpp", include("Ops.h") + "\nlong long calc::Apply(char op, long long a, long "
                                           "long b) {\n    switch (op) {\n    case '+': return a "
                                           "+ b;\n    case '-': return a - b;\n    default: "
                                           "return a * b;\n    }\n}\n"},
        {"src/Evaluate.cpp",
         include("Ops.h") + include("Stack.h") +
             "#include <cctype>\n\nlong long calc::Evaluate(const char* text) {\n"
             "    Stack stack;\n    for (; *text != '\\0'; ++text) {\n"
             "        if (std::isdigit(static_cast<unsigned char>(*text))) {\n"
             "            stack.push_back(*text - '0');\n"
             "        } else if (*text != ' ') {\n"
             "            const long long b = stack.back();\n            stack.pop_back();\n"
             "            stack.back() = Apply(*text, stack.back(), b);\n        }\n    }\n"
             "    return stack.back();\n}\n"},
        {"tests/evaluate_test.cpp",
         include("Ops.h") + "#include <cstdio>\n#if __has_include(<calc/absent.h>)\n"
                            "#include <calc/absent.h>\n#endif\n\nint main() {\n"
                            "    std::printf(\"%lld\\n\", calc::Evaluate(\"3 4 + 2 *\"));\n"
                            "    return calc::Evaluate(\"9 2 -\") == 7 ? 0 : 1;\n}\n"},
    };
}

TEST(SearchDirectories, IncludeAndSrcLayoutMergesIntoAPairThatCompilesAndRuns) {
    for (const bool angled : {false, true}) {
        SCOPED_TRACE(angled ? "angle-bracket includes" : "quoted includes");
        const ScratchDirectory work("search-layout");
        WriteTree(work.Path(), Calculator(angled));
        const std::vector<std::string> in{"--in", "src/Ops.cpp", "src/Evaluate.cpp",
                                          "tests/evaluate_test.cpp"};
        // The list `in` stays unchanged, because the in-place merge below starts from the same
        // inputs with other options.
        std::vector<std::string> arguments = in;
        arguments.insert(arguments.end(), {"-I", "include", "-o", "merged"});
        const ProcessResult merge = Unifold(work.Path(), arguments);
        ASSERT_EQ(merge.status, 0) << merge.standardError;
        EXPECT_EQ(merge.standardError, "");

        const std::string header = ReadFileBytes(work.Path() / "merged.h");
        const std::string source = ReadFileBytes(work.Path() / "merged.cpp");
        // Stack.h comes first because Ops.h includes it, and each is named once although several
        // files include them.
        EXPECT_EQ(MapComments(header), (std::vector<std::string>{
                                           "/*** ./include/calc/Stack.h ***/",
                                           "/*** ./include/calc/Ops.h ***/",
                                       }));
        EXPECT_EQ(MapComments(source), (std::vector<std::string>{
                                           "/*** ./src/Ops.cpp ***/",
                                           "/*** ./src/Evaluate.cpp ***/",
                                           "/*** ./tests/evaluate_test.cpp ***/",
                                       }));
        EXPECT_EQ(header.find("#include \"calc/"), std::string::npos) << header;
        EXPECT_EQ(header.find("#include <calc/"), std::string::npos) << header;
        EXPECT_NE(header.find("#include <vector>\n"), std::string::npos);
        // absent.h exists nowhere, so its include has to survive as it stands; __has_include is
        // false for it and the merged program still compiles.
        EXPECT_NE(source.find("#include <calc/absent.h>\n"), std::string::npos);

        // A build integration learns every file the merge reads from a dry run.
        arguments.insert(arguments.end(), {"--dryrun", "--verbose"});
        const std::string listed = Unifold(work.Path(), arguments).standardOutput;
        for (const char* name : {"./include/calc/Stack.h", "./include/calc/Ops.h"}) {
            EXPECT_NE(
                listed.find(std::string("[Module: FileDictionary] Reading file: ") + name + "\n"),
                std::string::npos)
                << name;
        }

        // The include-in-place layout finds the same files.
        std::vector<std::string> inPlace = in;
        inPlace.insert(inPlace.end(), {"-I", "include", "-o", "in-place", "--inline-includes"});
        const ProcessResult inPlaceMerge = Unifold(work.Path(), inPlace);
        ASSERT_EQ(inPlaceMerge.status, 0) << inPlaceMerge.standardError;

        for (const char* merged : {"merged.cpp", "in-place.cpp"}) {
            SCOPED_TRACE(merged);
            const ProcessResult run = CompileAndRun(work.Path(), cxx, merged);
            // GTEST_SKIP returns from the test body, so neither a remaining output nor a remaining
            // include style is tried.
            if (run.status == cannotStart) {
                GTEST_SKIP() << "no C++ compiler to run";
            }
            EXPECT_EQ(run.status, 0) << run.standardError;
            EXPECT_EQ(run.standardOutput, "14\n");
        }
    }
}

// One run of the binary and what it must leave behind. "@" stands for the scratch directory in the
// tree's contents, the arguments, both expected streams and the comments, but not in directory or
// out, which are joined to it.
struct KeyTextCase {
    const char* name;
    Files tree;
    /// Where the run starts, below the scratch directory.
    std::string directory;
    std::vector<std::string> arguments;
    int status;
    // Compared only when not empty, so a case can leave the output of --verbose unstated.
    std::string standardOutput;
    // Compared in each case, so an empty text demands a silent run.
    std::string standardError;
    /// The merged pair, below the scratch directory, and the source-map comments of each.
    std::string out;
    std::vector<std::string> headerComments;
    std::vector<std::string> sourceComments;
};

// The spelling also decides matches: an absolute exclude leaves an absolute input out, whereas the
// relative spelling of the same file does not.
TEST(SearchDirectories, AbsoluteAndRelativePathsKeepTheirKeyTexts) {
    const Files library{{"src/a.cpp", "#include \"lib/x.h\"\nint main() { return X(); }\n"},
                        {"include/lib/x.h", "#pragma once\ninline int X() { return 0; }\n"}};
    const std::string ingest = "[Module: Main] Ingesting files...\n";
    // The expected comments show how a file gets its name: the search directory as it was given,
    // joined with the name in the include, and "./" in front when that is relative. From src, `-I
    // ../include` and "lib/x.h" give "./../include/lib/x.h", while `-I @/include` keeps the
    // absolute path.
    const std::vector<KeyTextCase> cases = {
        {"absolute search directory",
         library,
         "",
         {"--in", "src/a.cpp", "-I", "@/include"},
         0,
         "",
         "",
         "out",
         {"/*** @/include/lib/x.h ***/"},
         {"/*** ./src/a.cpp ***/"}},
        {"first of two search directories wins",
         {{"src/a.cpp", "#include \"x.h\"\n"},
          {"one/x.h", "int one;\n"},
          {"two/x.h", "int two;\n"}},
         "",
         {"--in", "src/a.cpp", "-I", "one", "two"},
         0,
         "",
         "",
         "out",
         {"/*** ./one/x.h ***/"},
         {"/*** ./src/a.cpp ***/"}},
        {"the includer's folder wins over a search directory",
         {{"src/a.cpp", "#include \"x.h\"\n"}, {"src/x.h", "int here;\n"}, {"one/x.h", ""}},
         "",
         {"--in", "src/a.cpp", "--include-dir", "one"},
         0,
         "",
         "",
         "out",
         {"/*** ./src/x.h ***/"},
         {"/*** ./src/a.cpp ***/"}},
        {"absolute in",
         library,
         "",
         {"--in", "@/src/a.cpp", "-I", "include"},
         0,
         "",
         "",
         "out",
         {"/*** ./include/lib/x.h ***/"},
         {"/*** @/src/a.cpp ***/"}},
        {"absolute out",
         library,
         "src",
         {"--in", "a.cpp", "-I", "../include", "-o", "@/build/lib"},
         0,
         "",
         "",
         "build/lib",
         {"/*** ./../include/lib/x.h ***/"},
         {"/*** ./a.cpp ***/"}},
        {"absolute quoted include",
         {{"src/a.cpp", "#include \"@/include/lib/x.h\"\n"}, {"include/lib/x.h", ""}},
         "",
         {"--in", "src/a.cpp"},
         0,
         "",
         "",
         "out",
         {"/*** @/include/lib/x.h ***/"},
         {"/*** ./src/a.cpp ***/"}},
        {"absolute exclude matches the absolute in",
         library,
         "",
         {"--in", "@/src/a.cpp", "-X", "@/src/a.cpp", "--verbose", "--dryrun"},
         0,
         "",
         "",
         "",
         {},
         {}},
        {"relative exclude does not match the absolute in",
         library,
         "",
         {"--in", "@/src/a.cpp", "-X", "src/a.cpp", "-I", "include", "-o", "build/out"},
         0,
         "",
         "",
         "build/out",
         {"/*** ./include/lib/x.h ***/"},
         {"/*** @/src/a.cpp ***/"}},
        {"absolute licence file",
         {{"src/a.cpp", "int a;\n"}, {"LICENSE", "Free.\n"}},
         "src",
         {"--in", "a.cpp", "-L", "@/LICENSE", "--just-source", "--stdout"},
         0,
         "/*\n* Free.\n*/\n\n#include \"out.h\"\n\n/*** ./a.cpp ***/\n\nint a;\n\n",
         "",
         "src/out",
         {},
         {"/*** ./a.cpp ***/"}},
        {"missing absolute include",
         {{"src/a.cpp", "#include \"@/nowhere/x.h\"\n"}},
         "",
         {"--in", "src/a.cpp"},
         255,
         "",
         "[Module: Main] Fatal error: '[Module: FileDictionary] Failed to load file: "
         "'@/nowhere/x.h': Fail! Unable to open ifilestream! Path: @/nowhere/x.h'\n"
         "[Module: Main] Note: @/nowhere/x.h: No such file or directory (included by "
         "./src/a.cpp:1)\n",
         "",
         {},
         {}},
    };
    for (const KeyTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchDirectory work("search-keys");
        const std::string root = work.Path().string();
        WriteTree(work.Path(), c.tree);
        fs::create_directories(work.Path() / "build");
        // The words are put together here because Unifold would start the run in the root, while a
        // case may start in src.
        std::vector<std::string> words{BinaryUnderTest().string()};
        for (const std::string& argument : c.arguments) {
            words.push_back(Rooted(argument, root));
        }
        const ProcessResult result = RunProcess(words, work.Path() / c.directory);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.standardError, Rooted(c.standardError, root));
        if (!c.standardOutput.empty()) {
            EXPECT_EQ(result.standardOutput, Rooted(c.standardOutput, root));
        }
        // The dry run and the run that ends in an error have no merged pair to read.
        if (c.out.empty()) {
            continue;
        }
        std::vector<std::string> headerComments;
        for (const std::string& comment : c.headerComments) {
            headerComments.push_back(Rooted(comment, root));
        }
        std::vector<std::string> sourceComments;
        for (const std::string& comment : c.sourceComments) {
            sourceComments.push_back(Rooted(comment, root));
        }
        // ReadFileBytes gives an empty text for an absent file, so an empty list also fits a run
        // that writes no header.
        EXPECT_EQ(MapComments(ReadFileBytes(work.Path() / (c.out + ".h"))), headerComments);
        EXPECT_EQ(MapComments(ReadFileBytes(work.Path() / (c.out + ".cpp"))), sourceComments);
    }
}

// The exclude goes through src/x, a folder that the tree does not have, so it matches only if
// "x/.." is reduced within the path text. The message has to repeat the input as --in spelled it.
TEST(SearchDirectories, ExcludedAbsoluteInIsReportedAsGiven) {
    const ScratchDirectory work("search-exclude");
    WriteTree(work.Path(), {{"src/a.cpp", "int a;\n"}});
    const ProcessResult result = Unifold(
        work.Path(), {"--in", "@/src/a.cpp", "-X", "@/src/x/../a.cpp", "--verbose", "--dryrun"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.standardOutput.find(
                  Rooted("[Module: Main] Ignoring excluded file: '@/src/a.cpp'.\n", work.Path())),
              std::string::npos)
        << result.standardOutput;
    EXPECT_EQ(result.standardOutput.find("Reading file"), std::string::npos);
}

// Four includes reach one file: directly, through a symbolic link, through a hard link and through
// a linked folder. The first name met, ./include/q.h, is the one kept, and the other three are
// reported as the same file.
TEST(SearchDirectories, OneHeaderUnderLinkedNamesIsMergedOnceAndCompiles) {
    const ScratchDirectory work("search-links");
    // Without a guard, a header merged twice would define its type twice.
    WriteTree(work.Path(),
              {{"include/q.h", "struct Q {\n    int value = 7;\n};\n"},
               {"src/a.cpp", "#include \"../include/q.h\"\n#include \"../include/qlink.h\"\n"
                             "#include \"../include/qhard.h\"\n#include <alias/q.h>\n"
                             "#include <cstdio>\nint main() { std::printf(\"%d\\n\", Q{}.value); "
                             "}\n"}});
    // A link target is taken relative to the folder of the link, so "q.h" means include/q.h here
    // and "include" below means the folder beside alias.
    fs::create_symlink("q.h", work.Path() / "include/qlink.h");
    // A hard link's target is looked up from the test's own working directory, so it needs the
    // full path.
    fs::create_hard_link(work.Path() / "include/q.h", work.Path() / "include/qhard.h");
    fs::create_directory_symlink("include", work.Path() / "alias");

    // `-I .` lets <alias/q.h> resolve to ./alias/q.h.
    const ProcessResult merge =
        Unifold(work.Path(), {"--in", "src/a.cpp", "-I", ".", "-o", "merged", "--verbose"});
    ASSERT_EQ(merge.status, 0) << merge.standardError;
    for (const char* other : {"./include/qlink.h", "./include/qhard.h", "./alias/q.h"}) {
        const std::string line =
            std::string("[Module: FileDictionary] Same file as ./include/q.h: ") + other + "\n";
        EXPECT_NE(merge.standardOutput.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(MapComments(ReadFileBytes(work.Path() / "merged.h")),
              (std::vector<std::string>{"/*** ./include/q.h ***/"}));
    const std::string source = ReadFileBytes(work.Path() / "merged.cpp");
    // Both the direct include and the one through alias contain "q.h", so neither may be left in
    // the source.
    EXPECT_EQ(source.find("q.h"), std::string::npos) << source;

    const ProcessResult run = CompileAndRun(work.Path(), cxx, "merged.cpp");
    if (run.status == cannotStart) {
        GTEST_SKIP() << "no C++ compiler to run";
    }
    EXPECT_EQ(run.status, 0) << run.standardError;
    EXPECT_EQ(run.standardOutput, "7\n");
}

// luac.c does not exist, and its include sits under a macro that is not defined, so the merge has
// to warn and carry on. In the case table above, a missing file included outside a conditional
// ends the run with status 255.
TEST(SearchDirectories, MissingIncludeOfAnUntakenBranchStaysAndTheCProgramBuilds) {
    const ScratchDirectory work("search-branches");
    WriteTree(work.Path(),
              {{"src/lua.h", "#ifndef LUA_H\n#define LUA_H\nint lua_answer(void);\n#endif\n"},
               {"src/extra.h", "static int extra(void) { return 2; }\n"},
               {"src/lua.c", "#include \"lua.h\"\nint lua_answer(void) { return 40; }\n"},
               {"src/onelua.c", "#include <stdio.h>\n#include \"lua.h\"\n#ifdef MAKE_LUAC\n"
                                "#include \"luac.c\"\n#endif\n#ifndef NO_EXTRA\n"
                                "#include \"extra.h\"\n#endif\nint main(void) {\n"
                                "    printf(\"%d\\n\", lua_answer() + extra());\n"
                                "    return 0;\n}\n"}});
    const ProcessResult merge =
        Unifold(work.Path(), {"--in", "src/lua.c", "src/onelua.c", "-o", "merged"});
    ASSERT_EQ(merge.status, 0) << merge.standardError;
    EXPECT_EQ(merge.standardError,
              "[Module: Main] [Warning]: Leaving include of missing file './src/luac.c' in place "
              "(it is inside a conditional block of ./src/onelua.c)\n");
    const std::string source = ReadFileBytes(work.Path() / "merged.cpp");
    EXPECT_NE(source.find("#ifdef MAKE_LUAC\n#include \"luac.c\"\n#endif\n"), std::string::npos)
        << source;
    // The include of extra.h is taken out and its text moves to the header, which leaves the
    // conditional empty but still in place.
    EXPECT_NE(source.find("#ifndef NO_EXTRA\n#endif\n"), std::string::npos) << source;
    EXPECT_EQ(MapComments(ReadFileBytes(work.Path() / "merged.h")),
              (std::vector<std::string>{"/*** ./src/lua.h ***/", "/*** ./src/extra.h ***/"}));

    // The merged file ends in .cpp but holds C, so `-x c` sets the language regardless of the
    // name.
    const ProcessResult run = CompileAndRun(work.Path(), {"cc", "-x", "c"}, "merged.cpp");
    if (run.status == cannotStart) {
        GTEST_SKIP() << "no C compiler to run";
    }
    EXPECT_EQ(run.status, 0) << run.standardError;
    // lua_answer gives 40 and extra adds 2.
    EXPECT_EQ(run.standardOutput, "42\n");
}

} // namespace
