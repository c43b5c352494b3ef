/*
 * Checks how a path becomes one shared, registered file: its key text, its stored text, the lists
 * it appears in and the exact messages on failure. Tests write small files into the scratch
 * directory, load them with EzLoad and compare the returned pointer with what the lookup and list
 * calls give. Two tests replace the project file reader instead, to force a failed read or to
 * record the names asked for. The registries are shared between tests, so the fixture empties them
 * before and after a test.
 */
#include "EngineScratch.h"

#include "FileDictionary.h"
#include "FileExtensions.h"
#include "ProjectFileReader.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class FileDictionaryTest : public EngineScratch {};

// Runs without the fixture, so it empties the registry itself. Matching is exact: case counts, and
// neither a leading dot nor an empty extension matches. The repeated "h" must change nothing, and
// an extension registered as both kinds counts as a header.
TEST(FileExtensions, ClassifiesExactRegisteredExtensions) {
    FileExtensions::Free();
    FileExtensions::RegisterHeaderExtension("h");
    FileExtensions::RegisterHeaderExtension("h");
    FileExtensions::RegisterSourceExtension("cpp");
    FileExtensions::RegisterHeaderExtension("both");
    FileExtensions::RegisterSourceExtension("both");
    struct Case {
        std::string extension;
        FILE_TYPE type;
    };
    const std::vector<Case> cases = {
        {"h", HEADER},   {"cpp", SOURCE}, {"both", HEADER}, {"H", UNKNOWN},
        {".h", UNKNOWN}, {"", UNKNOWN},   {"CPP", UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExtensions::GetFiletypeByExtension(c.extension), c.type) << c.extension;
    }
    FileExtensions::Free();
    EXPECT_EQ(FileExtensions::GetFiletypeByExtension("h"), UNKNOWN);
}

TEST_F(FileDictionaryTest, SpellingsOfOnePathShareOneFile) {
    Write("a.h", "int a;\n");
    // The folder x is never created. The load works because x/.. cancels out before the file is
    // opened, and it comes first so that the plain spellings must find an entry made under the
    // roundabout one.
    const auto file = FileDictionary::EzLoad(Path("x/../a.h"), status);
    for (const char* spelling : {"a.h", "./a.h", "x/../a.h"}) {
        EXPECT_TRUE(FileDictionary::IsFileAlreadyLoaded(Path(spelling))) << spelling;
        EXPECT_EQ(FileDictionary::EzLoad(Path(spelling), status), file) << spelling;
    }
    EXPECT_EQ(FileDictionary::GetAllFiles().size(), 1u);
    EXPECT_EQ(file->path.ToString('/'), "./a.h");
    EXPECT_EQ(file->Directory(), Path("."));
    EXPECT_EQ(file->type, HEADER);
}

TEST_F(FileDictionaryTest, StoresTextWithLineEndOnEveryLine) {
    struct Case {
        std::string disk;
        std::string stored;
    };
    // A lone carriage return becomes a line feed, a CR LF pair stays, and an unended last line
    // gets its line feed, while empty text stays empty. So "a\r\r\nb\rc" turns its first \r into
    // \n, keeps the \r\n after it, turns the \r after b into \n and gains a final \n. One byte
    // order mark is dropped at the very start; a second one, one further in or a cut-off one
    // stays.
    const std::vector<Case> cases = {
        {"", ""},
        {"\n", "\n"},
        {"a", "a\n"},
        {"a\n", "a\n"},
        {"a\r\nb", "a\r\nb\n"},
        {"a\rb\r", "a\nb\n"},
        {"a\r\r\nb\rc", "a\n\r\nb\nc\n"},
        {"a\n\n\nb\n\n", "a\n\n\nb\n\n"},
        {std::string("a\0b", 3), std::string("a\0b\n", 4)},
        {"\xEF\xBB\xBF#include \"x.h\"\n", "#include \"x.h\"\n"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx\n"},
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF\n"},
        {"\xEF\xBB", "\xEF\xBB\n"},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Each row needs a fresh name, because loading a known name again returns the registered
        // file without reading the new text. The counter has already moved on when the checks run,
        // hence row - 1.
        const std::string name = "f" + std::to_string(row++) + ".h";
        Write(name, c.disk);
        const auto file = FileDictionary::EzLoad(Path(name), status);
        EXPECT_EQ(file->content, c.stored) << "row " << row - 1;
        EXPECT_EQ(file->ExtraOrEmpty().originalContent, c.stored) << "row " << row - 1;
    }
}

TEST_F(FileDictionaryTest, KeepsLoadOrderPerKind) {
    Write("a.cpp", "");
    Write("a.h", "");
    Write("b.hpp", "");
    FileDictionary::EzLoad(Path("a.cpp"), status);
    FileDictionary::EzLoad(Path("a.h"), status);
    FileDictionary::EzLoad(Path("b.hpp"), status);
    EXPECT_EQ(KeyTexts(FileDictionary::GetAllFiles()),
              (std::vector<std::string>{"./a.cpp", "./a.h", "./b.hpp"}));
    ASSERT_EQ(FileDictionary::GetAllSourceFiles().size(), 1u);
    EXPECT_EQ(FileDictionary::GetAllSourceFiles()[0]->path.ToString('/'), "./a.cpp");
    ASSERT_EQ(FileDictionary::GetAllHeaderFiles().size(), 2u);
    EXPECT_EQ(FileDictionary::GetAllHeaderFiles()[1]->path.ToString('/'), "./b.hpp");

    EXPECT_EQ(FileDictionary::GetSourceFile(Path("a.h")), nullptr);
    EXPECT_EQ(FileDictionary::GetHeaderFile(Path("a.h")), FileDictionary::GetFile(Path("a.h")));
    EXPECT_EQ(FileDictionary::GetSourceFile(Path("./a.cpp")), FileDictionary::GetAllFiles()[0]);
    EXPECT_EQ(FileDictionary::GetFile(Path("missing.h")), nullptr);
}

TEST_F(FileDictionaryTest, ReportsEachFailureWithItsMessage) {
    Write("A.H", "");
    Write("noext", "");
    Write("name.", "");
    std::filesystem::create_directory("dir.h");
    // Bait for the row whose name holds a NUL byte after the x: were the name cut there, this file
    // would open and the expected failure would not come.
    Write("x", "another file");
    Write("loaded.h", "");
    FileDictionary::EzLoad(Path("loaded.h"), status);
    struct Case {
        std::string path;
        std::string message;
    };
    // The first three files exist but have no registered extension: A.H differs in case, noext has
    // none and "name." has an empty one. The other rows have a known extension and fail at
    // opening, dir.h because it is a directory. A NUL byte is printed as \0.
    const std::vector<Case> cases = {
        {"A.H", "[Module: FileDictionary] Failed to load file: './A.H': Fail! File extension "
                "unknown #1! Path: ./A.H"},
        {"noext", "[Module: FileDictionary] Failed to load file: './noext': Fail! File extension "
                  "unknown #1! Path: ./noext"},
        {"name.", "[Module: FileDictionary] Failed to load file: './name.': Fail! File extension "
                  "unknown #1! Path: ./name."},
        {"src/a.h", "[Module: FileDictionary] Failed to load file: './src/a.h': Fail! Unable to "
                    "open ifilestream! Path: ./src/a.h"},
        {"dir.h", "[Module: FileDictionary] Failed to load file: './dir.h': Fail! Unable to open "
                  "ifilestream! Path: ./dir.h"},
        {std::string("x\0.h", 4), "[Module: FileDictionary] Failed to load file: './x\\0.h': "
                                  "Fail! Unable to open ifilestream! Path: ./x\\0.h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeErrorMessageOf([&] { FileDictionary::EzLoad(Path(c.path), status); }),
                  c.message)
            << c.path;
    }
    // EzLoad returns a file that is already loaded, while LoadFile throws, and its message lacks
    // the prefix that EzLoad puts before a failure.
    EXPECT_EQ(
        RuntimeErrorMessageOf([this] { FileDictionary::LoadFile(Path("./loaded.h"), status); }),
        "Fail! File already loaded! Path: ./loaded.h");
}

TEST_F(FileDictionaryTest, UnknownExtensionRegistersNothing) {
    Write("data.inc", "");
    EXPECT_NE(RuntimeErrorMessageOf([this] { FileDictionary::EzLoad(Path("data.inc"), status); }),
              "");
    // An unknown extension must leave no entry behind, unlike a failed read, which does.
    EXPECT_FALSE(FileDictionary::IsFileAlreadyLoaded(Path("data.inc")));
    EXPECT_TRUE(FileDictionary::GetAllFiles().empty());
}

TEST_F(FileDictionaryTest, UnreadableFileStaysRegisteredEmpty) {
    // The reader fills in some bytes and still reports failure; those bytes must not end up in the
    // file.
    ProjectFileReader::Replace([](const std::string&, std::string& bytes) {
        bytes = "partial";
        return false;
    });
    EXPECT_EQ(RuntimeErrorMessageOf([this] { FileDictionary::EzLoad(Path("sub/x.h"), status); }),
              "[Module: FileDictionary] Failed to load file: './sub/x.h': Fail! Unable to open "
              "ifilestream! Path: ./sub/x.h");
    const auto file = FileDictionary::GetHeaderFile(Path("sub/x.h"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->type, HEADER);
    EXPECT_EQ(file->Directory(), Path("sub"));
    EXPECT_EQ(file->content, "");
    EXPECT_EQ(file->ExtraOrEmpty().originalContent, "");
    // The entry left by the failed load answers this second one, so it returns the empty file and
    // does not throw.
    EXPECT_EQ(FileDictionary::EzLoad(Path("sub/x.h"), status), file);
}

TEST_F(FileDictionaryTest, KeepsTheTextsAsReadOnlyWhileAskedTo) {
    Write("kept.h", "a\r");
    Write("dropped.h", "b");
    FileDictionary::KeepTextsAsRead(true);
    const auto kept = FileDictionary::EzLoad(Path("kept.h"), status);
    // The switch counts at load time: turning it off leaves the text already kept for kept.h alone
    // and only stops one being stored for dropped.h.
    FileDictionary::KeepTextsAsRead(false);
    const auto dropped = FileDictionary::EzLoad(Path("dropped.h"), status);
    EXPECT_EQ(kept->content, "a\n");
    EXPECT_EQ(kept->ExtraOrEmpty().originalContent, "a\n");
    EXPECT_EQ(dropped->content, "b\n");
    EXPECT_EQ(dropped->ExtraOrEmpty().originalContent, "");
}

TEST_F(FileDictionaryTest, ReadsThroughTheReaderUnderKeyText) {
    std::vector<std::string> names;
    ProjectFileReader::Replace([&names](const std::string& name, std::string& bytes) {
        names.push_back(name);
        bytes = "x";
        return true;
    });
    EXPECT_EQ(FileDictionary::EzLoad(Path("a/./b/../c.cpp"), status)->content, "x\n");
    EXPECT_EQ(names, (std::vector<std::string>{"./a/c.cpp"}));
}

TEST_F(FileDictionaryTest, VerboseLoadAnnouncesTheRead) {
    Write("a.h", "");
    FileDictionary::EzLoad(Path("a.h"), status);
    FileDictionary::EzLoad(Path("a.h"), status);
    EXPECT_EQ(status.Infos(), "[Module: FileDictionary] Reading file: ./a.h\n");
}

TEST_F(FileDictionaryTest, FreeEmptiesEveryView) {
    Write("a.h", "");
    Write("a.cpp", "");
    const auto kept = FileDictionary::EzLoad(Path("a.h"), status);
    FileDictionary::EzLoad(Path("a.cpp"), status);
    FileDictionary::Free();
    EXPECT_TRUE(FileDictionary::GetAllFiles().empty());
    EXPECT_TRUE(FileDictionary::GetAllHeaderFiles().empty());
    EXPECT_TRUE(FileDictionary::GetAllSourceFiles().empty());
    EXPECT_FALSE(FileDictionary::IsFileAlreadyLoaded(Path("a.h")));
    // Free drops the dictionary's references only; a caller's shared pointer keeps its file alive.
    EXPECT_EQ(kept->path.ToString('/'), "./a.h");
}

TEST_F(FileDictionaryTest, OtherNamesOfALoadedFileGiveThatFileAndAreReportedOnce) {
    Write("inc/q.h", "int q;\n");
    std::filesystem::create_symlink("q.h", "inc/qlink.h");
    // A hard link has no target to follow, so this name can be matched only by the identity of the
    // file on disk, not by resolving links.
    std::filesystem::create_hard_link("inc/q.h", "qhard.h");
    std::filesystem::create_directory_symlink("inc", "linked");
    const std::string absolute = (std::filesystem::current_path() / "inc/q.h").string();
    struct Case {
        std::string name;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"inc/qlink.h", "./inc/qlink.h"},
        {"qhard.h", "./qhard.h"},
        {"linked/q.h", "./linked/q.h"},
        {absolute, absolute},
    };
    const auto file = FileDictionary::EzLoad(Path("inc/q.h"), status);
    std::string expected = "[Module: FileDictionary] Reading file: ./inc/q.h\n";
    for (const Case& c : cases) {
        EXPECT_EQ(FileDictionary::EzLoad(Path(c.name), status), file) << c.name;
        // The second load under the same name must report nothing, since the expected text gains a
        // single line per case.
        EXPECT_EQ(FileDictionary::EzLoad(Path(c.name), status), file) << c.name;
        EXPECT_TRUE(FileDictionary::IsFileAlreadyLoaded(Path(c.name))) << c.name;
        expected += "[Module: FileDictionary] Same file as ./inc/q.h: " + c.reported + "\n";
    }
    EXPECT_EQ(status.Infos(), expected);
    EXPECT_EQ(FileDictionary::GetAllFiles().size(), 1u);
    EXPECT_EQ(file->path.ToString('/'), "./inc/q.h");
}

TEST_F(FileDictionaryTest, FilesWithEqualTextsUnderDifferentNamesStayTwoFiles) {
    Write("a/x.h", "int x;\n");
    Write("b/x.h", "int x;\n");
    const auto first = FileDictionary::EzLoad(Path("a/x.h"), status);
    // Files are shared when they are the same file on disk, not when their contents happen to
    // match.
    EXPECT_NE(FileDictionary::EzLoad(Path("b/x.h"), status), first);
    EXPECT_EQ(FileDictionary::GetAllFiles().size(), 2u);
}
