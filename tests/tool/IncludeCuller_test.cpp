/*
 * Checks that culling cuts the lines of resolved includes out of a file and leaves all other text
 * as it was. The plain tests cull a bare text in memory, while the fixture tests write files, load
 * them with their includes and then cull, optionally after comment stripping. Loading has to come
 * first there, because it decides which includes name project files. The culled result is kept
 * apart from the content and is rendered from both together, which is why the tests read it
 * through a helper.
 */
#include "CommentStripper.h"
#include "EngineScratch.h"

#include "FileDictionary.h"
#include "FileLoader.h"
#include "IncludeCuller.h"

#include <memory>
#include <string>
#include <vector>

// Fixture for the tests that need files on disk. It has a name of its own because GoogleTest
// requires all tests of one suite to use the same fixture class, and the tests on bare texts use
// none.
class IncludeCullerTest : public EngineScratch {};

namespace {

// Rendering needs the content that was culled, so call this after ParseFile and before anything
// changes the content again.
std::string Culled(const File& file) {
    return file.culled.ToString(file.content);
}

// Builds a file that no loader has seen, with neither path nor resolved includes, so the culler
// has to find the directives in the content by itself.
std::string Culled(const std::string& content) {
    auto file = std::make_shared<File>();
    file->content = content;
    RecordingStatus status;
    IncludeCuller::ParseFile(file, status);
    return Culled(*file);
}

} // namespace

TEST(IncludeCuller, RemovesEveryLineOfEachQuotedInclude) {
    struct Case {
        std::string content;
        std::string culled;
    };
    // A last line without a newline gains one, but an empty text stays empty. Continued lines go
    // as a whole: in the case with two splices before the path and one after it, four physical
    // lines vanish, the last of them blank. A blank line that no splice ties to the include stays.
    const std::vector<Case> cases = {
        {"#include \"a.h\"\nint x;\n", "int x;\n"},
        {"#  include   \"sub/b.h\"\n", ""},
        {"#include \"a.h\" // why\nint x;\n", "int x;\n"},
        {"#include\"a.h\"\nint x;\n", "int x;\n"},
        {"#include /* c */ \"a.h\"\nint x;\n", "int x;\n"},
        {"#include \"a.h\"\n#include \"b.h\"\nint x;\n", "int x;\n"},
        {"#include \"a.h\"\n\nint x;\n\n", "\nint x;\n\n"},
        {"int x;\n#include \"a.h\"\n", "int x;\n"},
        {"#include \\\n\"a.h\"\nint x;\n", "int x;\n"},
        {"#include \\\n  \\\n \"a.h\" \\\n\nint x;\n", "int x;\n"},
        {"#include \"a.h\"\r\nint x;\r\n", "int x;\r\n"},
        {"#include \"\"\nint x;\n", "int x;\n"},
        {"#include \"a.h\"", ""},
        {"", ""},
        {"int x;", "int x;\n"},
        {"\n\n", "\n\n"},
        {"int a;\n#include \"a.h\"\nint b;\n\n#include \"b.h\"\nint c;",
         "int a;\nint b;\n\nint c;\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culled(c.content), c.culled) << c.content;
    }
}

TEST(IncludeCuller, KeepsEveryOtherLine) {
    // Each text ends in a newline, so the newline that culling adds to an unfinished last line
    // cannot blur the comparison. The include after "x = 1;" stays because a directive must be the
    // first thing on its line.
    const std::vector<std::string> kept = {
        "#include <vector>\n",
        "#include MACRO\n",
        "#pragma once\n",
        "#define include_guard \"x\"\n",
        "#define MSG \"include \" \"x\"\n",
        "#error \"do not include this file\"\n",
        "#include_next \"a.h\"\n",
        "/* #include \"a.h\" */\n",
        "// #include \"a.h\"\n",
        "/*\n#include \"a.h\"\n*/\n",
        "s = \"#include \\\"a.h\\\"\";\n",
        "auto s = R\"(\n#include \"a.h\"\n)\";\n",
        "x = 1; #include \"a.h\"\n",
    };
    for (const std::string& content : kept) {
        EXPECT_EQ(Culled(content), content) << content;
    }
}

TEST(IncludeCuller, KeepsBlockCommentsThatCrossTheCulledLines) {
    struct Case {
        std::string content;
        std::string culled;
    };
    const std::vector<Case> cases = {
        {"#include \"a.h\" /* a\nb */ int x;\n", "/* a\nb */ int x;\n"},
        {"#include \\\n\"a.h\" /* a\nb */ int x;\n", "/* a\nb */ int x;\n"},
        {"#include \"a.h\" /* a */ /* b\nc */\n", "/* b\nc */\n"},
        {"/* a\n*/ #include \"a.h\"\nint x;\n", "/* a\n*/ \nint x;\n"},
        {"/* a\n*/ #include \"a.h\" /* b\nc */\n", "/* a\n*/ /* b\nc */\n"},
        {"#include \"a.h\" /* a */\nint x;\n", "int x;\n"},
        {"int w;\n#include \"a.h\" /* a\nb */ int x;\n#include \"c.h\"\nint y;",
         "int w;\n/* a\nb */ int x;\nint y;\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culled(c.content), c.culled) << c.content;
    }
}

TEST(IncludeCuller, KeepsAnIncludeThatABlockCommentMakesPartOfADirectiveBefore) {
    struct Case {
        std::string content;
        std::string culled;
    };
    // The compiler reads the comment as one blank, so the directive goes on after it.
    const std::vector<Case> cases = {
        {"#define X /* a\n*/ #include \"a.h\"\nint x;\n",
         "#define X /* a\n*/ #include \"a.h\"\nint x;\n"},
        {"#define X /* a\n b */ /* c\n*/ #include \"a.h\"\n",
         "#define X /* a\n b */ /* c\n*/ #include \"a.h\"\n"},
        {"#define X /* a */\n#include \"a.h\"\nint x;\n", "#define X /* a */\nint x;\n"},
        {"#define X /* a\n*/\n#include \"a.h\"\n", "#define X /* a\n*/\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culled(c.content), c.culled) << c.content;
    }
}

TEST_F(IncludeCullerTest, CullsEveryLoadedFileAndKeepsWhatWasRead) {
    Write("a.cpp", "#include \"a.h\"\nint main() {}\n");
    Write("a.h", "#pragma once\n#include <vector>\n#include \"b.h\"\n");
    Write("b.h", "int b;");
    FileLoader::LoadFile(Path("a.cpp"), status);
    // A second status keeps the messages of loading out of the log compared below, which lists the
    // files in the order the dictionary holds them.
    RecordingStatus culling;
    IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), culling);
    EXPECT_EQ(culling.Infos(), "[Module: IncludeCuller] Culling includes from file: ./a.cpp\n"
                               "[Module: IncludeCuller] Culling includes from file: ./a.h\n"
                               "[Module: IncludeCuller] Culling includes from file: ./b.h\n");
    const auto& files = FileDictionary::GetAllFiles();
    EXPECT_EQ(Culled(*files[0]), "int main() {}\n");
    EXPECT_EQ(Culled(*files[1]), "#pragma once\n#include <vector>\n");
    EXPECT_EQ(Culled(*files[2]), "int b;\n");
    // Culling must not touch the text as read or the list of resolved includes, even though "b.h"
    // no longer appears in the culled text.
    EXPECT_EQ(files[1]->ExtraOrEmpty().originalContent,
              "#pragma once\n#include <vector>\n#include \"b.h\"\n");
    ASSERT_EQ(files[1]->includes.size(), 1u);
    EXPECT_EQ(files[1]->includes[0].path.ToString('/'), "./b.h");
}

TEST_F(IncludeCullerTest, CullsTheIncludesThatNameProjectFilesOnly) {
    // Only includes that led to a loaded file are cut. The quoted "lib/y.h" is found through the
    // search directory, not beside the source. The angled "lib/none.h" and the conditional
    // "tool.c" match no file, so their lines remain for the compiler to deal with.
    Write("src/a.cpp", "#include <lib/x.h>\n#include <vector>\n#include <lib/none.h>\n"
                       "#ifdef TOOL\n#include \"tool.c\"\n#endif\n#include \"lib/y.h\"\n"
                       "int main() {}\n");
    Write("include/lib/x.h", "#pragma once\nint x;\n");
    Write("include/lib/y.h", "#pragma once\n#include <lib/x.h>\nint y;\n");
    FileLoader::LoadFile(Path("src/a.cpp"), status, IncludeSearch({Path("include")}));
    IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
    const auto& files = FileDictionary::GetAllFiles();
    ASSERT_EQ(KeyTexts(files),
              (std::vector<std::string>{"./src/a.cpp", "./include/lib/x.h", "./include/lib/y.h"}));
    EXPECT_EQ(Culled(*files[0]), "#include <vector>\n#include <lib/none.h>\n#ifdef TOOL\n"
                                 "#include \"tool.c\"\n#endif\nint main() {}\n");
    EXPECT_EQ(Culled(*files[2]), "#pragma once\nint y;\n");
}

TEST_F(IncludeCullerTest, StrippedCommentsKeepTheIncludesInStep) {
    // Stripping changes the text after the loader has scanned it, so places noted during loading
    // no longer fit. The commented-out include disappears as well; a culler that matched by old
    // positions could cut the include of vector instead of the one of x.h.
    Write("a.cpp", "/* one\n two */ #include <vector>\n// #include <x.h>\n#include <x.h>\n");
    Write("include/x.h", "int x;\n");
    FileLoader::LoadFile(Path("a.cpp"), status, IncludeSearch({Path("include")}));
    CommentStripper::ParseFiles(FileDictionary::GetAllFiles(), status);
    IncludeCuller::ParseFiles(FileDictionary::GetAllFiles(), status);
    EXPECT_EQ(Culled(*FileDictionary::GetAllFiles()[0]).find("<x.h>"), std::string::npos);
    EXPECT_NE(Culled(*FileDictionary::GetAllFiles()[0]).find("#include <vector>"),
              std::string::npos);
}

// The loader tells the culler each include's lines from its own scan, which it does not keep:
// culling a loaded file must cut what culling the same text scanned afresh cuts, comments that
// cross into or out of an include's lines and continued lines included, and a second culling of
// the file must leave it as the first left it.
TEST_F(IncludeCullerTest, CutsWhatTheLoaderFoundAsAFreshScanWould) {
    const std::vector<std::string> texts = {
        "#include \"a.h\"\nint x;\n",
        "int x; /* open\n */ #include \"a.h\"\nint y;\n",
        "#include \"a.h\" /* goes\n on */ int y;\n",
        "#include \\\n  \"a.h\"\nint x;\n",
        "#pragma once\n#include <vector>\n#include \"a.h\"\n#include \"\"\nint x;",
        "#if X\n#include \"a.h\"\n#endif\n#define A 1\n#include \"a.h\"\n",
    };
    Write("a.h", "int a;\n");
    for (const std::string& text : texts) {
        // The same path is rewritten for each text, so the files of the previous round are dropped
        // first and a.cpp is loaded anew.
        FileDictionary::Free();
        Write("a.cpp", text);
        FileLoader::LoadFile(Path("a.cpp"), status);
        std::shared_ptr<File> loaded = FileDictionary::GetFile(Path("a.cpp"));
        ASSERT_NE(loaded, nullptr) << text;
        IncludeCuller::ParseFile(loaded, status);
        // The right side culls the bare text without a loader, which makes it the fresh scan to
        // compare with.
        EXPECT_EQ(Culled(*loaded), Culled(text)) << text;
        const std::string once = Culled(*loaded);
        IncludeCuller::ParseFile(loaded, status);
        EXPECT_EQ(Culled(*loaded), once) << text;
    }
}
