/*
 * Runs the include loader over small project trees and checks which files get loaded, in what
 * order, and what is reported on the way. A test writes a tree to the scratch directory or serves
 * it from a map, calls FileLoader on a root file and reads the outcome back from FileDictionary,
 * where loaded files are registered. The parsing tests build a File by hand and need no tree. As
 * the dictionary outlives a single load, tests that load several trees in turn empty it before
 * each one.
 */
#include "EngineScratch.h"

#include "FileDictionary.h"
#include "FileLoader.h"

#include <map>
#include <string>
#include <vector>

class FileLoaderTest : public EngineScratch {};

namespace {

/// For each include directive of the file, in text order: whether culling removes its lines.
std::vector<bool> ProjectIncludes(const File& file) {
    // A cut stores the index of its directive, so a directive without a cut stays false; at()
    // throws on an index beyond the directive count.
    std::vector<bool> named(file.includeDirectives, false);
    for (const IncludeCut& cut : file.cuts) {
        named.at(cut.directive) = true;
    }
    return named;
}

} // namespace

TEST_F(FileLoaderTest, LoadsDepthFirstInPreOrder) {
    Write("a.cpp", "#include \"x.h\"\n#include \"y.h\"\n");
    Write("x.h", "#include \"z.h\"\n");
    Write("y.h", "#include \"z.h\"\n");
    Write("z.h", "int z;\n");
    Write("b.cpp", "#include \"y.h\"\n#include \"x.h\"\n");
    FileLoader::LoadFile(Path("a.cpp"), status);
    FileLoader::LoadFile(Path("b.cpp"), status);
    FileLoader::LoadFile(Path("./a.cpp"), status);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./a.cpp", "./x.h", "./z.h", "./y.h", "./b.cpp"}));
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllHeaderFiles()),
              (std::vector<std::string>{"./x.h", "./z.h", "./y.h"}));
}

TEST_F(FileLoaderTest, RecordsQuotedIncludesWithPathLine) {
    struct Case {
        std::string content;
        std::vector<std::string> keyTexts;
        std::vector<std::size_t> lines;
    };
    // Paths are joined to the includer's folder src, so ../../x.h climbs out of the tree as
    // ./../x.h, and a backslash is no separator. The line is that of the quoted name, not of the
    // #: a directive continued onto the next line gives 2. Angled names, empty names, and
    // directives inside comments, string literals or raw strings record nothing, nor does a # that
    // is not first on its line.
    const std::vector<Case> cases = {
        {"#include \"a.h\"\n", {"./src/a.h"}, {1}},
        {"#include\"a.h\"\n", {"./src/a.h"}, {1}},
        {"#  include \"a.h\"\n", {"./src/a.h"}, {1}},
        {"  #\tinclude\t\"a.h\"\n", {"./src/a.h"}, {1}},
        {"#include /* why */ \"a.h\"\n", {"./src/a.h"}, {1}},
        {"#include \"a.h\"", {"./src/a.h"}, {1}},
        {"#include \\\n  \"a.h\"\n", {"./src/a.h"}, {2}},
        {"#include <vector>\n#define VERSION \"1.0\"\n", {}, {}},
        {"#include <a.h>\n#include \"b.h\"\n", {"./src/b.h"}, {2}},
        {"/* #include \"a.h\" */\n// #include \"b.h\"\n", {}, {}},
        {"/*\n#include \"a.h\"\n*/\n", {}, {}},
        {"const char* s = \"#include \\\"a.h\\\"\";\n", {}, {}},
        {"#define include_guard \"x\"\n", {}, {}},
        {"#include_next \"a.h\"\n", {}, {}},
        {"#define MSG \"include \" \"x\"\n", {}, {}},
        {"#error \"do not include this file\"\n", {}, {}},
        {"#include MACRO \"a.h\"\n", {}, {}},
        {"x = 1; #include \"a.h\"\n", {}, {}},
        {"#include \"\"\n", {}, {}},
        {"#include \"a.h\" \"b.h\"\n", {"./src/a.h"}, {1}},
        {"#include \"include/x.h\"\n", {"./src/include/x.h"}, {1}},
        {"#include \"../inc/b.h\"\n", {"./inc/b.h"}, {1}},
        {"#include \"../../x.h\"\n", {"./../x.h"}, {1}},
        {"#include \"sub\\x.h\"\n", {"./src/sub\\x.h"}, {1}},
        {"auto s = R\"(\n#include \"a.h\"\n)\";\n", {}, {}},
        {"\n\n#include \"a.h\"\nint x;\n#include \"b.h\"\n", {"./src/a.h", "./src/b.h"}, {3, 5}},
    };
    int row = 0;
    for (const Case& c : cases) {
        const auto file = std::make_shared<File>();
        file->path = Path("src/a.cpp");
        file->content = c.content;
        // A stale entry put in beforehand: parsing must replace the list, not append to it, or
        // every row would show one include too many.
        file->includes.push_back({});
        FileLoader::ParseIncludes(file, status);
        std::vector<std::string> keyTexts;
        std::vector<std::size_t> lines;
        for (const File::IncludeStatement& include : file->includes) {
            keyTexts.push_back(include.path.ToString('/'));
            lines.push_back(include.lineNum);
        }
        EXPECT_EQ(keyTexts, c.keyTexts) << "row " << row << ": " << c.content;
        EXPECT_EQ(lines, c.lines) << "row " << row << ": " << c.content;
        ++row;
    }
}

TEST_F(FileLoaderTest, IncludePathKeepsPlainSegmentsUntilPrinted) {
    const auto file = std::make_shared<File>();
    file->path = Path("src/a.cpp");
    file->content = "#include \"../inc/b.h\"\n";
    FileLoader::ParseIncludes(file, status);
    ASSERT_EQ(file->includes.size(), 1u);
    EXPECT_EQ(file->includes[0].path.ToString('/'), "./inc/b.h");
    EXPECT_EQ(file->includes[0].path.GetLocalFilename(), "b.h");
}

// Each include is resolved against the file that holds it, not against the root. From inc/lib.h,
// detail/impl.h means inc/detail/impl.h, and the ../lib.h in there leads back to inc/lib.h, which
// is already loaded and ends the walk.
TEST_F(FileLoaderTest, FollowsIncludesRelativeToTheIncluder) {
    Write("src/main.cpp", "#include \"../inc/lib.h\"\n");
    Write("inc/lib.h", "#include \"detail/impl.h\"\n");
    Write("inc/detail/impl.h", "#include \"../lib.h\"\n");
    FileLoader::LoadFile(Path("src/main.cpp"), status);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./src/main.cpp", "./inc/lib.h", "./inc/detail/impl.h"}));
}

TEST_F(FileLoaderTest, StopsAtIncludeCyclesSilently) {
    struct Case {
        std::map<std::string, std::string> tree;
        std::vector<std::string> loadOrder;
    };
    // The trees use key texts as names because that is what the reader is asked for. In the last
    // one a.h leads to b.h, then c.h; its a.h is already loaded, so d.h follows, whose b.h is
    // loaded too. Back in a.h, c.h is no longer new.
    const std::vector<Case> cases = {
        {{{"./a.h", "#include \"a.h\"\n"}}, {"./a.h"}},
        {{{"./a.h", "#include \"b.h\"\n"}, {"./b.h", "#include \"a.h\"\n"}}, {"./a.h", "./b.h"}},
        {{{"./a.h", "#include \"b.h\"\n#include \"c.h\"\n"},
          {"./b.h", "#include \"c.h\"\n"},
          {"./c.h", "#include \"a.h\"\n#include \"d.h\"\n"},
          {"./d.h", "#include \"b.h\"\n"}},
         {"./a.h", "./b.h", "./c.h", "./d.h"}},
    };
    for (const Case& c : cases) {
        FileDictionary::Free();
        ServeFromMemory(c.tree);
        RecordingStatus loading;
        EXPECT_NO_THROW(FileLoader::LoadFile(Path("a.h"), loading)) << c.loadOrder.size();
        EXPECT_EQ(loading.Warnings(), "");
        EXPECT_EQ(loading.Errors(), "");
        EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()), c.loadOrder);
        // Loading the root again must leave the registered files and their order as they were.
        EXPECT_NO_THROW(FileLoader::LoadFile(Path("a.h"), status));
        EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()), c.loadOrder);
    }
}

// A walk that made one nested call per include could run out of call stack at this depth. The
// chain runs from f0.h to f100000.h, hence depth + 1 files.
TEST_F(FileLoaderTest, FollowsAHundredThousandDeepChain) {
    const int depth = 100000;
    std::map<std::string, std::string> tree;
    for (int i = 0; i < depth; ++i) {
        tree["./f" + std::to_string(i) + ".h"] =
            "#include \"f" + std::to_string(i + 1) + ".h\"\nint v" + std::to_string(i) + ";\n";
    }
    tree["./f" + std::to_string(depth) + ".h"] = "int end;\n";
    ServeFromMemory(std::move(tree));
    FileLoader::LoadFile(Path("f0.h"), status);
    const auto& files = FileDictionary::GetAllFiles();
    ASSERT_EQ(files.size(), static_cast<std::size_t>(depth + 1));
    EXPECT_EQ(files.front()->path.ToString('/'), "./f0.h");
    EXPECT_EQ(files[1]->path.ToString('/'), "./f1.h");
    EXPECT_EQ(files.back()->path.ToString('/'), "./f100000.h");
    EXPECT_EQ(files.back()->content, "int end;\n");
}

TEST_F(FileLoaderTest, FollowsAHundredThousandDeepChainThroughASearchDirectory) {
    const int depth = 100000;
    std::map<std::string, std::string> tree;
    for (int i = 0; i < depth; ++i) {
        tree["./inc/f" + std::to_string(i) + ".h"] =
            "#include <f" + std::to_string(i + 1) + ".h>\nint v" + std::to_string(i) + ";\n";
    }
    tree["./inc/f" + std::to_string(depth) + ".h"] = "int end;\n";
    tree["./src/a.cpp"] = "#include \"f0.h\"\n";
    ServeFromMemory(std::move(tree));
    // No f0.h lies beside src/a.cpp or in other, so the search goes on to inc. The tree exists
    // only in memory, so the search must find files through the replaced reader as well. The count
    // is the 100001 files of the chain plus a.cpp.
    FileLoader::LoadFile(Path("src/a.cpp"), status, IncludeSearch({Path("other"), Path("inc")}));
    const auto& files = FileDictionary::GetAllFiles();
    ASSERT_EQ(files.size(), static_cast<std::size_t>(depth + 2));
    EXPECT_EQ(files[1]->path.ToString('/'), "./inc/f0.h");
    EXPECT_EQ(files.back()->path.ToString('/'), "./inc/f100000.h");
}

TEST_F(FileLoaderTest, ReportsProgressWhenVerbose) {
    Write("a.cpp", "#include \"x.h\"\n#include \"x.h\"\n");
    Write("x.h", "");
    FileLoader::LoadFile(Path("a.cpp"), status);
    // Neither this second load nor the repeated include of x.h may add a line: a file is read once
    // and scanned for includes once.
    FileLoader::LoadFile(Path("a.cpp"), status);
    EXPECT_EQ(status.Infos(), "[Module: FileDictionary] Reading file: ./a.cpp\n"
                              "[Module: FileLoader] Looking for includes: ./a.cpp\n"
                              "[Module: FileDictionary] Reading file: ./x.h\n"
                              "[Module: FileLoader] Looking for includes: ./x.h\n");
}

TEST_F(FileLoaderTest, PassesLoadFailuresThroughAndKeepsEarlierFiles) {
    struct Case {
        std::string includer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"#include \"missing.h\"\n",
         "[Module: FileDictionary] Failed to load file: './src/missing.h': Fail! Unable to open "
         "ifilestream! Path: ./src/missing.h"},
        {"#include \"data.inc\"\n", "[Module: FileDictionary] Failed to load file: "
                                    "'./src/data.inc': Fail! File extension unknown #1! Path: "
                                    "./src/data.inc"},
        {"#include \"dir.h\"\n", "[Module: FileDictionary] Failed to load file: './src/dir.h': "
                                 "Fail! Unable to open ifilestream! Path: ./src/dir.h"},
    };
    std::filesystem::create_directories("src/dir.h");
    Write("src/data.inc", "");
    Write("src/ok.h", "");
    for (const Case& c : cases) {
        // Without this, a.cpp would stay registered with the text of the previous row, and the
        // newly written one would not be read.
        FileDictionary::Free();
        Write("src/a.cpp", "#include \"ok.h\"\n" + c.includer);
        EXPECT_EQ(
            RuntimeErrorMessageOf([this] { FileLoader::LoadFile(Path("src/a.cpp"), status); }),
            c.message);
        // The exception undoes nothing: the includer and the header followed before the failing
        // include both stay registered.
        EXPECT_TRUE(FileDictionary::IsFileAlreadyLoaded(Path("src/a.cpp")));
        EXPECT_TRUE(FileDictionary::IsFileAlreadyLoaded(Path("src/ok.h")));
    }
}

// The first walk throws at missing.h but leaves it registered as an empty file, and a.cpp does not
// count as followed. The second walk therefore scans both and succeeds, and no "Reading file" line
// appears because neither is read again.
TEST_F(FileLoaderTest, FailedWalkLeavesTheIncluderToBeFollowedAgain) {
    Write("a.cpp", "#include \"missing.h\"\n");
    EXPECT_NE(RuntimeErrorMessageOf([this] { FileLoader::LoadFile(Path("a.cpp"), status); }), "");
    RecordingStatus again;
    EXPECT_NO_THROW(FileLoader::LoadFile(Path("a.cpp"), again));
    EXPECT_EQ(again.Infos(), "[Module: FileLoader] Looking for includes: ./a.cpp\n"
                             "[Module: FileLoader] Looking for includes: ./missing.h\n");
}

// Were the mark kept in the text, the # would not be the first thing on its line and the include
// would be missed.
TEST_F(FileLoaderTest, ByteOrderMarkDoesNotHideTheFirstInclude) {
    Write("a.cpp", "\xEF\xBB\xBF#include \"a.h\"\n");
    Write("a.h", "\xEF\xBB\xBFint a;\n");
    FileLoader::LoadFile(Path("a.cpp"), status);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./a.cpp", "./a.h"}));
    EXPECT_EQ(FileDictionary::GetAllFiles()[1]->ExtraOrEmpty().originalContent, "int a;\n");
}

TEST_F(FileLoaderTest, LoadFilesFollowsEachInOrder) {
    Write("b.cpp", "#include \"b.h\"\n");
    Write("b.h", "");
    Write("a.cpp", "");
    FileLoader::LoadFiles({Path("b.cpp"), Path("a.cpp"), Path("b.cpp")}, status);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./b.cpp", "./b.h", "./a.cpp"}));
}

TEST_F(FileLoaderTest, FindsIncludesBesideTheIncluderThenInTheSearchDirectoriesInOrder) {
    // An absolute search directory gives absolute key texts, so the row that uses one needs the
    // scratch path in its expected names.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::map<std::string, std::string> tree;
        std::vector<std::string> directories;
        std::vector<std::string> loaded;
        // Covers the directives of src/a.cpp only, not those of the files it includes.
        std::vector<bool> projectIncludes;
    };
    // A quoted name is tried beside the includer first, so src/x.h wins over include/x.h, and then
    // in the directories in their given order. An angled name skips the includer's folder: <x.h>
    // is not found in src and stays, flagged false. The same goes for <lib/data.inc>, whose
    // extension is not registered. A folder named x.h, made by writing one/x.h/.keep, is passed
    // over in favour of two/x.h.
    const std::vector<Case> cases = {
        {{{"src/a.cpp", "#include \"lib/x.h\"\n"}, {"include/lib/x.h", ""}},
         {"include"},
         {"./src/a.cpp", "./include/lib/x.h"},
         {true}},
        {{{"src/a.cpp", "#include \"x.h\"\n"}, {"src/x.h", ""}, {"include/x.h", ""}},
         {"include"},
         {"./src/a.cpp", "./src/x.h"},
         {true}},
        {{{"src/a.cpp", "#include \"x.h\"\n"}, {"one/x.h", ""}, {"two/x.h", ""}},
         {"one", "two"},
         {"./src/a.cpp", "./one/x.h"},
         {true}},
        {{{"src/a.cpp", "#include \"x.h\"\n"}, {"one/y.h", ""}, {"two/x.h", ""}},
         {"one", "two"},
         {"./src/a.cpp", "./two/x.h"},
         {true}},
        {{{"src/a.cpp", "#include <lib/x.h>\n#include <vector>\n"}, {"include/lib/x.h", ""}},
         {"include"},
         {"./src/a.cpp", "./include/lib/x.h"},
         {true, false}},
        {{{"src/a.cpp", "#include <x.h>\n"}, {"src/x.h", ""}}, {}, {"./src/a.cpp"}, {false}},
        {{{"src/a.cpp", "#include <lib/data.inc>\n"}, {"include/lib/data.inc", ""}},
         {"include"},
         {"./src/a.cpp"},
         {false}},
        {{{"src/a.cpp", "#include <lib/x.h>\n"}, {"include/lib/x.h", ""}},
         {here + "/include"},
         {"./src/a.cpp", here + "/include/lib/x.h"},
         {true}},
        {{{"src/a.cpp", "#include <lib/x.h>\n"}, {"include/lib/x.h", ""}},
         {"src/../include/"},
         {"./src/a.cpp", "./include/lib/x.h"},
         {true}},
        {{{"src/a.cpp", "#include \"lib/x.h\"\n"},
          {"include/lib/x.h", "#include \"detail/y.h\"\n"},
          {"include/lib/detail/y.h", "#include <lib/z.h>\n"},
          {"include/lib/z.h", ""}},
         {"include"},
         {"./src/a.cpp", "./include/lib/x.h", "./include/lib/detail/y.h", "./include/lib/z.h"},
         {true}},
        {{{"src/a.cpp", "#include \"x.h\"\n"}, {"one/x.h/.keep", ""}, {"two/x.h", ""}},
         {"one", "two"},
         {"./src/a.cpp", "./two/x.h"},
         {true}},
        {{{"src/a.cpp", "#include <x.h>\n#include <x.h>\n"}, {"include/x.h", ""}},
         {"include", "include"},
         {"./src/a.cpp", "./include/x.h"},
         {true, true}},
    };
    int row = 0;
    for (const Case& c : cases) {
        FileDictionary::Free();
        // These four folders hold everything the rows write. A leftover x.h from an earlier row
        // could be found first and change the result.
        std::filesystem::remove_all("src");
        std::filesystem::remove_all("include");
        std::filesystem::remove_all("one");
        std::filesystem::remove_all("two");
        for (const auto& [name, text] : c.tree) {
            Write(name, text);
        }
        std::vector<Path> directories(c.directories.begin(), c.directories.end());
        FileLoader::LoadFile(Path("src/a.cpp"), status, IncludeSearch(std::move(directories)));
        EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()), c.loaded) << "row " << row;
        EXPECT_EQ(ProjectIncludes(*FileDictionary::GetAllFiles()[0]), c.projectIncludes)
            << "row " << row;
        ++row;
    }
}

TEST_F(FileLoaderTest, SearchDirectoryHoldingASymbolicLinkToAFileFindsIt) {
    Write("src/a.cpp", "#include <lib/x.h>\n");
    Write("real/x.h", "int x;\n");
    std::filesystem::create_directories("include/lib");
    // The target is relative to the link's own folder, include/lib, so it reaches real/x.h. The
    // file is registered under the link's name, the one the search found, but has the target's
    // text.
    std::filesystem::create_symlink("../../real/x.h", "include/lib/x.h");
    // This link points at nothing, so the angled include in b.cpp counts as not found: it is left
    // alone and the load does not throw.
    std::filesystem::create_symlink("nowhere.h", "include/lib/dangling.h");
    Write("src/b.cpp", "#include <lib/dangling.h>\n");
    const IncludeSearch search({Path("include")});
    FileLoader::LoadFile(Path("src/a.cpp"), status, search);
    FileLoader::LoadFile(Path("src/b.cpp"), status, search);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./src/a.cpp", "./include/lib/x.h", "./src/b.cpp"}));
    EXPECT_EQ(FileDictionary::GetAllFiles()[1]->content, "int x;\n");
}

TEST_F(FileLoaderTest, MissingIncludeInAConditionalBlockStaysWithAWarning) {
    struct Case {
        std::string includer;
        std::string warnings;
        std::string failure;
    };
    const std::string missing =
        "[Module: FileDictionary] Failed to load file: './src/luac.c': Fail! Unable to open "
        "ifilestream! Path: ./src/luac.c";
    const std::string warning = "[Module: Main] [Warning]: Leaving include of missing file "
                                "'./src/luac.c' in place (it is inside a conditional block of "
                                "./src/onelua.c)\n";
    // A missing file is only a warning when its include sits inside an open conditional block, in
    // an #else branch too. A block closed before the include does not help, and an include guard
    // around the whole file does not count as a condition, so those rows fail as the bare include
    // does.
    const std::vector<Case> cases = {
        {"#ifdef MAKE_LUAC\n#include \"luac.c\"\n#endif\n", warning, ""},
        {"#if 0\n#else\n#include \"here.h\"\n#include \"luac.c\"\n#endif\n", warning, ""},
        {"#include \"luac.c\"\n", "", missing},
        {"#ifdef X\n#endif\n#include \"luac.c\"\n", "", missing},
        {"#ifndef ONELUA_C\n#define ONELUA_C\n#include \"luac.c\"\n#endif\n", "", missing},
    };
    Write("src/here.h", "");
    int row = 0;
    for (const Case& c : cases) {
        FileDictionary::Free();
        Write("src/onelua.c", c.includer);
        RecordingStatus loading;
        EXPECT_EQ(RuntimeErrorMessageOf(
                      [&loading] { FileLoader::LoadFile(Path("src/onelua.c"), loading); }),
                  c.failure)
            << "row " << row;
        EXPECT_EQ(loading.Warnings(), c.warnings) << "row " << row;
        // Checked only for rows that expect no exception, since a failed load does leave its file
        // registered, though empty.
        EXPECT_FALSE(FileDictionary::IsFileAlreadyLoaded(Path("src/luac.c")) && c.failure.empty())
            << "row " << row;
        ++row;
    }
}
