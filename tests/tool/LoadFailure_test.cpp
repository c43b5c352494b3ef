/*
 * Checks what a failed load reports: the file, the system's error number, and the file and line of
 * the include that asked for it. Most cases build a real tree on disk, load one entry and compare
 * the fields of the exception thrown; one serves an empty tree from memory instead. Files and
 * loaded state outlast a case in the table, so both are cleared at the end of each round.
 */
#include "LoadFailure.h"

#include "EngineScratch.h"

#include "FileLoader.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class LoadFailureTest : public EngineScratch {};

TEST_F(LoadFailureTest, TellsTheFailedFileTheSystemsReasonAndTheIncludeThatAskedForIt) {
    struct Case {
        const char* name;
        /// Files by name; a name ending in '/' is a directory.
        std::map<std::string, std::string> tree;
        std::string entry;
        std::string keyText;
        int systemError;
        std::string includerKeyText;
        std::size_t includeLine;
    };
    const std::vector<Case> cases = {
        {"MissingEntry", {}, "x.cpp", "./x.cpp", ENOENT, "", 0},
        {"EntryOfNoKnownType", {{"x.cc", "int x;\n"}}, "x.cc", "./x.cc", 0, "", 0},
        {"EntryThatIsADirectory", {{"d.cpp/", ""}}, "d.cpp", "./d.cpp", EISDIR, "", 0},
        {"MissingIncludeOnItsLine",
         {{"src/a.cpp", "// first\n\n#include \"../missing.h\"\n"}},
         "src/a.cpp",
         "./missing.h",
         ENOENT,
         "./src/a.cpp",
         3},
        {"MissingIncludeOfAnIncludedHeader",
         {{"a.cpp", "#include \"inc/a.h\"\n"}, {"inc/a.h", "#pragma once\n#include \"b.h\"\n"}},
         "a.cpp",
         "./inc/b.h",
         ENOENT,
         "./inc/a.h",
         2},
        {"IncludeOfNoKnownType",
         {{"a.cpp", "#include \"data.inc\"\n"}, {"data.inc", "1,\n"}},
         "a.cpp",
         "./data.inc",
         0,
         "./a.cpp",
         1},
        {"IncludeOfADirectory",
         {{"a.cpp", "\n#include \"dir.h\"\n"}, {"dir.h/", ""}},
         "a.cpp",
         "./dir.h",
         EISDIR,
         "./a.cpp",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, bytes] : c.tree) {
            if (name.back() == '/') {
                std::filesystem::create_directories(name);
            } else {
                Write(name, bytes);
            }
        }
        try {
            FileLoader::LoadFile(Path(c.entry), status);
            // Reached only when nothing was thrown; without it a load that succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const LoadFailure& failure) {
            EXPECT_EQ(failure.keyText, c.keyText);
            EXPECT_EQ(failure.systemError, c.systemError);
            EXPECT_EQ(failure.includerKeyText, c.includerKeyText);
            EXPECT_EQ(failure.includeLine, c.includeLine);
        }
        FileDictionary::Free();
        for (const auto& [name, bytes] : c.tree) {
            // Removing the first path component takes whole folders along, "inc" for "inc/a.h". A
            // leftover a.cpp or directory would otherwise be there in later cases.
            std::filesystem::remove_all(std::filesystem::path(name).begin()->string());
        }
    }
}

TEST_F(LoadFailureTest, AReaderThatSaysNoMoreIsAnInputOutputError) {
    // The in-memory reader has no error number to pass on, so the failure carries EIO, where a
    // file missing on disk gives ENOENT.
    ServeFromMemory({});
    try {
        FileLoader::LoadFile(Path("a.cpp"), status);
        ADD_FAILURE() << "loaded";
    } catch (const LoadFailure& failure) {
        EXPECT_EQ(failure.systemError, EIO);
    }
}

TEST_F(LoadFailureTest, KeepsTheMessageShownSoFar) {
    try {
        FileLoader::LoadFile(Path("x.cpp"), status);
        ADD_FAILURE() << "loaded";
    } catch (const LoadFailure& failure) {
        EXPECT_STREQ(failure.what(), "[Module: FileDictionary] Failed to load file: './x.cpp': "
                                     "Fail! Unable to open ifilestream! Path: ./x.cpp");
    }
}
